// The component-type change dialog (dialog 235); DoModal gives IDOK after a conversion, IDCANCEL otherwise.
#pragma once
#include "platform/win/windef.h"

class CWnd;

class CDialog_GjLxChange {
 public:
  explicit CDialog_GjLxChange(CWnd* /*parent*/ = nullptr) {}
  INT_PTR DoModal();
};
