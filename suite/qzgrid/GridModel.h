// The window-free part of the virtual grid: columns, cursor, editing state
// and the notifications it raises. The rows come from a cell source; the
// notifications go to a sink (the grid window forwards them to its parent).
//
// Rows count from 0 below the fixed header row; columns from 0. The cursor
// may point past the rows (callers place it before rows exist); a rebind
// pulls it back onto the last row.
#pragma once
#include "platform/text/cstring.h"
#include "platform/win/windef.h"
#include "suite/qzgrid/CellEdit.h"
#include "suite/qzgrid/GridLayout.h"
#include "suite/qzgrid/GridNotify.h"

namespace qzgrid {

// Where the grid's rows come from.
class IGridCellSource {
 public:
  virtual ~IGridCellSource() = default;
  virtual int RowCount() const = 0;
  virtual CString CellText(int row, const GridColumnLayout& column) const = 0;
  // Writes an accepted edit; false when the source refuses it.
  virtual bool WriteCell(int row, const GridColumnLayout& column, const CString& text) = 0;
};

// Receives the grid's notifications; returns the parent's answer.
class IGridEventSink {
 public:
  virtual ~IGridEventSink() = default;
  virtual LRESULT OnGridEvent(const GridEvent& event) = 0;
};

enum class EditTrigger { Click, Key, DoubleClick };

class GridModel {
 public:
  // Layout.
  void SetLayout(GridLayout layout);
  const GridLayout& Layout() const { return layout_; }
  int ColumnCount() const { return static_cast<int>(layout_.columns.size()); }
  const GridColumnLayout* Column(int column) const;
  // The first column whose caption is exactly `caption`; -1 when none.
  int FindColumn(const wchar_t* caption) const;

  // Rows.
  void SetSource(IGridCellSource* source) { source_ = source; }
  void SetSink(IGridEventSink* sink) { sink_ = sink; }
  int RowCount() const { return source_ ? source_->RowCount() : 0; }
  bool IsValidCell(int row, int column) const;
  CString CellText(int row, int column) const;  // "" outside the cells
  // After the rows changed or were replaced: cancels an edit, pulls the
  // cursor back into the rows and repaints.
  void Rebind();

  // Header rows shown above the data: 0 or 1 (larger values show one).
  void SetFixedRowCount(int count) { fixedRows_ = count < 0 ? 0 : (count > 1 ? 1 : count); }
  int FixedRowCount() const { return fixedRows_; }

  // Who may edit: the grid as a whole, and each column.
  void SetEditable(bool editable) { editable_ = editable; }
  bool IsEditable() const { return editable_; }
  void SetColumnEditable(int column, bool editable);
  bool IsColumnEditable(int column) const;
  bool IsCellEditable(int row, int column) const;
  // Input mode: a click on an editable cell starts editing at once
  // (otherwise a click on the focused cell does).
  void SetInputMode(bool on) { inputMode_ = on; }
  bool InputMode() const { return inputMode_; }

  // Cursor (the focused cell); -1 for none.
  int CurrentRow() const { return row_; }
  int CurrentColumn() const { return column_; }
  void SetCursor(int row, int column);
  bool IsFocusCell(int row, int column) const { return row >= 0 && row == row_ && column == column_; }

  // Editing. BeginEdit places the cursor on the cell, tells the parent the
  // cell is entered (with its current text) and starts editing when the
  // cell is editable after that.
  bool BeginEdit(int row, int column, EditTrigger trigger);
  bool IsEditing() const { return edit_.Active(); }
  int EditRow() const { return edit_.Row(); }
  int EditColumn() const { return edit_.Column(); }
  const CString& EditText() const { return edit_.Text(); }
  void SetEditText(const CString& text) { edit_.SetText(text); }
  // Ends the edit: the parent sees the new text first; unless it rejects
  // the edit the text is written into the source. True when written.
  bool EndEdit();
  void CancelEdit() { edit_.Cancel(); }

  // What a click on a cell does in the base grid: an edit elsewhere ends,
  // the cursor moves, and editing starts in input mode or when the cell
  // already had the focus.
  void Click(int row, int column);
  void DoubleClick(int row, int column);
  // Presses the button of a cell whose column has one; true when sent.
  bool PressButton(int row, int column);

  // Keys: arrows move, Enter ends, Escape cancels, F2 and a typed
  // character start editing. True when the key was used.
  bool KeyDown(UINT virtualKey);
  bool Char(wchar_t ch);

  // Every repaint request, the grid's own and the callers'.
  void Redraw() { ++redraws_; }
  int RedrawCount() const { return redraws_; }

 private:
  LRESULT Send(UINT code, int row, int column, const CString& text);
  void MoveCursor(int dRow, int dColumn);

  GridLayout layout_;
  IGridCellSource* source_ = nullptr;
  IGridEventSink* sink_ = nullptr;
  int fixedRows_ = 1;
  bool editable_ = true;
  bool inputMode_ = false;
  int row_ = -1;
  int column_ = -1;
  CellEdit edit_;
  int redraws_ = 0;
};

}  // namespace qzgrid
