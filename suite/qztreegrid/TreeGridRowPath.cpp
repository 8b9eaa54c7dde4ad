/*
 * Walks the path by narrowing a range of rows: each matched part makes its subtree the range for
 * the next part, one level deeper.
 */
#include "suite/qztreegrid/TreeGridRowPath.h"

#include <vector>

#include "platform/mfc/control_util.h"
#include "suite/qzgrid/GridUiArgs.h"
#include "suite/qztreegrid/TreeGridModel.h"

namespace qztreegrid {

std::optional<int> FindTreeGridRow(const TreeGridModel& model, const std::wstring& arg) {
  if (auto number = qzgrid::ParseUiNumber(arg)) return number;
  const TreeOutline& outline = model.Outline();
  const int column = model.TreeColumn();
  int first = model.FixedRowCount() > 0 ? model.FixedRowCount() : 1;
  int last = model.RowCount() - 1;
  int level = 1;
  int found = -1;
  for (const std::wstring& part : qzplat::wm::SplitItemPath(arg)) {
    std::vector<int> rows;
    std::vector<std::wstring> texts;
    for (int r = first; r <= last; ++r) {
      // Rows outside the outline have level 0, which never equals the wanted level, so they drop
      // out.
      if (outline.Level(r) != level) continue;
      rows.push_back(r);
      texts.emplace_back(static_cast<const wchar_t*>(model.Text(r, column)));
    }
    const int index = qzplat::wm::FindByIndexOrText(texts, part);
    if (index < 0) return std::nullopt;
    found = rows[static_cast<std::size_t>(index)];
    // With levels 1, 2, 2, 1, a match on row 1 leaves rows 2 to 3 for the next part.
    first = found + 1;
    last = outline.SubtreeEnd(found);
    ++level;
  }
  if (found < 0) return std::nullopt;
  return found;
}

}  // namespace qztreegrid
