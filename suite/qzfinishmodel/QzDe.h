// The finish model's queries on the working drawing.
#pragma once
#include <vector>

#include "suite/qzlogic/SLPubFun.h"

class QzDe {
 public:
  // The rooms (kind 40) that no door reaches: a door (kinds 12 and 15,
  // doors and door-windows) counts when its plan outline lies within 5 mm
  // of the room's outline (a door stands in a wall whose face bounds the
  // room). One finding "房间无门" per such room, with the room's id, in
  // drawing order.
  static void GetFjNoDoor(std::vector<SLPubFun::ErrorInfo>& found);
};
