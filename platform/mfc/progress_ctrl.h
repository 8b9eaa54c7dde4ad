// CProgressCtrl (window class "msctls_progress32"): range, position, step
// and colours, kept as data.
#pragma once
#include "platform/mfc/wnd.h"

class CProgressCtrl : public CWnd {
  DECLARE_DYNCREATE(CProgressCtrl)

 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  void SetRange(short lower, short upper);
  void SetRange32(int lower, int upper);
  void GetRange(int& lower, int& upper) const;
  int GetPos() const;
  int SetPos(int pos);
  int OffsetPos(int delta);
  int SetStep(int step);
  int StepIt();
  COLORREF SetBarColor(COLORREF colour);
  COLORREF SetBkColor(COLORREF colour);
};
