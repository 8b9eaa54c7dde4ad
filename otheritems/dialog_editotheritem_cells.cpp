// The two grids' notifications and the sub-item buttons: cell entry and
// end of edit go to the model, which says whether the column may be typed
// into and whether an edit stands.
#include "otheritems/MainGridColumns.h"
#include "otheritems/dialog_editotheritem.h"
#include "otheritems/editor_not_available.h"
#include "suite/qzgrid/grid_notify.h"
#include "suite/qzprojdata/messagebox/UIFunction_MessageBox.h"
#include "suite/qzprojdb/CProject_EditOtherItemTable.h"

namespace {

using F = CProject_EditOtherItemTable::CFieldInfo;

// Valid only for notifications of the grids, where the header is the start of a larger
// NM_GRIDVIEW. Using it on another control's notification would read past the structure.
const NM_GRIDVIEW& GridNotice(NMHDR* header) { return *reinterpret_cast<NM_GRIDVIEW*>(header); }

// A refused edit keeps the old text; a formula the evaluator cannot read is
// kept as typed and the user is told why it has no value.
LRESULT Answer(const otheritems::CellEditOutcome& outcome) {
  if (!outcome.accepted) {
    // A refusal without a message is silent: the grid just gets the reject code.
    if (!outcome.message.IsEmpty()) UIFunction::QZMessageBox(outcome.message, L"", MB_OK);
    return qzgrid::kGridRejectEdit;
  }
  if (!outcome.formulaError.IsEmpty()) UIFunction::QZMessageBox(outcome.FormulaErrorText(), L"", MB_OK);
  return 0;
}

}  // namespace

void CDialog_EditOtherItem::OnGridCellEnter(NMHDR* header, LRESULT* result) {
  *result = 0;
  const NM_GRIDVIEW& nm = GridNotice(header);
  // An open sub-item edit is ended before EnterMainCell moves the model, so the typed text is
  // handled while its own main row is still current.
  if (m_gridDetail.IsEditing()) m_gridDetail.EndEditing();
  const CString field = m_gridMain.GetColumnCaption(nm.iColumn);
  // EnterMainCell stands first because it must run for every cell. With the operands swapped, a
  // column with its own editor would skip the call and the model would not learn of the new cell.
  const bool typed = model_.EnterMainCell(nm.iRow, nm.iColumn, field, nm.pszText) && !otheritems::HasOwnCellEditor(field);
  // The grid holds this permission by column, not by cell, so it is set again on each entry.
  m_gridMain.SetColumnEditable(nm.iColumn, typed ? TRUE : FALSE);
  ShowDetail();
  m_gridMain.Redraw();
}

void CDialog_EditOtherItem::OnGridEndEdit(NMHDR* header, LRESULT* result) {
  const NM_GRIDVIEW& nm = GridNotice(header);
  *result = Answer(model_.EndEditMainCell(nm.iRow, m_gridMain.GetColumnCaption(nm.iColumn), nm.pszText));
  m_gridMain.Redraw();
  // The edit may have changed a value that is part of the selected sum.
  ShowSelectedSum();
}

void CDialog_EditOtherItem::OnGridCellButton(NMHDR* header, LRESULT* result) {
  *result = 0;
  if (!m_gridMain.GetDataSet(1)) return;
  // Drops the text being typed in the cell instead of committing it; the button is answered only
  // for the transformula column.
  m_gridMain.CancelEditing();
  if (m_gridMain.GetColumnCaption(GridNotice(header).iColumn).CompareNoCase(F::transformula) == 0)
    otheritems::PrintEditorFeatureNotAvailable(L"选择CAD对象计算");
}

void CDialog_EditOtherItem::OnDetailGridCellEnter(NMHDR* header, LRESULT* result) {
  *result = 0;
  if (!m_gridDetail.GetDataSet(1)) return;
  const NM_GRIDVIEW& nm = GridNotice(header);
  // The detail model works on its own cursor, so it is moved to the notified cell before anything
  // else is asked of it.
  model_.Detail().SetCursor(nm.iRow, nm.iColumn);
  const bool editable = otheritems::SubItemPanel::DetailCellEditable(m_gridDetail.GetColumnCaption(nm.iColumn));
  m_gridDetail.SetColumnEditable(nm.iColumn, editable ? TRUE : FALSE);
  m_gridDetail.Redraw();
}

void CDialog_EditOtherItem::OnDetailGridEndEdit(NMHDR* header, LRESULT* result) {
  *result = 0;
  if (!m_gridDetail.GetDataSet(1)) return;
  const NM_GRIDVIEW& nm = GridNotice(header);
  // Set again here, because the edit is applied to the row under the model's cursor and that need
  // not be the cell that was edited.
  model_.Detail().SetCursor(nm.iRow, nm.iColumn);
  const CString text = nm.pszText;
  *result = Answer(model_.Detail().OnDetailGridEndEdit(m_gridDetail.GetColumnCaption(nm.iColumn), &text));
  m_gridDetail.Redraw();
  // A sub-item edit can alter its main item, so the main grid and the sum are refreshed along with
  // the detail grid.
  m_gridMain.Redraw();
  ShowSelectedSum();
}

void CDialog_EditOtherItem::OnDetailGridCellButton(NMHDR* header, LRESULT* result) {
  *result = 0;
  if (!m_gridDetail.GetDataSet(1)) return;
  m_gridDetail.CancelEditing();
  if (m_gridDetail.GetColumnCaption(GridNotice(header).iColumn).CompareNoCase(F::transformula) == 0)
    otheritems::PrintEditorFeatureNotAvailable(L"选择CAD对象计算");
}

// The order matters for all three sub-item commands: open edits are finished while their rows
// still exist, the cursors are brought up to date, and only then does the model change its rows.
// ShowDetail follows because the row set is different afterwards.
void CDialog_EditOtherItem::AddDetailRow() {
  FinishEdits();
  PullCursors();
  model_.Detail().AddDetailRow();
  ShowDetail();
  m_gridMain.Redraw();
}

void CDialog_EditOtherItem::CopyDetailRow() {
  FinishEdits();
  // Without this the model could copy a row other than the one the user sees as current.
  PullCursors();
  model_.Detail().CopyDetailRow();
  ShowDetail();
  m_gridMain.Redraw();
}

void CDialog_EditOtherItem::DeleteDetailRow() {
  // Finishing first keeps a late end of edit from landing on whatever row moves into the deleted
  // one's place.
  FinishEdits();
  PullCursors();
  model_.Detail().DeleteDetailRow();
  ShowDetail();
  m_gridMain.Redraw();
}

// The buttons share their methods with the ID_DETAIL commands of OnGridCommand, so both routes
// finish edits and refresh alike.
void CDialog_EditOtherItem::OnBnClickedDetailAdd() { AddDetailRow(); }
void CDialog_EditOtherItem::OnBnClickedDetailCopy() { CopyDetailRow(); }
void CDialog_EditOtherItem::OnBnClickedDetailDelete() { DeleteDetailRow(); }

