// The outline of a tree grid's rows: each data row has a level (1 for the
// top), a row's children are the rows below it with a greater level, and a
// collapsed row hides its subtree. Window-free.
//
// Rows are numbered as in the grid: 1 .. count (row 0 is the header and has
// no level). A new outline shows every row.
#pragma once
#include <vector>

#include "platform/win/windef.h"

namespace qztreegrid {

class TreeOutline {
 public:
  // Levels of rows 1 .. count; a level of 0 counts as 1. Rows beyond the
  // given levels (when rowCount > count) get level 1. Every row expanded.
  void SetLevels(const BYTE* levels, int count, int rowCount);
  void Clear() {
    levels_.clear();
    expanded_.clear();
    Changed();
  }
  // Keeps the levels of the first rows; new rows get level 1, expanded.
  void Resize(int rowCount);
  int RowCount() const { return static_cast<int>(levels_.size()); }

  int Level(int row) const;  // 0 outside the rows
  bool HasChildren(int row) const;
  int Parent(int row) const;  // 0 for a top row or outside
  // The last row of the row's subtree (the row itself without children); -1 outside.
  int SubtreeEnd(int row) const;

  bool IsExpanded(int row) const;
  bool Expand(int row);
  bool Collapse(int row);
  bool Toggle(int row);
  // Shows the rows down to `level`: rows above it expanded, the rest collapsed.
  void DisplayOutline(int level);

  bool IsVisible(int row) const;
  std::vector<int> VisibleRows() const;

  // Removes rows first .. last (clipped to the rows).
  void DeleteRows(int first, int last);

 private:
  bool Valid(int row) const { return row >= 1 && row <= RowCount(); }
  void Changed() { visibleKnown_ = false; }
  std::vector<int> levels_;
  std::vector<bool> expanded_;
  // Which rows show, worked out once per change (a grid asks for every row).
  mutable std::vector<bool> visible_;
  mutable bool visibleKnown_ = false;
};

}  // namespace qztreegrid
