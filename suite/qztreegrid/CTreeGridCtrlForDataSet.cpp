/*
 * Puts a window over a model that ties the grid to a data set. Calls that change the grid go to
 * the model first and then repaint through Refresh. The base class owns the model; model_ is a
 * second, typed pointer to that same object.
 */
#include "suite/qztreegrid/CTreeGridCtrlForDataSet.h"

#include "platform/text/crt.h"

IMPLEMENT_DYNCREATE(CTreeGridCtrlForDataSet, CTreeGridCtrl)

CTreeGridCtrlForDataSet::CTreeGridCtrlForDataSet(int rows, int columns, int fixedRows, int fixedColumns)
    : CTreeGridCtrl(std::make_unique<qztreegrid::DataSetTreeGridModel>()),
      model_(static_cast<qztreegrid::DataSetTreeGridModel*>(&Model())) {
  SetFixedRowCount(fixedRows);
  SetColumnCount(columns);
  SetRowCount(rows);
}

BOOL CTreeGridCtrlForDataSet::LoadGridXML(LPCTSTR xml) {
  const bool ok = model_->LoadLayout(xml, &layoutError_);
  // The model already has the layout's column count here, so the window follows it and the width
  // loop stays inside the layout's columns.
  SetColumnCount(model_->ColumnCount());
  for (int c = 0; c < model_->ColumnCount(); ++c) SetColumnWidth(c, model_->Layout().columns[static_cast<std::size_t>(c)].width);
  Refresh();
  return ok ? TRUE : FALSE;
}

int CTreeGridCtrlForDataSet::SetDataSet(NDataModelDataSet* set) {
  const int result = model_->Bind(set);
  Refresh();
  return result;
}

BOOL CTreeGridCtrlForDataSet::GetColumnName(int column, CString& name) const {
  return model_->ColumnName(column, name) ? TRUE : FALSE;
}

int CTreeGridCtrlForDataSet::SetTreeInfo(int treeColumn, const BYTE* levels, int count) {
  const int result = model_->SetTreeInfo(treeColumn, levels, count);
  Refresh();
  return result;
}

int CTreeGridCtrlForDataSet::DeleteRow(int row, int lastRow) {
  // DeleteRow(3) leaves lastRow at -1 and removes row 3 alone; DeleteRow(2, 4) removes three rows.
  const int deleted = model_->DeleteDataRows(row, lastRow < row ? row : lastRow);
  if (deleted) Refresh();
  return deleted;
}

int CTreeGridCtrlForDataSet::FindColumnForUi(const std::wstring& name) const {
  // An exact caption wins, then the base's search, then a field name in any case.
  for (int c = 0; c < model_->ColumnCount(); ++c)
    if (model_->Layout().columns[static_cast<std::size_t>(c)].caption == name.c_str()) return c;
  const int byTitle = CTreeGridCtrl::FindColumnForUi(name);
  return byTitle >= 0 ? byTitle : model_->FindColumnByField(name.c_str());
}
