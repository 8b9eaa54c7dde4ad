// The quota library editor.
#pragma once
#include "platform/win/windef.h"

// Keeps a parent window pointer without owning it; DoModal returns IDCANCEL.
class CWnd;

class CDialog_DEWH {
 public:
  explicit CDialog_DEWH(CWnd* parent = nullptr) : parent_(parent) {}
  INT_PTR DoModal();

 private:
  CWnd* parent_;
};
