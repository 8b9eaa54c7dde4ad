/*
 * Looks for one fitting door or wall hole per room and reports the rooms that have none. GetObjIn
 * first narrows the openings to candidates for each room; level and position on the room's border
 * then decide. An opening inside the room but away from its border does not count.
 */
#include "modelcheck/rules/CheckRoomNoDoor.h"

#include "modelcheck/rules/EntityFinding.h"
#include "suite/qzcadcore/CGeArea.h"
#include "suite/qzentities/CQzAcAreaEnt.h"
#include "suite/qzlogic/CGeLineOpr.h"
#include "suite/qzlogic/SLPubFun.h"

namespace CheckEntAttr {

namespace {

constexpr double kNear = 10.0;
constexpr double kParallelAngle = 0.087;
constexpr double kParallelTolerance = 10.0;

// The door's centre line has its middle on a border of the region and runs
// along it.
bool DoorOnBoundary(const AcDbObjectId& door, const CGeArea& region) {
  const CGeBorder line = CGeLineOpr::Instance()->CreateBorder(door);
  // An opening that yields no centre line cannot satisfy any room.
  if (line.IsNull()) return false;
  const AcGePoint3d m = line.GetPointLCent();
  AcGePoint3d p;
  const int index = region.GetClosestPoint(m, p);
  if (index < 0) return false;
  // Measured in plan, so a difference in elevation between door and room outline does not matter.
  const double distance = p.convert2d().distanceTo(m.convert2d());
  // Both tests are needed: a middle 4.0 from the border passes the first, yet a door at right
  // angles to that border fails the second. A distance of exactly 10.0 is already too far.
  return distance < kNear && line.IsParallelTo(region.GetBorder(index), kParallelAngle, kParallelTolerance);
}

}  // namespace

CCheckAttr* MakeCheckRoomNoDoor() { return new CCheckRoomNoDoor; }

void CCheckRoomNoDoor::CheckFloor(int floorId, AcDbDatabase* floorDb, CheckFindingList& out) {
  AcArray<AcDbObjectId> rooms, doors;
  SLPubFun::GetObjsOfKey(floorDb, CQzAcRoom::desc(), rooms);
  FilterIds(133, rooms);
  if (rooms.length() == 0) return;
  SLPubFun::GetObjsOfComtype(floorDb, {601, 603}, doors);
  CIdMap map;
  SLPubFun::GetObjIn(rooms, doors, map, 0.0);
  for (int i = 0; i < map.GetSize(); ++i) {
    const AcDbObjectId room = map.GetKeyAt(i);
    const int level = SLPubFun::GetLevel(room);
    CGeArea region;
    SLPubFun::GetBound(room, region);
    bool hasDoor = false;
    // A room with a null list keeps hasDoor false and is reported.
    if (map.GetValueAt(i))
      for (const AcDbObjectId& door : *map.GetValueAt(i)) {
        if (SLPubFun::GetLevel(door) != level) continue;
        if (DoorOnBoundary(door, region)) {
          hasDoor = true;
          break;
        }
      }
    if (!hasDoor) out.Add(EntityFinding(floorId, room, 133, L"房间无门或墙洞"));
  }
}

}  // namespace CheckEntAttr
