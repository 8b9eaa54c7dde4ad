// The two grids' notifications and the sub-item buttons: cell entry and
// end of edit go to the model, which says whether the column may be typed
// into and whether an edit stands.
#include "otheritems/ui/EditorPick.h"
#include "otheritems/MainGridColumns.h"
#include "otheritems/ui/Dialog_EditOtherItem.h"
#include "otheritems/EditorNotAvailable.h"
#include "suite/qzgrid/GridNotify.h"
#include "suite/qzprojdata/messagebox/UIFunction_MessageBox.h"
#include "suite/qzprojdb/CProject_EditOtherItemTable.h"

namespace {

using F = CProject_EditOtherItemTable::CFieldInfo;

const NM_GRIDVIEW& GridNotice(NMHDR* header) { return *reinterpret_cast<NM_GRIDVIEW*>(header); }

// A refused edit keeps the old text; a formula the evaluator cannot read is
// kept as typed and the user is told why it has no value.
LRESULT Answer(const otheritems::CellEditOutcome& outcome) {
  if (!outcome.accepted) {
    if (!outcome.message.IsEmpty()) UIFunction::QZMessageBox(outcome.message, L"", MB_OK);
    return qzgrid::kGridRejectEdit;
  }
  if (!outcome.formulaError.IsEmpty()) UIFunction::QZMessageBox(outcome.FormulaErrorText(), L"", MB_OK);
  if (!outcome.notice.IsEmpty()) UIFunction::QZMessageBox(outcome.notice, L"", MB_OK);
  return 0;
}

}  // namespace

void CDialog_EditOtherItem::OnGridCellEnter(NMHDR* header, LRESULT* result) {
  *result = 0;
  const NM_GRIDVIEW& nm = GridNotice(header);
  if (m_gridDetail.IsEditing()) m_gridDetail.EndEditing();
  const CString field = m_gridMain.GetColumnCaption(nm.iColumn);
  const bool typed = model_.EnterMainCell(nm.iRow, nm.iColumn, field, nm.pszText ? nm.pszText : L"") &&
                     !otheritems::HasOwnCellEditor(field);
  m_gridMain.SetColumnEditable(nm.iColumn, typed ? TRUE : FALSE);
  // The entered row's sub-items are shown before the characteristics
  // editor opens, so that they are shown whatever it answers.
  ShowDetail();
  if (field.CompareNoCase(F::itemcharacter) == 0) EditItemCharacter(nm.iRow);
  m_gridMain.Redraw();
}

void CDialog_EditOtherItem::OnGridEndEdit(NMHDR* header, LRESULT* result) {
  const NM_GRIDVIEW& nm = GridNotice(header);
  if (!nm.pszText) {
    *result = qzgrid::kGridRejectEdit;
    return;
  }
  *result = Answer(model_.EndEditMainCell(nm.iRow, m_gridMain.GetColumnCaption(nm.iColumn), nm.pszText));
  // A new calculation item changes the sub-items and whether they can be edited.
  ShowDetail();
  m_gridMain.Redraw();
  ShowSelectedSum();
}

// The formula cell's button: the value picked in the drawing goes into the
// formula through the end-of-edit rules; a formula they refuse is not kept,
// so the stored formula stays as it was.
void CDialog_EditOtherItem::OnGridCellButton(NMHDR* header, LRESULT* result) {
  *result = 0;
  if (!m_gridMain.GetDataSet(1)) return;
  model_.Rows().SetModified();
  m_gridMain.CancelEditing();
  const NM_GRIDVIEW& nm = GridNotice(header);
  if (m_gridMain.GetColumnCaption(nm.iColumn).CompareNoCase(F::transformula) != 0) return;
  if (!model_.Rows().ValidRow(otheritems::DataRowOfGridRow(nm.iRow))) return;
  BeginEditorCommand();
  AcDbObjectIdArray ids;
  CString value;
  if (!otheritems::PickMainGridObjects(ids) ||
      !otheritems::ChoosePickedValue(otheritems::MeasureMainGridPick(ids), value)) {
    CompleteEditorCommand(TRUE);
    return;
  }
  // The editor comes back with the new formula and quantity in place; what
  // the rules have to say comes after.
  const otheritems::CellEditOutcome outcome =
      model_.ApplyPickedValue(otheritems::OtherItemEditorModel::PickedGrid::Main, nm.iRow, &value);
  m_gridMain.Redraw();
  ShowSelectedSum();
  CompleteEditorCommand(TRUE);
  Answer(outcome);
}

void CDialog_EditOtherItem::OnDetailGridCellEnter(NMHDR* header, LRESULT* result) {
  *result = 0;
  if (!m_gridDetail.GetDataSet(1)) return;
  const NM_GRIDVIEW& nm = GridNotice(header);
  model_.Detail().SetCursor(nm.iRow, nm.iColumn);
  const bool editable = otheritems::SubItemPanel::DetailCellEditable(m_gridDetail.GetColumnCaption(nm.iColumn));
  m_gridDetail.SetColumnEditable(nm.iColumn, editable ? TRUE : FALSE);
  m_gridDetail.Redraw();
}

void CDialog_EditOtherItem::OnDetailGridEndEdit(NMHDR* header, LRESULT* result) {
  *result = 0;
  if (!m_gridDetail.GetDataSet(1)) return;
  const NM_GRIDVIEW& nm = GridNotice(header);
  model_.Detail().SetCursor(nm.iRow, nm.iColumn);
  const CString text = nm.pszText;
  *result = Answer(model_.Detail().OnDetailGridEndEdit(m_gridDetail.GetColumnCaption(nm.iColumn), &text));
  m_gridDetail.Redraw();
  m_gridMain.Redraw();
  ShowSelectedSum();
}

// A sub-item formula cell's button: the picked value is appended to the
// sub-item's formula and the sum goes to the row. A selection that picks
// nothing or is cancelled changes nothing.
void CDialog_EditOtherItem::OnDetailGridCellButton(NMHDR* header, LRESULT* result) {
  *result = 0;
  if (!m_gridDetail.GetDataSet(1)) return;
  model_.Rows().SetModified();
  m_gridDetail.CancelEditing();
  const NM_GRIDVIEW& nm = GridNotice(header);
  otheritems::SubItemPanel& detail = model_.Detail();
  detail.SetCursor(nm.iRow, nm.iColumn);
  if (m_gridDetail.GetColumnCaption(nm.iColumn).CompareNoCase(F::transformula) == 0) {
    BeginEditorCommand();
    CString value;
    const otheritems::SubItemPickOutcome picked = otheritems::PickSubItemValue(value);
    if (picked == otheritems::SubItemPickOutcome::NoSelection) {
      CompleteEditorCommand(TRUE);
      return;
    }
    const otheritems::CellEditOutcome outcome =
        model_.ApplyPickedValue(otheritems::OtherItemEditorModel::PickedGrid::SubItem, nm.iRow,
                                picked == otheritems::SubItemPickOutcome::Chosen ? &value : nullptr);
    ShowPickedCells();
    CompleteEditorCommand(TRUE);
    Answer(outcome);
    return;
  }
  detail.ApplyDetailToRow();
  ShowPickedCells();
}

void CDialog_EditOtherItem::AddDetailRow() {
  FinishEdits();
  PullCursors();
  model_.Detail().AddDetailRow();
  ShowDetail();
  m_gridMain.Redraw();
  // The row's quantity follows its sub-items, and with it the selection's sum.
  ShowSelectedSum();
}

void CDialog_EditOtherItem::CopyDetailRow() {
  FinishEdits();
  PullCursors();
  model_.Detail().CopyDetailRow();
  ShowDetail();
  m_gridMain.Redraw();
  // The row's quantity follows its sub-items, and with it the selection's sum.
  ShowSelectedSum();
}

void CDialog_EditOtherItem::DeleteDetailRow() {
  FinishEdits();
  PullCursors();
  model_.Detail().DeleteDetailRow();
  ShowDetail();
  m_gridMain.Redraw();
  // The row's quantity follows its sub-items, and with it the selection's sum.
  ShowSelectedSum();
}

void CDialog_EditOtherItem::OnBnClickedDetailAdd() { AddDetailRow(); }
void CDialog_EditOtherItem::OnBnClickedDetailCopy() { CopyDetailRow(); }
void CDialog_EditOtherItem::OnBnClickedDetailDelete() { DeleteDetailRow(); }

