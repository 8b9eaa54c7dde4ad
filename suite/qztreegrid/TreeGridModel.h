// The window-free part of the tree grid: a table of cell objects with a
// header row, an outline over the data rows, the focused cell and the
// selection, and what clicks and edits do.
//
// Rows are grid rows: row 0 is the header, rows 1 .. RowCount()-1 the data.
// A click on a data cell lets the cell act first (a check box toggles),
// then moves the focus and the selection (telling the parent when the
// selected row changed), and only then tells the parent of the click.
#pragma once
#include <memory>
#include <vector>

#include "platform/text/cstring.h"
#include "platform/win/windef.h"
#include "suite/qzgrid/CellEdit.h"
#include "suite/qzgrid/CellID.h"
#include "suite/qzgrid/GridNotify.h"
#include "suite/qztreegrid/GridCell.h"
#include "suite/qztreegrid/TreeOutline.h"

namespace qztreegrid {

using TreeGridEvent = qzgrid::GridEvent;

class ITreeGridSink {
 public:
  virtual ~ITreeGridSink() = default;
  virtual LRESULT OnTreeGridEvent(const TreeGridEvent& event) = 0;
  // A click on a header cell, before the parent hears of the click.
  virtual void OnFixedRowClicked(int /*row*/, int /*column*/) {}
};

class TreeGridModel {
 public:
  static constexpr int kDefaultRowHeight = 20;

  TreeGridModel();
  virtual ~TreeGridModel();
  TreeGridModel(const TreeGridModel&) = delete;
  TreeGridModel& operator=(const TreeGridModel&) = delete;

  // Size; the row count includes the header row.
  void SetRowCount(int rows);
  int RowCount() const { return static_cast<int>(cells_.size()); }
  void SetColumnCount(int columns);
  int ColumnCount() const { return columns_; }
  // 0 or 1 header rows (larger values count as 1).
  void SetFixedRowCount(int rows);
  int FixedRowCount() const { return fixedRows_; }
  int DataRowCount() const { return RowCount() > fixedRows_ ? RowCount() - fixedRows_ : 0; }
  bool IsValid(int row, int column) const;

  // Cells.
  CGridCellBase* Cell(int row, int column) const;
  // Makes the cell one of another class (a CGridCellBase kind made by
  // DYNCREATE), keeping its text and looks; false for any other class.
  bool SetCellType(int row, int column, const CRuntimeClass* cellClass);
  CString Text(int row, int column) const;
  bool SetText(int row, int column, const wchar_t* text);

  // Rows.
  void DeleteRows(int first, int last);  // data rows first .. last, clipped
  bool SetRowHeight(int row, int height);
  int RowHeight(int row) const;

  // Tree over the data rows: outline row r is grid row r.
  TreeOutline& Outline() { return outline_; }
  const TreeOutline& Outline() const { return outline_; }
  void SetTreeColumn(int column) { treeColumn_ = column; }
  int TreeColumn() const { return treeColumn_; }
  bool IsRowShown(int row) const;
  std::vector<int> ShownDataRows() const;
  // Opens or closes the node of a data row (its +/- box); true when it has children.
  bool ToggleNode(int row);

  // Focus and selection.
  void SetSingleRowSelection(bool on) { singleRow_ = on; }
  bool SingleRowSelection() const { return singleRow_; }
  CCellID FocusCell() const { return focus_; }
  // Moves the focus; in single-row selection the row becomes the selection.
  void SetFocusCell(int row, int column);
  CCellRange SelectedRange() const { return selection_; }
  void ClearSelection() { selection_ = CCellRange(); }
  bool IsRowSelected(int row) const;

  // What the user does.
  void SetSink(ITreeGridSink* sink) { sink_ = sink; }
  void Click(int row, int column);
  void DoubleClick(int row, int column);

  // Editing of data cells, when the grid and the column allow it.
  void SetEditable(bool editable) { editable_ = editable; }
  bool IsEditable() const { return editable_; }
  void SetColumnEditable(int column, bool editable);
  bool IsColumnEditable(int column) const;
  bool BeginEdit(int row, int column);
  bool IsEditing() const { return edit_.Active(); }
  CCellID EditCell() const { return CCellID(edit_.Row(), edit_.Column()); }
  const CString& EditText() const { return edit_.Text(); }
  void SetEditText(const CString& text) { edit_.SetText(text); }
  // The parent sees the new text first (kGridNotifyEndEdit); unless it
  // answers 2 the text is committed. True when committed.
  bool EndEdit();
  void CancelEdit() { edit_.Cancel(); }

  void Redraw() { ++redraws_; }
  int RedrawCount() const { return redraws_; }

 protected:
  // Writes an accepted edit into the cell.
  virtual bool CommitEdit(int row, int column, const CString& text);
  LRESULT Send(UINT code, int row, int column, const CString& text);

 private:
  using Row = std::vector<std::unique_ptr<CGridCellBase>>;
  Row NewRow() const;
  void SyncOutline();

  std::vector<Row> cells_;
  std::vector<int> heights_;
  std::vector<bool> columnEditable_;
  int columns_ = 0;
  int fixedRows_ = 1;
  TreeOutline outline_;
  int treeColumn_ = 0;
  bool singleRow_ = false;
  CCellID focus_;
  CCellRange selection_;
  ITreeGridSink* sink_ = nullptr;
  bool editable_ = true;
  qzgrid::CellEdit edit_;
  int redraws_ = 0;
};

}  // namespace qztreegrid
