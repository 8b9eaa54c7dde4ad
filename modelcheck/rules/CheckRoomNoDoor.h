// Check type 133: rooms with neither a door (601) nor a wall hole (603) on
// their boundary. A door counts for a room when the middle of its centre
// line lies within 10.0 of the room region's nearest border and the door
// runs parallel to that border; rooms are drawn along the centre lines of
// their walls and openings on them (docs/model-check-geometry.md).
#pragma once
#include "modelcheck/engine/CheckAttr.h"

namespace CheckEntAttr {

class CCheckRoomNoDoor : public CCheckAttr {
 public:
  BOOL IsCheckType(int type) override { return type == 133; }
  void CheckFloor(int floorId, AcDbDatabase* floorDb, CheckFindingList& out) override;
};

CCheckAttr* MakeCheckRoomNoDoor();

}  // namespace CheckEntAttr
