/*
 * Stores cells in rows of unequal length that grow on demand, and keeps the merged areas free of
 * overlap. Writers reach cells through At, which creates them; Find and ForEachTouched only read
 * what exists. Grow widens a box to whole merged areas, and both ForEachCell and Merge depend on
 * it.
 */
#include "suite/qzshared/excel/ExcelSheetModel.h"

#include <algorithm>

namespace qzsuite::excel {

// row and col must be at least 1. Filler cells before the target are created too, and a later call
// that widens the same row can invalidate the returned reference.
Cell& ExcelSheetModel::At(int row, int col) {
  if (static_cast<int>(rows_.size()) < row) rows_.resize(static_cast<std::size_t>(row));
  auto& cells = rows_[static_cast<std::size_t>(row - 1)];
  if (static_cast<int>(cells.size()) < col) cells.resize(static_cast<std::size_t>(col));
  lastCol_ = std::max(lastCol_, col);
  return cells[static_cast<std::size_t>(col - 1)];
}

const Cell* ExcelSheetModel::Find(int row, int col) const {
  if (row < 1 || col < 1 || row > static_cast<int>(rows_.size())) return nullptr;
  const auto& cells = rows_[static_cast<std::size_t>(row - 1)];
  return col <= static_cast<int>(cells.size()) ? &cells[static_cast<std::size_t>(col - 1)] : nullptr;
}

CellBox ExcelSheetModel::Grow(const CellBox& box) const {
  CellBox grown = box;
  bool changed = true;
  // Repeats until stable, since growing may reach an area already passed over: with B2:C3 listed
  // before A1:B1, the box A1:A2 grows to A1:B2 in the first pass and to A1:C3 in the second.
  while (changed) {
    changed = false;
    for (const CellBox& m : merges_) {
      if (!m.Intersects(grown)) continue;
      const CellBox next{std::min(grown.row1, m.row1), std::min(grown.col1, m.col1), std::max(grown.row2, m.row2),
                         std::max(grown.col2, m.col2)};
      if (!(next == grown)) {
        grown = next;
        changed = true;
      }
    }
  }
  return grown;
}

void ExcelSheetModel::ForEachCell(const CellBox& box, const std::function<void(Cell&)>& fn) {
  const CellBox b = merges_.empty() ? box : Grow(box);
  for (int r = b.row1; r <= b.row2; ++r)
    for (int c = b.col1; c <= b.col2; ++c) fn(At(r, c));
}

void ExcelSheetModel::ForEachTouched(const std::function<void(int, int, const Cell&)>& fn) const {
  for (std::size_t r = 0; r < rows_.size(); ++r)
    for (std::size_t c = 0; c < rows_[r].size(); ++c) fn(static_cast<int>(r + 1), static_cast<int>(c + 1), rows_[r][c]);
}

void ExcelSheetModel::Merge(const CellBox& box) {
  const CellBox grown = Grow(box);
  // Areas inside the new one become part of it.
  merges_.erase(std::remove_if(merges_.begin(), merges_.end(), [&](const CellBox& m) { return m.Intersects(grown); }),
                merges_.end());
  // A single cell is not stored as a merged area.
  if (grown.row1 != grown.row2 || grown.col1 != grown.col2) merges_.push_back(grown);
}

const CellBox* ExcelSheetModel::MergeAt(int row, int col) const {
  for (const CellBox& m : merges_)
    if (m.Contains(row, col)) return &m;
  return nullptr;
}

}  // namespace qzsuite::excel
