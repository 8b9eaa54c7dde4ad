/*
 * Living objects are counted in one shared counter, so nested objects may be deleted in any order.
 */
#include "suite/qzdrawer/CDisableFloor_Ctrl.h"

namespace {
int& Count() {
  static int count = 0;  // user-interface thread only
  return count;
}
}  // namespace

CDisableFloor_Ctrl::CDisableFloor_Ctrl() { ++Count(); }
CDisableFloor_Ctrl::~CDisableFloor_Ctrl() { --Count(); }
bool CDisableFloor_Ctrl::IsFloorSwitchDisabled() { return Count() > 0; }
