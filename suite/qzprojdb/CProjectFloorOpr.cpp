/*
 * Forwards floor questions to a short-lived CAccessProject_FloorTable per call, and turns its
 * texts and rows into a number or an id list where the answer needs it.
 */
#include "suite/qzprojdb/CProjectFloorOpr.h"

#include "platform/text/crt.h"
#include "suite/qzprojdb/CAccessProject_FloorTable.h"

using F = CProject_FloorTable::CFieldInfo;

std::unique_ptr<CSQLDataSet> CProjectFloorOpr::GetSortDataSet() { return CAccessProject_FloorTable().GetSortDataSet(); }

BOOL CProjectFloorOpr::GetUnderFloors(CUIntArray& ids) {
  ids.RemoveAll();
  auto set = GetSortDataSet();
  // FALSE means that the floors could not be read; a project without underground floors gives TRUE
  // and an empty list.
  if (!set) return FALSE;
  // The set is sorted by show id and the filter keeps that order: show ids -2, -1, 0, 1 give the
  // ids of the first two floors.
  for (int r = 1; r <= set->GetRowCount(); ++r)
    if (set->GetAsInteger(F::showid, r) < 0) ids.Add(static_cast<UINT>(set->GetAsInteger(F::id, r)));
  return TRUE;
}

BOOL CProjectFloorOpr::IsUnderBaseFloor(int floorId) { return CAccessProject_FloorTable().IsUnderBaseFloor(floorId); }

BOOL CProjectFloorOpr::GetFloorLCMC(int floorId, CString& name) {
  return CAccessProject_FloorTable().GetFloorText(floorId, F::lcmc, name);
}

BOOL CProjectFloorOpr::GetFloorCg(int floorId, CString& height) {
  return CAccessProject_FloorTable().GetFloorText(floorId, F::cg, height);
}

BOOL CProjectFloorOpr::GetFloorLDMBG(int floorId, int& elevation) {
  CString text;
  // On failure elevation keeps the caller's value.
  if (!CAccessProject_FloorTable().GetFloorText(floorId, F::ldmbg, text)) return FALSE;
  // The value arrives as text and _wtoi takes its leading integer, so "-50.5" gives -50 and a text
  // without one gives 0.
  elevation = _wtoi(text);
  return TRUE;
}

BOOL CProjectFloorOpr::SetZtjzmj(int floorId, const CString& area) {
  return CAccessProject_FloorTable().SetFloorText(floorId, F::ztjzmj, area);
}

BOOL CProjectFloorOpr::GetZtjzmj(int floorId, CString& area) {
  return CAccessProject_FloorTable().GetFloorText(floorId, F::ztjzmj, area);
}

BOOL CProjectFloorOpr::SetYtjzmj(int floorId, const CString& area) {
  return CAccessProject_FloorTable().SetFloorText(floorId, F::ytjzmj, area);
}

BOOL CProjectFloorOpr::GetYtjzmj(int floorId, CString& area) {
  return CAccessProject_FloorTable().GetFloorText(floorId, F::ytjzmj, area);
}
