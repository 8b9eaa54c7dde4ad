// The main grid's multi-row selection: grid rows (from 0) held once each in
// ascending order, and the Shift and Ctrl flags that steer a click.
#pragma once
#include "platform/collections/afxtempl.h"

namespace otheritems {

class MainGridSelection {
 public:
  static constexpr int kVkShift = 16;
  static constexpr int kVkControl = 17;

  // Shift (16) and Ctrl (17) follow the key; other keys change nothing. Returns 1.
  int SetKeyState(int vk, int down);
  bool ShiftDown() const { return shift_; }
  bool CtrlDown() const { return ctrl_; }

  // Empties the selection and lets go of both keys.
  void ClearSelection();
  // Ctrl-click: adds or removes the row.
  void ToggleSelection(int row);
  // Shift-click: from the clicked row to the far end of the selection.
  void SelectRange(int row);
  // A click on grid row `row` of a table of rowCount rows; false (nothing
  // changed) on an empty table, when the click must not reach the grid either.
  bool CellClick(int row, int rowCount);

  const CUIntArray& SelectedRows() const { return rows_; }
  int Count() const { return rows_.GetSize(); }
  bool IsEmpty() const { return rows_.IsEmpty(); }
  bool IsSelected(int row) const;

 private:
  CUIntArray rows_;
  bool shift_ = false;
  bool ctrl_ = false;
};

}  // namespace otheritems
