/*
 * Keeps the selected grid rows and turns a click into a toggle, a range or a single row, depending
 * on the key flags set beforehand through SetKeyState. Ctrl wins when both flags are set. Each
 * change keeps the rows ascending and free of duplicates, which the lookup and the range rely on.
 */
#include "otheritems/MainGridSelection.h"

#include <algorithm>

namespace otheritems {

int MainGridSelection::SetKeyState(int vk, int down) {
  if (vk == kVkShift) shift_ = down != 0;
  else if (vk == kVkControl) ctrl_ = down != 0;
  return 1;
}

void MainGridSelection::ClearSelection() {
  rows_.RemoveAll();
  shift_ = false;
  ctrl_ = false;
}

bool MainGridSelection::IsSelected(int row) const {
  if (row < 0) return false;
  // The binary search works only on ascending rows.
  const UINT* begin = rows_.GetData();
  return std::binary_search(begin, begin + rows_.GetSize(), static_cast<UINT>(row));
}

void MainGridSelection::ToggleSelection(int row) {
  if (row < 0) return;
  const UINT r = static_cast<UINT>(row);
  for (int i = 0; i < rows_.GetSize(); ++i) {
    if (rows_[i] == r) {
      rows_.RemoveAt(i);
      return;
    }
  }
  // Kept ascending: the new row goes to its place.
  int at = 0;
  while (at < rows_.GetSize() && rows_[at] < r) ++at;
  rows_.InsertAt(at, r);
}

void MainGridSelection::SelectRange(int row) {
  if (row < 0) return;
  if (rows_.IsEmpty()) {
    rows_.Add(static_cast<UINT>(row));
    return;
  }
  // Both ends are read before ClearSelection empties the list. With rows 3, 5 and 8 selected, a
  // click on 6 gives 3 to 6, and a click on 1 gives 1 to 8.
  const int lo = static_cast<int>(rows_[0]);
  const int hi = static_cast<int>(rows_[rows_.GetUpperBound()]);
  ClearSelection();
  const int from = row <= lo ? row : lo;
  const int to = row <= lo ? hi : row;
  for (int r = from; r <= to; ++r) rows_.Add(static_cast<UINT>(r));
}

bool MainGridSelection::CellClick(int row, int rowCount) {
  if (rowCount <= 0) return false;
  if (ctrl_) {
    ToggleSelection(row);
  } else if (shift_) {
    SelectRange(row);
  } else {
    ClearSelection();
    if (row >= 0) rows_.Add(static_cast<UINT>(row));
  }
  return true;
}

}  // namespace otheritems
