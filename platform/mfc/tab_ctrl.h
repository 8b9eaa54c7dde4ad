// CTabCtrl (window class "SysTabControl32"). A user's choice of a tab sends
// TCN_SELCHANGING (a non-zero answer keeps the old tab) and TCN_SELCHANGE;
// SetCurSel sends neither, as on the target.
#pragma once
#include "platform/win/commctrl.h"
#include "platform/mfc/wnd.h"

class CImageList;

class CTabCtrl : public CWnd {
  DECLARE_DYNCREATE(CTabCtrl)

 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  LONG InsertItem(int index, LPCTSTR text);
  LONG InsertItem(int index, LPCTSTR text, int image);
  LONG InsertItem(int index, TCITEM* item);
  LONG InsertItem(UINT mask, int index, LPCTSTR text, int image, LPARAM lParam);
  BOOL GetItem(int index, TCITEM* item) const;
  BOOL SetItem(int index, TCITEM* item);
  BOOL DeleteItem(int index);
  BOOL DeleteAllItems();
  int GetItemCount() const;
  int GetCurSel() const;
  int SetCurSel(int index);
  int GetCurFocus() const;
  void SetCurFocus(int index);
  BOOL GetItemRect(int index, LPRECT rect) const;
  // Display area from a window rectangle (larger FALSE), or back.
  void AdjustRect(BOOL larger, LPRECT rect);
  CImageList* SetImageList(CImageList* list);
};
