/*
 * Keeps the grid's columns, cursor and single running edit, and turns clicks and keys into changes
 * of them. Cell text is read from and written to the source, while the sink hears when a cell is
 * entered, its edit ends or its button is pressed. Starting an edit goes through BeginEdit, and
 * finishing one goes through EndEdit, which stores the text unless the sink rejects it. A sink's
 * handler may change rows, columns or cursor before Send returns, so both check the cell again
 * afterwards.
 */
#include "suite/qzgrid/GridModel.h"

#include "suite/qzgrid/GridNotify.h"

namespace qzgrid {
namespace {

// Virtual-key codes of the keys the grid answers.
constexpr UINT kKeyTab = 0x09;
constexpr UINT kKeyReturn = 0x0D;
constexpr UINT kKeyEscape = 0x1B;
constexpr UINT kKeyLeft = 0x25;
constexpr UINT kKeyUp = 0x26;
constexpr UINT kKeyRight = 0x27;
constexpr UINT kKeyDown = 0x28;
constexpr UINT kKeyF2 = 0x71;

UINT EnterCode(EditTrigger trigger) {
  switch (trigger) {
    case EditTrigger::Key: return kGridNotifyCellEnterByKey;
    case EditTrigger::DoubleClick: return kGridNotifyCellEnterByDblClick;
    case EditTrigger::Click: break;
  }
  return kGridNotifyCellEnter;
}

}  // namespace

void GridModel::SetLayout(GridLayout layout) {
  // The edit holds a column number of the old layout, so it is dropped, without an event or a
  // write, before the columns change.
  edit_.Cancel();
  layout_ = std::move(layout);
  if (column_ >= ColumnCount()) column_ = ColumnCount() - 1;
  Redraw();
}

const GridColumnLayout* GridModel::Column(int column) const {
  if (column < 0 || column >= ColumnCount()) return nullptr;
  return &layout_.columns[static_cast<std::size_t>(column)];
}

int GridModel::FindColumn(const wchar_t* caption) const {
  if (!caption) return -1;
  for (int c = 0; c < ColumnCount(); ++c) {
    if (layout_.columns[static_cast<std::size_t>(c)].caption == caption) return c;
  }
  return -1;
}

bool GridModel::IsValidCell(int row, int column) const {
  return row >= 0 && row < RowCount() && column >= 0 && column < ColumnCount();
}

CString GridModel::CellText(int row, int column) const {
  if (!IsValidCell(row, column)) return CString();
  return source_->CellText(row, *Column(column));
}

// Drops the edit unwritten, as its row number may now stand for another record, and pulls the
// cursor back inside: row 9 of a set now 4 rows long becomes 3, and with no rows -1.
void GridModel::Rebind() {
  edit_.Cancel();
  const int rows = RowCount();
  if (row_ >= rows) row_ = rows - 1;
  if (column_ >= ColumnCount()) column_ = ColumnCount() - 1;
  Redraw();
}

void GridModel::SetColumnEditable(int column, bool editable) {
  if (column < 0 || column >= ColumnCount()) return;
  layout_.columns[static_cast<std::size_t>(column)].editable = editable;
}

bool GridModel::IsColumnEditable(int column) const {
  const GridColumnLayout* c = Column(column);
  return c && c->editable;
}

bool GridModel::IsCellEditable(int row, int column) const {
  return editable_ && IsValidCell(row, column) && IsColumnEditable(column);
}

// Anything below -1 becomes -1, meaning no cell. There is no upper bound here, and neither an
// event nor a repaint follows; callers that need one do it themselves.
void GridModel::SetCursor(int row, int column) {
  row_ = row < -1 ? -1 : row;
  column_ = column < -1 ? -1 : column;
}

LRESULT GridModel::Send(UINT code, int row, int column, const CString& text) {
  if (!sink_) return 0;
  GridEvent event;
  event.code = code;
  event.row = row;
  event.column = column;
  event.text = text;
  return sink_->OnGridEvent(event);
}

bool GridModel::BeginEdit(int row, int column, EditTrigger trigger) {
  // The column's own permission is not tested yet, so the parent also hears of entry into a
  // read-only column and can still unlock it.
  if (!editable_ || !IsValidCell(row, column)) return false;
  if (edit_.ActiveElsewhere(row, column)) EndEdit();
  // Entering the cell already being edited succeeds without a second event and keeps the text
  // typed so far.
  if (edit_.Active()) return true;
  SetCursor(row, column);
  Send(EnterCode(trigger), row, column, CellText(row, column));
  // The parent may have changed the rows, the column's permission or the
  // cursor while it handled the notification.
  if (!IsCellEditable(row, column)) return false;
  // The text is read afresh, because the handler may have changed the cell.
  edit_.Begin(row, column, CellText(row, column));
  Redraw();
  return true;
}

// True only when the text was written: no running edit, a rejection, a cell that is gone or a
// failed write all give false.
bool GridModel::EndEdit() {
  const auto ended = edit_.Stop();
  if (!ended) return false;
  const LRESULT answer = Send(kGridNotifyEndEdit, ended->row, ended->column, ended->text);
  Redraw();
  if (answer == kGridRejectEdit) return false;
  if (!IsValidCell(ended->row, ended->column)) return false;
  return source_->WriteCell(ended->row, *Column(ended->column), ended->text);
}

void GridModel::Click(int row, int column) {
  if (!IsValidCell(row, column)) {
    EndEdit();
    return;
  }
  // Taken before SetCursor, which would make it true every time. Outside input mode the first
  // click thus only moves the cursor and a second one on the same cell starts editing.
  const bool wasFocused = IsFocusCell(row, column);
  if (edit_.ActiveElsewhere(row, column)) EndEdit();
  SetCursor(row, column);
  Redraw();
  if (!edit_.Active() && (inputMode_ || wasFocused)) BeginEdit(row, column, EditTrigger::Click);
}

void GridModel::DoubleClick(int row, int column) {
  if (!IsValidCell(row, column)) return;
  BeginEdit(row, column, EditTrigger::DoubleClick);
}

// Works in read-only columns too, and returns true once the event is sent, whatever the parent
// answers.
bool GridModel::PressButton(int row, int column) {
  const GridColumnLayout* c = Column(column);
  if (!c || !c->hasButton || !IsValidCell(row, column)) return false;
  SetCursor(row, column);
  Send(kGridNotifyCellButton, row, column, CellText(row, column));
  return true;
}

void GridModel::MoveCursor(int dRow, int dColumn) {
  const int rows = RowCount();
  const int columns = ColumnCount();
  if (rows == 0 || columns == 0) return;
  // An unset cursor lands on 0 whatever the direction; otherwise the step is clamped, so row 4 of
  // 5 plus 1 stays at 4. A running edit ends even when the cursor stays put.
  int r = row_ < 0 ? 0 : row_ + dRow;
  int c = column_ < 0 ? 0 : column_ + dColumn;
  r = r < 0 ? 0 : (r >= rows ? rows - 1 : r);
  c = c < 0 ? 0 : (c >= columns ? columns - 1 : c);
  EndEdit();
  SetCursor(r, c);
  Redraw();
}

// True means the key is used up. Return and Escape are declined while no edit runs, which leaves
// them to the caller.
bool GridModel::KeyDown(UINT virtualKey) {
  switch (virtualKey) {
    case kKeyReturn:
      if (!edit_.Active()) return false;
      EndEdit();
      return true;
    case kKeyTab:
      // MoveCursor leaves early when there are no rows or columns, so the edit is ended here
      // first.
      if (edit_.Active()) EndEdit();
      MoveCursor(0, 1);
      return true;
    case kKeyEscape:
      if (!edit_.Active()) return false;
      CancelEdit();
      Redraw();
      return true;
    case kKeyF2:
      return !edit_.Active() && BeginEdit(row_, column_, EditTrigger::Key);
    case kKeyLeft: MoveCursor(0, -1); return true;
    case kKeyRight: MoveCursor(0, 1); return true;
    case kKeyUp: MoveCursor(-1, 0); return true;
    case kKeyDown: MoveCursor(1, 0); return true;
    default: return false;
  }
}

bool GridModel::Char(wchar_t ch) {
  // Control characters such as Backspace (0x08) lie below the space and neither start an edit nor
  // enter its text.
  if (ch < L' ') return false;
  if (!edit_.Active()) {
    if (!BeginEdit(row_, column_, EditTrigger::Key)) return false;
    edit_.SetText(CString());  // a typed character replaces the cell's text
  }
  edit_.SetText(edit_.Text() + ch);
  return true;
}

}  // namespace qzgrid
