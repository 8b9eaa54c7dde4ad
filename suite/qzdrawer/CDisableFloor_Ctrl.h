// While an object of this class lives, the user cannot switch floors (the
// floor switcher asks IsFloorSwitchDisabled first). Objects nest: switching
// is possible again when the last one is deleted.
#pragma once

class CDisableFloor_Ctrl {
 public:
  CDisableFloor_Ctrl();
  ~CDisableFloor_Ctrl();
  CDisableFloor_Ctrl(const CDisableFloor_Ctrl&) = delete;
  CDisableFloor_Ctrl& operator=(const CDisableFloor_Ctrl&) = delete;

  static bool IsFloorSwitchDisabled();
};
