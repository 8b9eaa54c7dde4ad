// The beam/slab conversion viewer (dialog 211).
#pragma once
#include "platform/win/windef.h"

class CWnd;

class CDialog_LiangBanZS {
 public:
  explicit CDialog_LiangBanZS(CWnd* /*parent*/ = nullptr) {}
  INT_PTR DoModal();
};
