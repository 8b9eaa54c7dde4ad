// The project's elevation settings by component type.
#pragma once
#include "platform/win/windef.h"

class CProjectGdtz {
 public:
  // TRUE and the type's elevation mode for a component type (100 and
  // above): 0 when the type has no elevation of its own -- rebar (hanger
  // bars 109, 110, masonry ties 312, slab and raft rebar 1000 and above)
  // and the types measured in plan only (slab holes 407, 409, 510, rooms
  // 701, 713, 812, 818, balconies and sundries 901 to 904) -- 1 otherwise.
  // FALSE for a code below 100.
  static BOOL GetBgMode_ComType(int comType, int& mode);
};
