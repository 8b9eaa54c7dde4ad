// The bill and quota rows of the project's components (table ComponentQDDE:
// id, comid, mainmode "1" bill / "0" quota, code, name, unit).
#pragma once
#include "suite/qzprojdb/CAccessProject_TableBase.h"

class CAccessProject_ComponentQDDETable : public CAccessProject_TableBase {
 public:
  // Creates the table when missing.
  CAccessProject_ComponentQDDETable();
  // The component's rows in their order; null without a project.
  std::unique_ptr<CSQLDataSet> GetQDDEDataSet(int comId);
  // Removes every row of the component: TRUE when the table could be written.
  BOOL Delete_QDDEDataSet(int comId);
  // Appends one row to the component.
  BOOL AddQDDE(int comId, const CString& mainMode, const CString& code, const CString& name, const CString& unit);
};
