// The wall model's queries on the working drawing: rooms, the outer-wall
// outline and the girth of infill walls.
#pragma once
#include <vector>

#include "platform/acad/db/object_id.h"
#include "suite/qzlogic/SLPubFun.h"
#include "platform/collections/afxtempl.h"
#include "suite/qzcadcore/CGeArea.h"

class WallExport {
 public:
  // The rooms: the closed regions that wall sides bound (the holes of the
  // union of every wall's band), mm2 through CGeArea::GetArea. The number.
  static int GetNBXArea(CArray<CGeArea>& rooms);
  // The outer-wall outline (the outer faces of the outer walls, 302 and
  // 304) as new lines in model space, one per straight run; their ids are
  // appended. Non-zero when an outline was formed; 0 when there is none
  // (the ids then name what was made, for the caller to erase).
  static int GetWQWBX(AcDbObjectIdArray& ids);
  // The girth of an infill wall's face in elevation: 2 x (centre length +
  // height), mm; 0 for an id that is no infill wall.
  static double GetTcqGirth(const AcDbObjectId& id);
  // The suite's duplicate list of civil-defence walls: this drawing model
  // has no class for them, so there are none.
  static void GetRFQRepeated(std::vector<SLPubFun::ErrorInfo>&) {}
};
