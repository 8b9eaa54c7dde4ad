/*
 * Takes a snapshot of the region at the time of the call: a null list comes out empty, and any
 * nonzero project mode counts as bill mode.
 */
#include "reports/RegionPageInput.h"

#include "suite/qzprojdb/CProjectInfoOpr.h"
#include "suite/qzprojdb/CSLComponentManager.h"

namespace reports {

RegionInput CurrentRegionInput(const CUIntArray* comIds, const CStringArray* handles) {
  RegionInput in;
  if (comIds) in.comIds.Copy(*comIds);
  if (handles) in.handles.Copy(*handles);
  in.currentFloor = CSLComponentManager::Instance()->GetCurFloorID();
  int mode = 0;
  CProjectInfoOpr::GetProjectQDMode(mode);
  in.billMode = mode != 0;
  return in;
}

}  // namespace reports
