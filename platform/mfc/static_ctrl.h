// CStatic: labels and pictures (window class "Static"). A static of
// SS_ICON or SS_BITMAP style from a template shows the icon or bitmap
// resource its text names.
#pragma once
#include "platform/mfc/wnd.h"

class CStatic : public CWnd {
  DECLARE_DYNCREATE(CStatic)

 public:
  BOOL Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xFFFF);
  HBITMAP SetBitmap(HBITMAP bitmap);
  HBITMAP GetBitmap() const;
  HICON SetIcon(HICON icon);
  HICON GetIcon() const;
};
