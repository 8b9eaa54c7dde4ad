// The editor's layout: every resize places the controls as EditorLayout says.
#include "otheritems/ui/EditorLayout.h"
#include "otheritems/ui/Dialog_EditOtherItem.h"

void CDialog_EditOtherItem::OnSize(UINT type, int cx, int cy) {
  CAcUiDialog::OnSize(type, cx, cy);
  ApplyLayout(cx, cy);
}

void CDialog_EditOtherItem::ApplyLayout(int cx, int cy) {
  // The first WM_SIZE comes while the window is made, before its controls.
  for (const otheritems::ControlPlacement& p : otheritems::EditorLayout(cx, cy))
    if (CWnd* control = GetDlgItem(p.id)) control->SetWindowPos(nullptr, p.x, p.y, p.width, p.height, SWP_NOZORDER);
  if (CWnd* hint = GetDlgItem(otheritems::kBillHintId)) hint->ShowWindow(model_.BillMode() ? SW_SHOW : SW_HIDE);
}
