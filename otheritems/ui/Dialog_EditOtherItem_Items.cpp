// The calculation items, the bill characteristics and the library picker's
// messages: each hands its work to the model and shows the rows again.
#include "otheritems/CalcItemTable.h"
#include "otheritems/ui/Dialog_EditOtherItem.h"
#include "otheritems/EditorNotAvailable.h"
#include "otheritems/ui/EditorCalcItemHost.h"
#include "otheritems/calc/CalcItems.h"
#include "suite/qzprojdata/messagebox/UIFunction_MessageBox.h"
#include "suite/qzuikit/ui/CQzCommonUIInterface.h"

// The host and the calculator live only for this one run. Both numbers are plain ints and change
// places on the way: row 3, item 7 goes on as Run(7, 3), so a mix-up would still compile.
void CDialog_EditOtherItem::ComputeCalcItem(int row, int item) {
  NDataModelDataSet* rows = model_.Rows().DataSet();
  if (rows == nullptr) return;
  otheritems::EditorCalcItemHost host(model_, project_);
  otheritems::CalcItems(host, *rows).Run(item, row);
}

void CDialog_EditOtherItem::EditItemCharacter(int gridRow) {
  // The model gets the dialog as a callback, and a nonzero answer from it counts as true. An empty
  // message means there is nothing to tell the user.
  const CString message = model_.EditItemCharacter(
      gridRow, [](CQZ_StorageDataSet& characteristics, NDataModelDataSet& variables, const CString& qdid) {
        return CQzCommonUIInterface::GetInPutFromDlg_QDDE_XMTZ(&characteristics, &variables, qdid) != 0;
      });
  if (!message.IsEmpty()) UIFunction::QZMessageBox(message, L"", MB_OK);
}

void CDialog_EditOtherItem::AfterPickerMessage(bool changed) {
  if (!changed) return;
  ShowDetail();
  m_gridMain.Redraw();
}

LRESULT CDialog_EditOtherItem::OnApplyRationFromQd(WPARAM wParam, LPARAM) {
  // Edits end before the cursors are read, because the handlers for the end of an edit can set
  // them.
  FinishEdits();
  PullCursors();
  AfterPickerMessage(model_.ApplyRation(wParam));
  return 0;
}

LRESULT CDialog_EditOtherItem::OnApplyQd(WPARAM wParam, LPARAM lParam) {
  FinishEdits();
  PullCursors();
  // Both parameters carry pointers to wide text, so the sender must keep the strings alive until
  // this handler returns.
  AfterPickerMessage(
      model_.ApplyBill(reinterpret_cast<const wchar_t*>(wParam), reinterpret_cast<const wchar_t*>(lParam)));
  return 0;
}

LRESULT CDialog_EditOtherItem::OnApplyRation(WPARAM wParam, LPARAM) {
  FinishEdits();
  PullCursors();
  AfterPickerMessage(model_.ApplyRation(wParam));
  return 0;
}
