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

  // One component's rows in their order; owned by the caller, empty for a
  // component without rows, null without a project
  // (CAccessProject_ComponentExtraTables.cpp).
  std::unique_ptr<CSQLDataSet> GetQDDEDataSet(int comId);
  // The component's rows become copies of the set's rows (their comid and
  // id are not used), in one transaction: TRUE when saved.
  BOOL SetComID_NewQDDEDataSet(int comId, const NDataModelDataSet& rows);
  // Removes every row of the component: TRUE when the table was written.
  BOOL Delete_QDDEDataSet(int comId);
};
