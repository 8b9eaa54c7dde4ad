// The components' bill and quota rows (fields: CProject_ComponentQDDETable::CFieldInfo).
#pragma once
#include "suite/qzprojdb/CAccessProject_TableBase.h"
#include "suite/qzprojdb/CProject_ComponentExtraTables.h"

class CAccessProject_ComponentQDDETable : public CAccessProject_TableBase {
 public:
  CAccessProject_ComponentQDDETable();

  // Every component's rows, by component, SortID and id; null when no
  // project is open.
  std::unique_ptr<CSQLDataSet> GetDataSetQdde();
};
