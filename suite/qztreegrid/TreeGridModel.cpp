/*
 * Holds the grid's cells, row heights, outline, focus, selection and running edit without a
 * window. Cells and heights are indexed by grid row, while the outline numbers data rows from 1,
 * so calls into it convert by fixedRows_. Clicks and edits change this state and report to the
 * sink, whose answer can reject an edit. Changes to the row count must keep cells, heights and
 * outline at matching lengths.
 */
#include "suite/qztreegrid/TreeGridModel.h"

#include <algorithm>

#include "suite/qzgrid/GridNotify.h"
#include "suite/qztreegrid/TreeGridNotify.h"

namespace qztreegrid {

TreeGridModel::TreeGridModel() = default;
TreeGridModel::~TreeGridModel() = default;

TreeGridModel::Row TreeGridModel::NewRow() const {
  Row row;
  row.reserve(static_cast<std::size_t>(columns_));
  for (int c = 0; c < columns_; ++c) row.push_back(std::make_unique<CGridCell>());
  return row;
}

// Call it after the rows or the header count have changed, since it reads the new number of data
// rows.
void TreeGridModel::SyncOutline() { outline_.Resize(DataRowCount()); }

// Rows are added and removed at the end, so the remaining ones keep their cells and heights. A
// running edit is dropped without telling the sink.
void TreeGridModel::SetRowCount(int rows) {
  rows = std::max(rows, 0);
  edit_.Cancel();
  while (RowCount() > rows) {
    cells_.pop_back();
    heights_.pop_back();
  }
  while (RowCount() < rows) {
    cells_.push_back(NewRow());
    heights_.push_back(kDefaultRowHeight);
  }
  SyncOutline();
  if (focus_.row >= rows) focus_ = CCellID();
  if (selection_.GetMaxRow() >= rows) selection_ = CCellRange();
  Redraw();
}

void TreeGridModel::SetColumnCount(int columns) {
  columns = std::max(columns, 0);
  edit_.Cancel();
  for (Row& row : cells_) {
    // The minimum lets resize only shrink: growing with it would add null pointers, so missing
    // cells are made one by one.
    row.resize(static_cast<std::size_t>(std::min<int>(static_cast<int>(row.size()), columns)));
    while (static_cast<int>(row.size()) < columns) row.push_back(std::make_unique<CGridCell>());
  }
  columns_ = columns;
  // Added columns start editable; existing ones keep their setting.
  columnEditable_.resize(static_cast<std::size_t>(columns), true);
  if (focus_.col >= columns) focus_ = CCellID();
  if (selection_.GetMaxCol() >= columns) selection_ = CCellRange();
  Redraw();
}

void TreeGridModel::SetFixedRowCount(int rows) {
  // There is at most one header row: a request for 3 gives 1.
  fixedRows_ = rows <= 0 ? 0 : 1;
  SyncOutline();
}

bool TreeGridModel::IsValid(int row, int column) const {
  return row >= 0 && row < RowCount() && column >= 0 && column < columns_;
}

CGridCellBase* TreeGridModel::Cell(int row, int column) const {
  if (!IsValid(row, column)) return nullptr;
  return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)].get();
}

// The new cell takes over text, image and colours, but not a button cell's controls. The old cell
// is destroyed, so pointers got from Cell for this place become invalid.
bool TreeGridModel::SetCellType(int row, int column, const CRuntimeClass* cellClass) {
  if (!IsValid(row, column)) return false;
  std::unique_ptr<CGridCellBase> cell = CGridCellBase::Create(cellClass);
  if (!cell) return false;
  auto& slot = cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
  cell->CopyLooks(*slot);
  slot = std::move(cell);
  return true;
}

CString TreeGridModel::Text(int row, int column) const {
  const CGridCellBase* cell = Cell(row, column);
  return cell ? cell->GetText() : CString();
}

bool TreeGridModel::SetText(int row, int column, const wchar_t* text) {
  CGridCellBase* cell = Cell(row, column);
  if (!cell) return false;
  cell->SetText(text);
  return true;
}

// The range is clamped so that the header stays.
void TreeGridModel::DeleteRows(int first, int last) {
  first = std::max(first, fixedRows_);
  last = std::min(last, RowCount() - 1);
  if (first > last) return;
  edit_.Cancel();
  cells_.erase(cells_.begin() + first, cells_.begin() + last + 1);
  heights_.erase(heights_.begin() + first, heights_.begin() + last + 1);
  // With a header, grid row 3 is outline row 3 - 1 + 1 = 3; without one, grid row 0 is outline row
  // 1.
  outline_.DeleteRows(first - fixedRows_ + 1, last - fixedRows_ + 1);
  const int removed = last - first + 1;
  if (focus_.row >= first && focus_.row <= last) {
    focus_ = CCellID();
    selection_ = CCellRange();
  } else if (focus_.row > last) {
    // The focus stays on the same record: with focus on row 7, deleting rows 2 to 4 moves it to
    // row 4. SetFocusCell takes the selection along.
    SetFocusCell(focus_.row - removed, focus_.col);
  }
  Redraw();
}

bool TreeGridModel::SetRowHeight(int row, int height) {
  if (row < 0 || row >= RowCount()) return false;
  heights_[static_cast<std::size_t>(row)] = std::max(height, 0);
  return true;
}

int TreeGridModel::RowHeight(int row) const {
  return row >= 0 && row < RowCount() ? heights_[static_cast<std::size_t>(row)] : 0;
}

bool TreeGridModel::IsRowShown(int row) const {
  if (row < 0 || row >= RowCount()) return false;
  if (row < fixedRows_) return true;
  return outline_.IsVisible(row - fixedRows_ + 1);
}

// Turns outline numbers back into grid rows, the reverse of the conversion in IsRowShown; the
// header is not in the list.
std::vector<int> TreeGridModel::ShownDataRows() const {
  std::vector<int> rows = outline_.VisibleRows();
  for (int& r : rows) r += fixedRows_ - 1;
  return rows;
}

bool TreeGridModel::ToggleNode(int row) {
  if (row < fixedRows_ || !IsRowShown(row)) return false;
  if (!outline_.Toggle(row - fixedRows_ + 1)) return false;
  // The focus may not stay inside a subtree that was closed.
  if (focus_.IsValid() && !IsRowShown(focus_.row)) SetFocusCell(row, focus_.col);
  Redraw();
  return true;
}

// An invalid cell clears focus and selection. A header cell takes the focus but leaves the
// selection as it was. With single-row selection and 4 columns, a data cell selects columns 0 to 3
// of its row.
void TreeGridModel::SetFocusCell(int row, int column) {
  if (!IsValid(row, column)) {
    focus_ = CCellID();
    selection_ = CCellRange();
    return;
  }
  focus_ = CCellID(row, column);
  if (row < fixedRows_) return;
  selection_ = singleRow_ ? CCellRange(row, 0, row, columns_ - 1) : CCellRange(row, column, row, column);
}

bool TreeGridModel::IsRowSelected(int row) const {
  return selection_.IsValid() && row >= selection_.GetMinRow() && row <= selection_.GetMaxRow();
}

LRESULT TreeGridModel::Send(UINT code, int row, int column, const CString& text) {
  // Without a sink the answer is 0, which does not reject, so edits are still committed.
  if (!sink_) return 0;
  TreeGridEvent event;
  event.code = code;
  event.row = row;
  event.column = column;
  event.text = text;
  return sink_->OnTreeGridEvent(event);
}

void TreeGridModel::Click(int row, int column) {
  if (!IsValid(row, column) || !IsRowShown(row)) return;
  // An edit in another cell is finished first, so the sink hears of its end before it hears of
  // this click.
  if (edit_.ActiveElsewhere(row, column)) EndEdit();
  if (row < fixedRows_) {
    if (sink_) sink_->OnFixedRowClicked(row, column);
    Send(kTreeGridNotifyClick, row, column, Text(row, column));
    return;
  }
  Cell(row, column)->OnClick();
  const int before = selection_.GetMinRow();
  SetFocusCell(row, column);
  Redraw();
  // Only the first selected row is compared: going from row 2 to row 5 sends the selection change
  // and then the click, while another column of the same row sends the click alone.
  if (selection_.GetMinRow() != before) Send(kTreeGridNotifySelChanged, row, column, Text(row, column));
  Send(kTreeGridNotifyClick, row, column, Text(row, column));
}

// Only reports; it neither moves the focus nor starts an edit.
void TreeGridModel::DoubleClick(int row, int column) {
  if (!IsValid(row, column) || !IsRowShown(row)) return;
  Send(kTreeGridNotifyDblClick, row, column, Text(row, column));
}

void TreeGridModel::SetColumnEditable(int column, bool editable) {
  if (column >= 0 && column < columns_) columnEditable_[static_cast<std::size_t>(column)] = editable;
}

bool TreeGridModel::IsColumnEditable(int column) const {
  return column >= 0 && column < columns_ && columnEditable_[static_cast<std::size_t>(column)];
}

// Needs an editable grid and column and a shown data row. The focus moves to the cell without a
// selection notice, and the edit starts from the cell's current text.
bool TreeGridModel::BeginEdit(int row, int column) {
  if (!editable_ || row < fixedRows_ || !IsValid(row, column) || !IsColumnEditable(column) || !IsRowShown(row))
    return false;
  if (edit_.ActiveElsewhere(row, column)) EndEdit();
  SetFocusCell(row, column);
  edit_.Begin(row, column, Text(row, column));
  Redraw();
  return true;
}

bool TreeGridModel::EndEdit() {
  // The edit is stopped before the sink is asked, so it is over even when the text is then
  // rejected.
  const auto ended = edit_.Stop();
  if (!ended) return false;
  const LRESULT answer = Send(qzgrid::kGridNotifyEndEdit, ended->row, ended->column, ended->text);
  Redraw();
  // The cell is checked again because the sink may have removed rows or columns while it handled
  // the notice.
  if (answer == qzgrid::kGridRejectEdit || !IsValid(ended->row, ended->column)) return false;
  return CommitEdit(ended->row, ended->column, ended->text);
}

// Derived models override this to store the text elsewhere first; returning false from there makes
// EndEdit fail.
bool TreeGridModel::CommitEdit(int row, int column, const CString& text) { return SetText(row, column, text); }

}  // namespace qztreegrid
