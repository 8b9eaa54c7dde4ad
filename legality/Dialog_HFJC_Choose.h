// The quantity-edition legality-check dialog.
#pragma once
#include "platform/win/windef.h"

class CWnd;

class CDialog_HFJC_Choose {
 public:
  explicit CDialog_HFJC_Choose(CWnd* parent = nullptr) : parent_(parent) {}
  INT_PTR DoModal();

 private:
  CWnd* parent_;
};
