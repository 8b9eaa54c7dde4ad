// The components' parameter rows (fields: CProject_ComParmsSet_ComIdTable::CFieldInfo).
#pragma once
#include "suite/qzprojdb/CAccessProject_TableBase.h"
#include "suite/qzprojdb/CProject_ComParmsSet_ComIdTable.h"

class CAccessProject_ComParmsSet_ComIdTable : public CAccessProject_TableBase {
 public:
  CAccessProject_ComParmsSet_ComIdTable();

  // The parameter rows of one component, by SortID then id; owned by the
  // caller; an empty set for a component without parameters.
  std::unique_ptr<CSQLDataSet> GetComParmDataSet(int comId);
};
