/*
 * Binds the generic table access to the component parameter table and selects one component's
 * rows, passing its id as a bound value.
 */
#include "suite/qzprojdb/CAccessProject_ComParmsSet_ComIdTable.h"

using qzsuite::projdb::SqlParam;

CAccessProject_ComParmsSet_ComIdTable::CAccessProject_ComParmsSet_ComIdTable()
    : CAccessProject_TableBase(qzsuite::projdb::ComParmsTableDef()) {}

std::unique_ptr<CSQLDataSet> CAccessProject_ComParmsSet_ComIdTable::GetComParmDataSet(int comId) {
  return Load(L"\"comid\" = ?1", {SqlParam(static_cast<long long>(comId))});
}
