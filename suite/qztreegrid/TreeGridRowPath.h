// A data row of a tree grid as a user action names it: a row number (from
// 1), or the path of the tree column's texts from a top row, joined by "/"
// ("重复构件/2 层/柱"; "\/" is a slash inside a text, "#2" the third row of
// its level under the row before, blanks at both ends of a text ignored;
// the first row with the text counts). A path names the same row however
// many rows come before it, so scripts keep their meaning when rows are
// added.
#pragma once
#include <optional>
#include <string>

namespace qztreegrid {

class TreeGridModel;

// The row, or nothing when no row is there.
std::optional<int> FindTreeGridRow(const TreeGridModel& model, const std::wstring& arg);

}  // namespace qztreegrid
