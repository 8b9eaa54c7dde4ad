/*
 * Reads component rows through the base class and copies them into a record or into arrays. Set
 * rows count from 1, so the loops run from 1 up to and including GetRowCount. A null set gives
 * FALSE; in the array methods a set without rows still gives TRUE, with empty arrays.
 */
#include "suite/qzprojdb/CAccessProject_ComponentsTable.h"

using F = CProject_ComponentsTable::CFieldInfo;
using qzsuite::projdb::SqlParam;

CAccessProject_ComponentsTable::CAccessProject_ComponentsTable()
    : CAccessProject_TableBase(qzsuite::projdb::ComponentsTableDef()) {}

BOOL CAccessProject_ComponentsTable::GetComponentRecord(int comId, CComponentRecord& record) {
  auto set = Load(L"\"id\" = ?1", {SqlParam(static_cast<long long>(comId))});
  // An id without a row ends here as well, before record is written, so the caller's values stay
  // as they were.
  if (!set || set->GetRowCount() < 1) return FALSE;
  record.id = set->GetAsInteger(F::id, 1);
  record.floorId = set->GetAsInteger(F::floorid, 1);
  record.comType = set->GetAsInteger(F::comtype, 1);
  record.comName = set->GetAsString(F::comname, 1);
  record.showId = set->GetAsInteger(F::showid, 1);
  record.bz = set->GetAsString(F::bz, 1);
  return TRUE;
}

BOOL CAccessProject_ComponentsTable::GetComsListData(int floorId, int comType, CUIntArray& ids, CStringArray& names) {
  ids.RemoveAll();
  names.RemoveAll();
  auto set = Load(L"\"floorid\" = ?1 AND \"comtype\" = ?2",
                  {SqlParam(static_cast<long long>(floorId)), SqlParam(static_cast<long long>(comType))});
  if (!set) return FALSE;
  for (int r = 1; r <= set->GetRowCount(); ++r) {
    // Both arrays grow in the same pass, so one index names the same component in ids and names.
    ids.Add(static_cast<UINT>(set->GetAsInteger(F::id, r)));
    names.Add(set->GetAsString(F::comname, r));
  }
  return TRUE;
}

BOOL CAccessProject_ComponentsTable::GetAllComIDArr(CUIntArray& ids) {
  ids.RemoveAll();
  auto set = GetDataSet();
  if (!set) return FALSE;
  for (int r = 1; r <= set->GetRowCount(); ++r) ids.Add(static_cast<UINT>(set->GetAsInteger(F::id, r)));
  return TRUE;
}
