// The bill library editor.
#pragma once
#include "platform/win/windef.h"

// Keeps a parent window pointer without owning it; DoModal returns IDCANCEL.
class CWnd;

class CDialog_QDWH {
 public:
  explicit CDialog_QDWH(CWnd* parent = nullptr) : parent_(parent) {}
  INT_PTR DoModal();

 private:
  CWnd* parent_;
};
