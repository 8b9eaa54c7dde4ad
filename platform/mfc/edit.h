// CEdit: text boxes (window class "Edit"). A single-line edit tells its
// parent EN_CHANGE whenever its text changes, also by SetWindowText, as on
// the target; EN_SETFOCUS and EN_KILLFOCUS when the focus comes and goes.
#pragma once
#include "platform/mfc/wnd.h"

class CEdit : public CWnd {
  DECLARE_DYNCREATE(CEdit)

 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  void SetSel(int start, int end, BOOL noScroll = FALSE);
  void GetSel(int& start, int& end) const;
  void ReplaceSel(LPCTSTR text, BOOL canUndo = FALSE);
  void SetLimitText(UINT max);
  void LimitText(int max = 0) { SetLimitText(static_cast<UINT>(max)); }
  UINT GetLimitText() const;
  BOOL SetReadOnly(BOOL readOnly = TRUE);
  int GetLineCount() const;
  void Clear() { ReplaceSel(L""); }
};
