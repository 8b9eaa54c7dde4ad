/*
 * Checks the length, area and volume offered for a pick of sub items, which are summed object by
 * object. Results are text with six decimals and use the same scale of 1000 drawing units to 1 as
 * the main grid. Unlike there, separate lines never combine into a region, and overlapping shapes
 * count in full.
 */
#include <gtest/gtest.h>

#include "otheritems/QzOtherItem_Common.h"
#include "tests/unit/measuring/drawing_fixture.h"

namespace {

class SubItemPick : public qztest::DrawingTest {};

TEST_F(SubItemPick, TwoLinesOfferTheirLength) {
  const SubItemPickMeasures m = MeasureSubItemPick({Line(0, 0, 1500, 0), Line(0, 0, 0, 2500)});
  EXPECT_EQ(m.length, L"4.000000");
  EXPECT_EQ(m.area, L"0.000000");
  EXPECT_EQ(m.volume, L"0.000000");
}

TEST_F(SubItemPick, AreasArePerObjectUnlikeTheMainGrid) {
  // Four lines close a rectangle for the main grid, but no single line
  // encloses anything.
  const AcDbObjectIdArray sides = RectangleLines(0, 0, 3000, 2000);
  EXPECT_EQ(MeasureSubItemPick(sides).area, L"0.000000");
  EXPECT_EQ(CalcPickedArea(sides), L"6");
  // Two overlapping squares count twice where they overlap.
  const SubItemPickMeasures squares = MeasureSubItemPick({Square(0, 0, 1000), Square(500, 0, 1000)});
  // Each square adds 1 to the area and 4 to the length, although half of each lies under the
  // other.
  EXPECT_EQ(squares.area, L"2.000000");
  EXPECT_EQ(squares.length, L"8.000000");
}

TEST_F(SubItemPick, ComponentsOfferTheirOutlineAndSolidsTheirSurfaceAndVolume) {
  const AcDbObjectId slab = Slab({{0, 0}, {2000, 0}, {2000, 1000}, {0, 1000}});
  SubItemPickMeasures m = MeasureSubItemPick({slab});
  EXPECT_EQ(m.area, L"2.000000");
  EXPECT_EQ(m.length, L"6.000000");

  m = MeasureSubItemPick({Box(1000, 2000, 500)});
  EXPECT_EQ(m.volume, L"1.000000");
  EXPECT_EQ(m.area, L"7.000000") << "2 x (1 x 2 + 1 x 0.5 + 2 x 0.5)";
  // A solid adds its surface to the area, but its edges give no length.
  EXPECT_EQ(m.length, L"0.000000");
}

TEST_F(SubItemPick, TextsAndDeadIdsAddNothing) {
  const AcDbObjectId gone = Square(0, 0, 1000);
  // Measured once while alive, so the zeros further down are due to the erasing.
  ASSERT_EQ(MeasureSubItemPick({gone}).area, L"1.000000");
  AcDbObject* obj = nullptr;
  ASSERT_EQ(acdbOpenAcDbObject(obj, gone, AcDb::kForWrite), Acad::eOk);
  obj->erase();
  // Closed at once, because the measuring opens the object again and TearDown expects nothing left
  // open.
  obj->close();
  const SubItemPickMeasures m = MeasureSubItemPick({Text(L"说明"), gone, AcDbObjectId()});
  EXPECT_EQ(m.length, L"0.000000");
  EXPECT_EQ(m.area, L"0.000000");
  EXPECT_EQ(m.volume, L"0.000000");
}

}  // namespace
