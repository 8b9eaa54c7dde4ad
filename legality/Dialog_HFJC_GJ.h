// The legality-check result window: one modeless window, held in the module
// global HfjcResultDlg from its first creation by a choice dialog until unload.
#pragma once
#include "platform/win/windef.h"

class CDialog_HFJC_GJ {
 public:
  virtual ~CDialog_HFJC_GJ() = default;
  BOOL DestroyWindow();
};
