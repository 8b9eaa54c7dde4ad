// The editor's buttons and menu commands on rows: each ends the edits in
// progress, hands the action to the model and shows the rows again.
#include "otheritems/ui/DlgCopy2Floor.h"
#include "otheritems/ui/Dialog_EditOtherItem.h"
#include "otheritems/EditorNotAvailable.h"
#include "reports/OtherItemExport.h"
#include "common/DocResourceScope.h"
#include "library/Dialog_QDDE_TAB.h"
#include "platform/acad/ed/acut_printf.h"
#include "resources/resource.h"
#include "suite/qzprojdata/messagebox/UIFunction_MessageBox.h"
#include "suite/qzquantui/uifunction/SL_UIFunction.h"
#include "suite/qzquantui/floorpicker/SL_UIFunction_ChooseFloor.h"

namespace {

using otheritems::OtherItemEditorModel;

int Say(const CString& text, UINT flags = MB_OK) { return UIFunction::QZMessageBox(text, L"", flags); }

// Shows why something failed, when the model gave a reason.
void SayFailure(const CString& why) {
  if (!why.IsEmpty()) Say(why);
}

}  // namespace

void CDialog_EditOtherItem::AddRow() {
  FinishEdits();
  PullCursors();
  model_.AddRow();
  ShowRows();
}

void CDialog_EditOtherItem::DeleteRows() {
  FinishEdits();
  PullCursors();
  const auto outcome = model_.DeleteRows(
      [] { return Say(otheritems::kConfirmDeleteText, otheritems::kConfirmDeleteFlags) == IDYES; });
  if (outcome == OtherItemEditorModel::DeleteOutcome::Failed) Say(otheritems::kDeleteFailedText);
  ShowRows();
  SayFailure(model_.LostValuesNotice());
}

void CDialog_EditOtherItem::CopyRows() {
  FinishEdits();
  PullCursors();
  model_.CopyRows();
  ShowRows();
}

void CDialog_EditOtherItem::CutRow() {
  FinishEdits();
  PullCursors();
  model_.CutRow();
  m_gridMain.Redraw();
}

void CDialog_EditOtherItem::PasteRow() {
  FinishEdits();
  PullCursors();
  model_.PasteRow();
  ShowRows();
  SayFailure(model_.LostValuesNotice());
}

void CDialog_EditOtherItem::CopyRowsToFloors() {
  FinishEdits();
  PullCursors();
  CDlgCopy2Floor chooser(this);
  chooser.m_floorNames.Copy(model_.FloorNamesForCopy());
  CDocResourceScope scope;
  const INT_PTR answer = chooser.DoModal();
  scope.PopNow();
  if (answer != IDOK) return;
  model_.CopyRowsToFloors(chooser.m_floorNames);
  ShowRows();
}

void CDialog_EditOtherItem::OnBnClickedAdd() { AddRow(); }
void CDialog_EditOtherItem::OnBnClickedDelete() { DeleteRows(); }
void CDialog_EditOtherItem::OnBnClickedCopy() { CopyRows(); }

void CDialog_EditOtherItem::OnBnClickedInsert() {
  FinishEdits();
  PullCursors();
  model_.InsertRow();
  ShowRows();
}

void CDialog_EditOtherItem::OnBnClickedExtractAll() {
  FinishEdits();
  PullCursors();
  CString message;
  if (!model_.ExtractAll(message)) {
    SayFailure(message);
    return;
  }
  // The rows stand; each item has said whether it could compute its row.
  ShowRows();
}

void CDialog_EditOtherItem::OnBnClickedMoveUp() {
  FinishEdits();
  PullCursors();
  if (model_.MoveUp()) ShowRows();
}

void CDialog_EditOtherItem::OnBnClickedMoveDown() {
  FinishEdits();
  PullCursors();
  if (model_.MoveDown()) ShowRows();
}

void CDialog_EditOtherItem::OnBnClickedSave() {
  FinishEdits();
  CString error;
  if (!model_.Save(error)) SayFailure(error);
}

void CDialog_EditOtherItem::OnBnClickedPrint() {
  FinishEdits();
  CString error;
  if (!model_.Print(error)) {
    SayFailure(error);
    return;
  }
  SL_UIFunction::sendCmdLine(otheritems::kReportCommand, 1);
}

void CDialog_EditOtherItem::OnBnClickedExit() { ExitEditor(); }

void CDialog_EditOtherItem::ExitEditor() {
  FinishEdits();
  CString error;
  const auto outcome = model_.SaveOnExit(
      [] { return Say(otheritems::kAskSaveOnExitText, otheritems::kAskSaveOnExitFlags) == IDYES; }, error);
  if (outcome == OtherItemEditorModel::ExitOutcome::SaveFailed) {
    // Nothing is let go: the editor stays open with its rows.
    SayFailure(error);
    return;
  }
  if (picker_ && picker_->GetSafeHwnd()) picker_->ShowWindow(SW_HIDE);
  m_gridMain.SetDataSet(nullptr);
  m_gridDetail.SetDataSet(nullptr);
  m_selectionSum.SetWindowText(L"");
  CAcUiDialog::OnCancel();
  // Nothing can show the window again (the next BJQTXM makes a new editor):
  // it closes now, so that it is gone for the user and every driver alike.
  DestroyWindow();
}

bool CDialog_EditOtherItem::SaveBeforeLeaving(bool mayStay) {
  FinishEdits();
  CString error;
  const bool mayGo = model_.SaveBeforeLeaving(
      [mayStay] {
        const int answer = Say(otheritems::kAskSaveOnExitText,
                               mayStay ? otheritems::kAskSaveMayStayFlags : otheritems::kAskSaveOnExitFlags);
        if (answer == IDYES) return OtherItemEditorModel::SaveAnswer::Save;
        if (answer == IDNO) return OtherItemEditorModel::SaveAnswer::Drop;
        return mayStay ? OtherItemEditorModel::SaveAnswer::Stay : OtherItemEditorModel::SaveAnswer::Save;
      },
      error);
  if (!mayGo) SayFailure(error);
  return mayGo;
}

void CDialog_EditOtherItem::OnBnClickedApplyQdDe() {
  CDocResourceScope scope;
  if (!picker_) picker_ = std::make_unique<CDialog_QDDE_TAB>();
  if (!picker_->GetSafeHwnd()) {
    if (!picker_->Create(IDD_QDDE_TAB)) {
      acutPrintf(L"\n定额清单窗口无法打开: %s", qzplat::LastDialogError().c_str());
      picker_.reset();
      return;
    }
    picker_->SetOwnerHwnd(m_hWnd);
  }
  picker_->SetWindowPos(&wndTopMost, 700, 200, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
}

// The export's logic is the reports' (reports/OtherItemExport.h); the editor
// asks for the floors and shows its own floor again on every way out.
void CDialog_EditOtherItem::OnBnClickedExportExcel() {
  FinishEdits();
  CUIntArray floors;
  if (!SL_UIFunction::Get_Choose_Floor(L"选择楼层", floors)) return;
  if (NDataModelDataSet* rows = model_.Rows().DataSet()) reports::ExportEditOtherItemRows(*rows, floors);
  RefreshFloorRows();
}
