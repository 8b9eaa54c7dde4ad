/*
 * Derives the whole tree from a flat list of levels and expanded flags, with no parent or child
 * links. Children, parents and subtree ends are found by comparing the levels of nearby rows. Each
 * change calls Changed(), which drops the visibility cache; IsVisible rebuilds it from VisibleRows
 * when next asked.
 */
#include "suite/qztreegrid/TreeOutline.h"

#include <algorithm>
#include <climits>

namespace qztreegrid {

void TreeOutline::SetLevels(const BYTE* levels, int count, int rowCount) {
  Clear();
  if (rowCount < 0) rowCount = 0;
  levels_.assign(static_cast<std::size_t>(rowCount), 1);
  expanded_.assign(static_cast<std::size_t>(rowCount), true);
  // A null levels pointer copies nothing, so all rows stay at level 1.
  const int n = levels ? std::min(count, rowCount) : 0;
  for (int i = 0; i < n; ++i) levels_[static_cast<std::size_t>(i)] = levels[i] == 0 ? 1 : levels[i];
  Changed();
}

void TreeOutline::Resize(int rowCount) {
  if (rowCount < 0) rowCount = 0;
  levels_.resize(static_cast<std::size_t>(rowCount), 1);
  expanded_.resize(static_cast<std::size_t>(rowCount), true);
  Changed();
}

// Rows count from 1 but the vectors from 0, hence row - 1.
int TreeOutline::Level(int row) const { return Valid(row) ? levels_[static_cast<std::size_t>(row - 1)] : 0; }

bool TreeOutline::HasChildren(int row) const { return Valid(row) && Valid(row + 1) && Level(row + 1) > Level(row); }

int TreeOutline::Parent(int row) const {
  if (!Valid(row)) return 0;
  for (int r = row - 1; r >= 1; --r) {
    if (Level(r) < Level(row)) return r;
  }
  return 0;
}

int TreeOutline::SubtreeEnd(int row) const {
  if (!Valid(row)) return -1;
  int end = row;
  while (Valid(end + 1) && Level(end + 1) > Level(row)) ++end;
  return end;
}

bool TreeOutline::IsExpanded(int row) const { return Valid(row) && expanded_[static_cast<std::size_t>(row - 1)]; }

bool TreeOutline::Expand(int row) {
  if (!HasChildren(row)) return false;
  expanded_[static_cast<std::size_t>(row - 1)] = true;
  Changed();
  return true;
}

bool TreeOutline::Collapse(int row) {
  if (!HasChildren(row)) return false;
  expanded_[static_cast<std::size_t>(row - 1)] = false;
  Changed();
  return true;
}

// A childless row answers false either way, its flag untouched.
bool TreeOutline::Toggle(int row) { return IsExpanded(row) ? Collapse(row) : Expand(row); }

void TreeOutline::DisplayOutline(int level) {
  // For level 2, level-1 rows open and level-2 rows close, so levels 1 and 2 show.
  for (std::size_t i = 0; i < levels_.size(); ++i) expanded_[i] = levels_[i] < level;
  Changed();
}

bool TreeOutline::IsVisible(int row) const {
  if (!Valid(row)) return false;
  if (!visibleKnown_) {
    visible_.assign(levels_.size(), false);
    for (int r : VisibleRows()) visible_[static_cast<std::size_t>(r - 1)] = true;
    visibleKnown_ = true;
  }
  return visible_[static_cast<std::size_t>(row - 1)];
}

std::vector<int> TreeOutline::VisibleRows() const {
  std::vector<int> rows;
  int hiddenBelow = INT_MAX;  // rows deeper than this lie in a collapsed subtree
  for (int r = 1; r <= RowCount(); ++r) {
    // With levels 1, 2, 3, 2 and row 2 collapsed, row 3 is skipped; row 4, back at level 2, ends
    // the hiding and shows.
    if (Level(r) <= hiddenBelow) hiddenBelow = INT_MAX;
    if (hiddenBelow != INT_MAX) continue;
    rows.push_back(r);
    if (HasChildren(r) && !IsExpanded(r)) hiddenBelow = Level(r);
  }
  return rows;
}

void TreeOutline::DeleteRows(int first, int last) {
  first = std::max(first, 1);
  last = std::min(last, RowCount());
  if (first > last) return;
  // Rows below move up with their levels unchanged, so a deleted row's children can fall under the
  // row before it.
  levels_.erase(levels_.begin() + (first - 1), levels_.begin() + last);
  expanded_.erase(expanded_.begin() + (first - 1), expanded_.begin() + last);
  Changed();
}

}  // namespace qztreegrid
