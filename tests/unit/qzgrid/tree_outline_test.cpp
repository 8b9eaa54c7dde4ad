/*
 * Checks how an outline derives parents, subtrees and visible rows from a flat list of level
 * numbers, with rows counted from 1. Four of the five tests load the eight-row sample drawn below,
 * then query or change the outline and compare row numbers. The remaining test feeds short, zero
 * and null level input.
 */
#include "suite/qztreegrid/TreeOutline.h"

#include <gtest/gtest.h>

#include <vector>

namespace qztreegrid {
namespace {

// 1 title
//   2 family
//     3 type
//       4 finding
//       5 finding
//   6 family
// 7 title
//   8 finding
std::vector<BYTE> Levels() { return {1, 2, 3, 4, 4, 2, 1, 2}; }

TEST(TreeOutline, StructureFollowsTheLevels) {
  TreeOutline t;
  const auto levels = Levels();
  t.SetLevels(levels.data(), static_cast<int>(levels.size()), 8);
  EXPECT_TRUE(t.HasChildren(1));
  EXPECT_FALSE(t.HasChildren(4));
  EXPECT_FALSE(t.HasChildren(6));
  EXPECT_EQ(t.Parent(5), 3);
  EXPECT_EQ(t.Parent(6), 1);
  EXPECT_EQ(t.Parent(7), 0);
  EXPECT_EQ(t.SubtreeEnd(1), 6);
  EXPECT_EQ(t.SubtreeEnd(3), 5);
  EXPECT_EQ(t.SubtreeEnd(4), 4);
  // Row 9 lies past the eight rows and gives -1, while a childless row such as 4 ends at itself.
  EXPECT_EQ(t.SubtreeEnd(9), -1);
  EXPECT_EQ(t.VisibleRows().size(), 8u);  // everything shows at first
}

TEST(TreeOutline, CollapseHidesTheSubtreeAndExpandBringsItBack) {
  TreeOutline t;
  const auto levels = Levels();
  t.SetLevels(levels.data(), 8, 8);
  EXPECT_TRUE(t.Collapse(2));
  EXPECT_EQ(t.VisibleRows(), (std::vector<int>{1, 2, 6, 7, 8}));
  EXPECT_FALSE(t.IsVisible(4));
  // A collapsed inner node stays collapsed under a re-expanded parent.
  t.Collapse(3);
  t.Expand(2);
  EXPECT_EQ(t.VisibleRows(), (std::vector<int>{1, 2, 3, 6, 7, 8}));
  EXPECT_TRUE(t.Toggle(3));
  EXPECT_EQ(t.VisibleRows().size(), 8u);
  EXPECT_FALSE(t.Collapse(8));  // a leaf has nothing to collapse
  for (int r : t.VisibleRows()) EXPECT_TRUE(t.IsVisible(r));
}

TEST(TreeOutline, DisplayOutlineShowsDownToTheLevel) {
  TreeOutline t;
  const auto levels = Levels();
  t.SetLevels(levels.data(), 8, 8);
  t.DisplayOutline(1);
  EXPECT_EQ(t.VisibleRows(), (std::vector<int>{1, 7}));
  t.DisplayOutline(2);
  EXPECT_EQ(t.VisibleRows(), (std::vector<int>{1, 2, 6, 7, 8}));
  // Level 6 is deeper than the deepest row, which has level 4, so no row stays hidden.
  t.DisplayOutline(6);
  EXPECT_EQ(t.VisibleRows().size(), 8u);
}

TEST(TreeOutline, MissingLevelsAndZeroCountAsTopRows) {
  TreeOutline t;
  const BYTE levels[] = {0, 2};
  // With two levels for four rows, the rows past the array count as level 1, as does row 1 with
  // its 0.
  t.SetLevels(levels, 2, 4);
  EXPECT_EQ(t.Level(1), 1);
  EXPECT_EQ(t.Level(2), 2);
  EXPECT_EQ(t.Level(4), 1);
  // The row count comes from the last argument, so a null array with a count of 5 still makes two
  // rows.
  t.SetLevels(nullptr, 5, 2);
  EXPECT_EQ(t.RowCount(), 2);
  EXPECT_EQ(t.Level(2), 1);
}

TEST(TreeOutline, DeletingRowsClosesTheGap) {
  TreeOutline t;
  const auto levels = Levels();
  t.SetLevels(levels.data(), 8, 8);
  t.DeleteRows(3, 5);
  EXPECT_EQ(t.RowCount(), 5);
  EXPECT_EQ(t.Level(3), 2);  // the second family moved up
  EXPECT_EQ(t.SubtreeEnd(1), 3);
  // The end is cut to the last row: of five rows, 4 and 5 go and three remain.
  t.DeleteRows(4, 99);
  EXPECT_EQ(t.RowCount(), 3);
  t.DeleteRows(3, 2);  // an empty range changes nothing
  EXPECT_EQ(t.RowCount(), 3);
}

}  // namespace
}  // namespace qztreegrid
