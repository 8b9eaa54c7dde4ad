/*
 * Fills the tree grid from a data set through a layout that names the field of each column.
 * LoadLayout sets the columns and lets go of the set, Bind then sizes the rows and copies the
 * texts in, and edits and deletions are passed on to the set. Grid row and set row share one
 * number because row 0 is the header.
 */
#include "suite/qztreegrid/DatasetTreeGridModel.h"

#include "platform/text/crt.h"
#include "suite/qztables/NDataModelDataSet.h"

namespace qztreegrid {

// Needs a layout entry for each grid column, as layout_ is indexed by the grid's column number.
void DataSetTreeGridModel::ApplyHeader() {
  SetFixedRowCount(1);
  if (RowCount() < 1) SetRowCount(1);
  for (int c = 0; c < ColumnCount(); ++c) {
    const auto& col = layout_.columns[static_cast<std::size_t>(c)];
    SetText(0, c, col.title);
    SetColumnEditable(c, col.editable);
  }
}

bool DataSetTreeGridModel::LoadLayout(const wchar_t* text, CString* error) {
  qzgrid::GridLayout layout;
  const bool ok = qzgrid::ParseGridLayout(text, layout, error);
  // Taken over even when the parse failed, so no column of the former layout survives a refused
  // text.
  layout_ = std::move(layout);
  set_ = nullptr;
  SetRowCount(1);  // a new layout starts from plain cells
  SetColumnCount(static_cast<int>(layout_.columns.size()));
  Outline().Clear();
  ApplyHeader();
  return ok;
}

int DataSetTreeGridModel::Bind(NDataModelDataSet* set) {
  set_ = set;
  const int rows = 1 + (set_ ? set_->GetRowCount() : 0);
  if (rows != RowCount()) {
    // Shrinking to the header first drops every data cell; growing directly would keep the old
    // types and colours in the rows that remain. A set of 5 rows needs 6 grid rows, so a grid that
    // has 6 skips this.
    SetRowCount(1);
    SetRowCount(rows);
    Outline().SetLevels(nullptr, 0, DataRowCount());
  }
  ApplyHeader();
  RefreshTexts();
  Redraw();
  return 1;
}

void DataSetTreeGridModel::RefreshTexts() {
  if (!set_) return;
  for (int r = 1; r < RowCount(); ++r) {
    for (int c = 0; c < ColumnCount(); ++c) {
      const auto& col = layout_.columns[static_cast<std::size_t>(c)];
      SetText(r, c, set_->GetAsString(col.fieldName.GetString(), r));
    }
  }
}

bool DataSetTreeGridModel::ColumnName(int column, CString& name) const {
  if (column < 0 || column >= static_cast<int>(layout_.columns.size())) return false;
  name = layout_.columns[static_cast<std::size_t>(column)].fieldName;
  return true;
}

int DataSetTreeGridModel::FindColumnByField(const wchar_t* field) const {
  if (!field) return -1;
  for (int c = 0; c < static_cast<int>(layout_.columns.size()); ++c) {
    if (_wcsicmp(layout_.columns[static_cast<std::size_t>(c)].fieldName, field) == 0) return c;
  }
  return -1;
}

int DataSetTreeGridModel::SetTreeInfo(int treeColumn, const BYTE* levels, int count) {
  // While the grid has no columns yet, any column from 0 up is accepted.
  if (treeColumn < 0 || (ColumnCount() > 0 && treeColumn >= ColumnCount())) return 0;
  SetTreeColumn(treeColumn);
  Outline().SetLevels(levels, count < 0 ? 0 : count, DataRowCount());
  Redraw();
  return 1;
}

int DataSetTreeGridModel::DeleteDataRows(int first, int last) {
  if (first < 1) first = 1;
  if (last >= RowCount()) last = RowCount() - 1;
  if (first > last) return 0;
  // The set's rows go from the last to the first so the numbers hold.
  if (set_) {
    for (int r = last; r >= first; --r) {
      // Grid rows beyond the end of the set are deleted from the grid only.
      if (r <= set_->GetRowCount()) set_->DeleteRow(r);
    }
  }
  DeleteRows(first, last);
  return last - first + 1;
}

bool DataSetTreeGridModel::CommitEdit(int row, int column, const CString& text) {
  if (set_) {
    const auto& col = layout_.columns[static_cast<std::size_t>(column)];
    // The set is written first: if it refuses the value, the cell keeps its old text.
    if (!set_->SetAsString(col.fieldName.GetString(), row, text.GetString())) return false;
  }
  return TreeGridModel::CommitEdit(row, column, text);
}

}  // namespace qztreegrid
