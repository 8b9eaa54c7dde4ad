// Floor switching of the host's floor control: a scope that disables it
// while it lives (scopes may nest).
#pragma once

class CDisableFloor_Ctrl {
 public:
  CDisableFloor_Ctrl();
  ~CDisableFloor_Ctrl();
  CDisableFloor_Ctrl(const CDisableFloor_Ctrl&) = delete;
  CDisableFloor_Ctrl& operator=(const CDisableFloor_Ctrl&) = delete;

  // False while a scope lives: the user cannot switch floors then.
  static bool CanSwitchFloor();
};
