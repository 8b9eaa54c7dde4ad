// The suite's dialog base: a dialog on a template that paints its
// background and its labels in one colour (white unless set), the brush
// that WM_CTLCOLOR answers for the dialog and its statics.
#pragma once
#include "platform/mfc/dialog.h"
#include "platform/mfc/gdi.h"

class CDialog_Common : public CDialog {
  DECLARE_DYNAMIC(CDialog_Common)

 public:
  explicit CDialog_Common(UINT templateId, CWnd* parent = nullptr);
  ~CDialog_Common() override;

  void SetBackgroundColor(COLORREF colour);
  COLORREF GetBackgroundColor() const { return colour_; }
  CBrush& GetBackgroundBrush() { return brush_; }

 protected:
  HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);

  DECLARE_MESSAGE_MAP()

 private:
  COLORREF colour_;
  CBrush brush_;
};
