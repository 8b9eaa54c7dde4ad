/*
 * Answers WM_CTLCOLOR for the dialog and its statics with one stored colour and brush; other
 * controls keep the CDialog answer.
 */
#include "suite/qzfoundation/CDialog_Common.h"

IMPLEMENT_DYNAMIC(CDialog_Common, CDialog)

BEGIN_MESSAGE_MAP(CDialog_Common, CDialog)
  ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CDialog_Common::CDialog_Common(UINT templateId, CWnd* parent)
    : CDialog(templateId, parent), colour_(RGB(255, 255, 255)), brush_(RGB(255, 255, 255)) {}

CDialog_Common::~CDialog_Common() = default;

void CDialog_Common::SetBackgroundColor(COLORREF colour) {
  colour_ = colour;
  // A CBrush holds one GDI handle, so the old brush must go before a new one is created in it.
  brush_.DeleteObject();
  brush_.CreateSolidBrush(colour);
  if (m_hWnd) Invalidate();
}

HBRUSH CDialog_Common::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
  if (ctlColor == CTLCOLOR_DLG || ctlColor == CTLCOLOR_STATIC) {
    if (dc) {
      dc->SetBkColor(colour_);
      if (ctlColor == CTLCOLOR_STATIC) dc->SetBkMode(TRANSPARENT);
    }
    // The dialog keeps ownership of the brush, so the receiver must not delete it.
    return brush_;
  }
  return CDialog::OnCtlColor(dc, wnd, ctlColor);
}
