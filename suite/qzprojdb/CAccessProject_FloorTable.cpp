/*
 * Reads the floors in show-id order or table order, and reads or writes single fields as text. The
 * show-id query also serves as the existence test for the drawing name and the below-ground check.
 * The text methods find the field in the table definition before they build any SQL, and bind the
 * values as parameters.
 */
#include "suite/qzprojdb/CAccessProject_FloorTable.h"

#include "platform/text/crt.h"
#include "platform/win/shell_paths.h"
#include "suite/qzprojdb/ProjectSession.h"

using F = CProject_FloorTable::CFieldInfo;
using qzsuite::projdb::SqlParam;

CAccessProject_FloorTable::CAccessProject_FloorTable() : CAccessProject_TableBase(qzsuite::projdb::FloorTableDef()) {}

// The id breaks ties, so floors that share a show id still come in a fixed order.
std::unique_ptr<CSQLDataSet> CAccessProject_FloorTable::GetSortDataSet() { return Load({}, {}, L"\"showid\", \"id\""); }

BOOL CAccessProject_FloorTable::GetFloorShowID(int floorId, int& showId) {
  return QueryInt(L"SELECT \"showid\" FROM \"Floor\" WHERE \"id\" = ?1", {SqlParam(static_cast<long long>(floorId))},
                  showId);
}

int CAccessProject_FloorTable::GetFloorShowID(int floorId) {
  int showId = 0;
  // 0 is also the foundation's show id; a caller that must tell the two apart needs the BOOL
  // overload.
  return GetFloorShowID(floorId, showId) ? showId : 0;
}

BOOL CAccessProject_FloorTable::GetFloorDwgName(int floorId, CString& name) {
  int showId = 0;
  // The show id itself is not used here; the query only proves that the floor exists.
  if (!GetFloorShowID(floorId, showId)) return FALSE;
  // Built from the floor id, not the show id: floor 3 gives "floor_3.dwg".
  name.Format(L"floor_%d.dwg", floorId);
  const CString path = qzsuite::ProjectDirectory() + L"\\" + name;
  // PathFileExistsW is also true for a folder, so a folder of that name is ruled out separately.
  return PathFileExistsW(path) && !PathIsDirectoryW(path);
}

BOOL CAccessProject_FloorTable::GetFloorIdAry(CUIntArray& ids) {
  ids.RemoveAll();
  auto set = GetSortDataSet();
  if (!set) return FALSE;
  for (int r = 1; r <= set->GetRowCount(); ++r) ids.Add(static_cast<UINT>(set->GetAsInteger(F::id, r)));
  return TRUE;
}

BOOL CAccessProject_FloorTable::GetFloorInfo_FloorID_LCMC(CUIntArray& ids, CStringArray& names) {
  ids.RemoveAll();
  names.RemoveAll();
  // Table order, unlike GetFloorIdAry: the same index can mean different floors in the two
  // results.
  auto set = GetDataSet();
  if (!set) return FALSE;
  for (int r = 1; r <= set->GetRowCount(); ++r) {
    ids.Add(static_cast<UINT>(set->GetAsInteger(F::id, r)));
    names.Add(set->GetAsString(F::lcmc, r));
  }
  return TRUE;
}

BOOL CAccessProject_FloorTable::IsUnderBaseFloor(int floorId) {
  int showId = 0;
  // The first test matters: an unknown floor has no show id and must not count as a foundation
  // with 0.
  return GetFloorShowID(floorId, showId) && showId <= 0;
}

BOOL CAccessProject_FloorTable::GetFloorText(int floorId, const wchar_t* field, CString& text) {
  const auto* column = table_.Find(field);
  if (!column) return Fail(L"未知的楼层字段");
  // The column name comes from the table definition, never from the caller.
  const CString sql = L"SELECT " + qzsuite::projdb::Quoted(column->name) + L" FROM \"Floor\" WHERE \"id\" = ?1";
  return QueryText(sql, {SqlParam(static_cast<long long>(floorId))}, text);
}

BOOL CAccessProject_FloorTable::SetFloorText(int floorId, const wchar_t* field, const CString& text) {
  const auto* column = table_.Find(field);
  // The id is refused because it is the key that the WHERE clause relies on. The comparison
  // ignores case, so "ID" is refused too.
  if (!column || _wcsicmp(column->name, F::id) == 0) return Fail(L"未知的楼层字段");
  const CString sql = L"UPDATE \"Floor\" SET " + qzsuite::projdb::Quoted(column->name) + L" = ?1 WHERE \"id\" = ?2";
  SqlParam value = text;
  // Numeric columns get a number instead of text: "12" is bound as 12, and "3.6" as 3.6 in a float
  // column. Text that does not begin with a number becomes 0.
  if (column->type == ftInteger) value = static_cast<long long>(_wtoi64(text));
  if (column->type == ftFloat) value = _wtof(text);
  int exists = 0;
  // An UPDATE that matches no row is no error in SQL, so the floor is looked up first.
  if (!QueryInt(L"SELECT count(*) FROM \"Floor\" WHERE \"id\" = ?1", {SqlParam(static_cast<long long>(floorId))},
                exists) ||
      exists == 0)
    return Fail(L"楼层不存在");
  return Execute(sql, {value, SqlParam(static_cast<long long>(floorId))});
}
