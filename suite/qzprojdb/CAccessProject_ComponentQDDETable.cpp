#include "suite/qzprojdb/CAccessProject_ComponentQDDETable.h"

#include "suite/qzprojdb/detail/component_tool_tables.h"

using qzsuite::projdb::SqlParam;

CAccessProject_ComponentQDDETable::CAccessProject_ComponentQDDETable()
    : CAccessProject_TableBase(qzsuite::projdb::ComponentQDDETableDef()) {
  WithDb([this](CSqliteDataBase& db) { return qzsuite::projdb::EnsureComponentToolTables(db, error_); });
}

std::unique_ptr<CSQLDataSet> CAccessProject_ComponentQDDETable::GetQDDEDataSet(int comId) {
  return Load(L"\"comid\" = ?1", {SqlParam(static_cast<long long>(comId))});
}

BOOL CAccessProject_ComponentQDDETable::Delete_QDDEDataSet(int comId) {
  return Execute(L"DELETE FROM \"ComponentQDDE\" WHERE \"comid\" = ?1", {SqlParam(static_cast<long long>(comId))})
             ? TRUE
             : FALSE;
}

BOOL CAccessProject_ComponentQDDETable::AddQDDE(int comId, const CString& mainMode, const CString& code,
                                                const CString& name, const CString& unit) {
  return Execute(L"INSERT INTO \"ComponentQDDE\" (\"comid\", \"mainmode\", \"code\", \"name\", \"unit\") "
                 L"VALUES (?1, ?2, ?3, ?4, ?5)",
                 {SqlParam(static_cast<long long>(comId)), SqlParam(mainMode), SqlParam(code), SqlParam(name),
                  SqlParam(unit)})
             ? TRUE
             : FALSE;
}
