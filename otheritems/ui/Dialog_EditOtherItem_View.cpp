// The editor's windows brought in line with its model.
#include "otheritems/ui/Dialog_EditOtherItem.h"

#include "platform/acad/ed/acut_printf.h"

// The model's cursor goes into the main grid here, the reverse of PullCursors. An operation that
// skipped PullCursors would put the focus back on the cell the model last knew.
void CDialog_EditOtherItem::ShowRows() {
  otheritems::OtherItemRows& rows = model_.Rows();
  m_gridMain.SetDataSet(rows.DataSet());
  m_gridMain.InitInputMode();
  m_gridMain.SetFocusCell(rows.CurrentRow(), rows.CurrentColumn());
  m_gridMain.Redraw();
  ShowDetail();
  ShowSelectedSum();
}

void CDialog_EditOtherItem::ShowDetail() {
  otheritems::SubItemPanel& detail = model_.Detail();
  m_gridDetail.SetDataSet(detail.DataSet());
  m_gridDetail.InitInputMode();
  m_gridDetail.SetFocusCell(detail.CurrentRow(), detail.CurrentColumn());
  EnableDetailGrid(detail.Enabled());
  ReportUnreadableDetail();
}

// Redraws only: data sets and focus cells stay as they are, unlike in ShowDetail.
void CDialog_EditOtherItem::ShowPickedCells() {
  m_gridDetail.Redraw();
  m_gridMain.Redraw();
  ShowSelectedSum();
}

void CDialog_EditOtherItem::EnableDetailGrid(bool enable) {
  m_gridDetail.EnableWindow(enable ? TRUE : FALSE);
  m_btnDetailAdd.EnableWindow(enable ? TRUE : FALSE);
  m_btnDetailCopy.EnableWindow(enable ? TRUE : FALSE);
  m_btnDetailDelete.EnableWindow(enable ? TRUE : FALSE);
  m_gridDetail.SetEnableFlag(enable ? 1 : 0);
}

void CDialog_EditOtherItem::FinishEdits() {
  if (m_gridMain.IsEditing()) m_gridMain.EndEditing();
  if (m_gridDetail.IsEditing()) m_gridDetail.EndEditing();
}

void CDialog_EditOtherItem::PullCursors() {
  // The grids' own keys move their cursors without telling anyone.
  if (m_gridMain.GetDataSet(1)) model_.Rows().SetCursor(m_gridMain.GetCurrentRow(), m_gridMain.GetCurrentColumn());
  // Without a data set the grid's cursor is not taken, and the model keeps its own.
  if (m_gridDetail.GetDataSet(1))
    model_.Detail().SetCursor(m_gridDetail.GetCurrentRow(), m_gridDetail.GetCurrentColumn());
}

void CDialog_EditOtherItem::ReportUnreadableDetail() {
  const otheritems::SubItemPanel& detail = model_.Detail();
  const int id = model_.Rows().IdOf(detail.ShownRow());
  // ShowDetail runs at each cell entry in the main grid, so the last reported id is kept to avoid
  // repeats. A readable row does not clear it: unreadable ids 5, 5, 7, 5 report three times, but
  // 5, a readable 6, then 5 report once.
  if (detail.LoadError().IsEmpty() || id == reportedUnreadableId_) return;
  reportedUnreadableId_ = id;
  acutPrintf(L"\n此行的子项数据无法读取，子项保持原样且不能编辑: %s", detail.LoadError());
}
