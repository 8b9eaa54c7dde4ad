/*
 * Loads the lap-splice rows of one floor, and separately builds an empty three-field set without
 * touching the database.
 */
#include "suite/qzprojdb/CAccessProject_FloorDJXSTable.h"

using qzsuite::projdb::SqlParam;
using F = CProject_FloorDJXSTable::CFieldInfo;

CAccessProject_FloorDJXSTable::CAccessProject_FloorDJXSTable()
    : CAccessProject_TableBase(qzsuite::projdb::FloorDJXSTableDef()) {}

std::unique_ptr<CSQLDataSet> CAccessProject_FloorDJXSTable::GetMiniDataSet() {
  // Only fields are added, so the set starts without rows and is available even when no project is
  // open.
  auto set = std::make_unique<CSQLDataSet>();
  set->AddField(F::zjfw, ftString);
  set->AddField(F::spvalue, ftInteger);
  set->AddField(F::szvalue, ftInteger);
  return set;
}

std::unique_ptr<CSQLDataSet> CAccessProject_FloorDJXSTable::GetFloorDataSet(int floorId) {
  return Load(L"\"floorid\" = ?1", {SqlParam(static_cast<long long>(floorId))});
}
