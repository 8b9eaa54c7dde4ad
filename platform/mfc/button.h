// CButton: push buttons, check boxes, radio buttons and group boxes
// (window class "Button"). A user's click on an automatic check box or
// radio button changes its check before BN_CLICKED reaches the parent.
#pragma once
#include "platform/mfc/wnd.h"

class CButton : public CWnd {
  DECLARE_DYNCREATE(CButton)

 public:
  BOOL Create(LPCTSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id);
  int GetCheck() const;
  void SetCheck(int check);
  UINT GetState() const;
  void SetState(BOOL highlight);
  UINT GetButtonStyle() const;
  void SetButtonStyle(UINT style, BOOL redraw = TRUE);
  HBITMAP SetBitmap(HBITMAP bitmap);
  HBITMAP GetBitmap() const;
  HICON SetIcon(HICON icon);
  HICON GetIcon() const;
  // As a user's click does: BN_CLICKED to the parent.
  void Click() { SendMessage(BM_CLICK); }
};
