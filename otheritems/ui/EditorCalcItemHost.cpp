/*
 * Carries the calculation items' questions to the editor model or to a modal dialog, and writes a
 * result to the caller's variable only after OK.
 */
#include "otheritems/ui/EditorCalcItemHost.h"

#include "otheritems/ui/Dlg_HTUHD.h"
#include "otheritems/ui/Dlg_Select_QDDe.h"
#include "suite/qzprojdata/messagebox/UIFunction_MessageBox.h"

namespace otheritems {

// A refusal has already been shown to the user when this returns 0, so the caller only has to
// stop.
int EditorCalcItemHost::CheckFloorOpen() {
  CString message;
  if (model_.CheckFloorOpen(message)) return 1;
  ShowMessage(message);
  return 0;
}

bool EditorCalcItemHost::AskNumber(const CString& caption, const CString& label, const CString& unit, double& value) {
  CDlg_HTUHD dlg;
  dlg.SetShowText(caption, label, unit);
  if (dlg.DoModal() != IDOK) return false;
  value = dlg.m_value;
  return true;
}

bool EditorCalcItemHost::AskBillQuantities(int& billFlag) {
  CDlg_Select_QDDe dlg;
  if (dlg.DoModal() != IDOK) return false;
  billFlag = dlg.m_billFlag;
  return true;
}

void EditorCalcItemHost::ShowMessage(const CString& text) { UIFunction::QZMessageBox(text, L"", MB_OK); }

}  // namespace otheritems
