#include "suite/qzprojdb/CAccessProject_ComponentQDDETable.h"

CAccessProject_ComponentQDDETable::CAccessProject_ComponentQDDETable()
    : CAccessProject_TableBase(qzsuite::projdb::ComponentQDDETableDef()) {}

std::unique_ptr<CSQLDataSet> CAccessProject_ComponentQDDETable::GetDataSetQdde() { return GetDataSet(); }

BOOL CAccessProject_ComponentQDDETable::Delete_QDDEDataSet(int comId) {
  return Execute(L"DELETE FROM \"ComponentQDDE\" WHERE \"comid\" = ?1",
                 {qzsuite::projdb::SqlParam(static_cast<long long>(comId))})
             ? TRUE
             : FALSE;
}
