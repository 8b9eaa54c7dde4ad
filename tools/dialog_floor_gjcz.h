// The floor-reference dialog (dialog 236).
#pragma once
#include "platform/win/windef.h"

class CWnd;

class CDialog_floor_GJCZ {
 public:
  explicit CDialog_floor_GJCZ(CWnd* /*parent*/ = nullptr) {}
  INT_PTR DoModal();
};
