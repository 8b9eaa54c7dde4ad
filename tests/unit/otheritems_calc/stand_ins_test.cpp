// The suite's model queries on small drawings with known answers.
#include "platform/acad/db/line.h"
#include "suite/qzmiscmodel/CModelScatterExport.h"
#include "suite/qzprojdata/CCalUnitManager.h"
#include "suite/qzwallmodel/WallExport.h"
#include "tests/unit/otheritems_calc/calc_fixture.h"

namespace calc_test {
namespace {

// Coordinates and thicknesses are in millimetres. The CModelScatterExport areas come back in
// square metres, while CGeArea::GetArea and the outline length stay in drawing units.
class StandIns : public CalcTest {
 protected:
  // Outer walls on a 10000 x 6000 centre-line rectangle, 300 thick, split
  // by a 200 inner wall at x = 5000 (two T joints).
  void Box() {
    // The outer walls run head to tail, so the loop closes. Half of the 300 lies on either side of
    // the centre line, which puts the outer faces at 10300 x 6300.
    Wall(1, 302, 0, 0, 10000, 0, 300);
    Wall(2, 302, 10000, 0, 10000, 6000, 300);
    Wall(3, 304, 10000, 6000, 0, 6000, 300);
    Wall(4, 304, 0, 6000, 0, 0, 300);
    Wall(5, 303, 5000, 0, 5000, 6000, 200);
  }
};

TEST_F(StandIns, BuildingAreaIsInsideTheOuterFaces) {
  Box();
  double area = 0;
  CModelScatterExport::GetJZMJ(area);
  EXPECT_NEAR(area, 10.3 * 6.3, 1e-9);
}

TEST_F(StandIns, CornersOfDifferentThicknessesAreClosedToBothFaces) {
  Wall(1, 302, 0, 0, 10000, 0, 300);
  Wall(2, 304, 10000, 0, 10000, 6000, 240);
  Wall(3, 302, 10000, 6000, 0, 6000, 300);
  Wall(4, 304, 0, 6000, 0, 0, 240);
  double area = 0;
  CModelScatterExport::GetJZMJ(area);
  // The 300 walls run along x and add to the depth, 6000 + 300; the 240 walls run along y and add
  // to the width, 10000 + 240.
  EXPECT_NEAR(area, 10.24 * 6.3, 1e-9);
}

TEST_F(StandIns, SiteLevellingGrowsTheOutlineWithSquareCorners) {
  Box();
  double area = 0;
  CModelScatterExport::GetPZCDMJ(area);
  // With no distance given, each side moves out by 2 m: 10.3 + 4 = 14.3 and 6.3 + 4 = 10.3.
  // Rounded corners would give less.
  EXPECT_NEAR(area, 14.3 * 10.3, 1e-6);
  CModelScatterExport::GetPZCDMJ(1500.0, area);
  EXPECT_NEAR(area, 13.3 * 9.3, 1e-6);
  CModelScatterExport::GetPZCDMJ(0.0, area);
  EXPECT_NEAR(area, 10.3 * 6.3, 1e-9);
}

TEST_F(StandIns, AnEmptyFloorHasNoAreas) {
  // Starting from -1 shows that the call writes 0 itself instead of leaving the argument alone.
  double area = -1;
  CModelScatterExport::GetJZMJ(area);
  EXPECT_EQ(area, 0.0);
  CModelScatterExport::GetPZCDMJ(area);
  EXPECT_EQ(area, 0.0);
  CArray<CGeArea> rooms;
  EXPECT_EQ(WallExport::GetNBXArea(rooms), 0);
  AcDbObjectIdArray ids;
  EXPECT_EQ(WallExport::GetWQWBX(ids), 0);
  EXPECT_EQ(ids.length(), 0);
}

TEST_F(StandIns, RoomsAreBoundedByWallSides) {
  Box();
  CArray<CGeArea> rooms;
  ASSERT_EQ(WallExport::GetNBXArea(rooms), 2);
  double total = 0;
  for (int i = 0; i < rooms.GetSize(); ++i) {
    // Clear width is 5000 - 150 - 100 = 4750, between an outer and the inner wall; clear depth is
    // 6000 - 300 = 5700.
    EXPECT_NEAR(rooms[i].GetArea(), 4750.0 * 5700.0, 1e-3);
    total += rooms[i].GetArea();
  }
  EXPECT_NEAR(total, 2 * 4750.0 * 5700.0, 1e-3);
}

TEST_F(StandIns, OuterOutlineComesAsNewLines) {
  Box();
  // Taken after Box, so the walls do not count towards the four new lines.
  const int before = LiveEntities();
  AcDbObjectIdArray ids;
  EXPECT_NE(WallExport::GetWQWBX(ids), 0);
  ASSERT_EQ(ids.length(), 4);
  EXPECT_EQ(LiveEntities(), before + 4);
  double length = 0;
  for (const AcDbObjectId& id : ids) {
    AcDbLine* line = nullptr;
    ASSERT_EQ(acdbOpenObject(line, id, AcDb::kForRead), Acad::eOk);
    length += line->startPoint().distanceTo(line->endPoint());
    line->close();
  }
  EXPECT_NEAR(length, 2 * (10300.0 + 6300.0), 1e-6);
}

TEST_F(StandIns, BalconiesCountHalfTheirPlan) {
  Area(new CQzAcYangTai(), 9, 901, {{0, 0}, {3600, 0}, {3600, 1500}, {0, 1500}});
  double area = 0;
  CModelScatterExport::GetCTMJ(area);
  // 3.6 x 1.5 = 5.4, and half of that is 2.7.
  EXPECT_NEAR(area, 2.7, 1e-9);
}

TEST_F(StandIns, InfillGirthIsTheElevationFace) {
  const AcDbObjectId tcq = Wall(1, 306, 0, 0, 3000, 0, 200, 0, 2800);
  const AcDbObjectId wall = Wall(2, 303, 0, 0, 3000, 0, 200);
  EXPECT_DOUBLE_EQ(WallExport::GetTcqGirth(tcq), 2 * (3000.0 + 2800.0));
  // A wall of type 303 yields 0, not its own girth.
  EXPECT_EQ(WallExport::GetTcqGirth(wall), 0.0);
}

TEST(CalUnit, RevertQuantity) {
  // A number leading the unit multiplies the quantity, so 1.5 of "10m3" is 15; a unit without one
  // counts as 1, and text that is no number gives 0.
  struct Case {
    const wchar_t* quantity;
    const wchar_t* unit;
    double value;
  } cases[] = {{L"2.5", L"m3", 2.5}, {L"1.5", L"10m3", 15}, {L"3", L"100m2", 300}, {L"abc", L"m3", 0},
               {L"", L"m3", 0},      {L"-1.25", L"", -1.25}};
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(CCalUnitManager::Instance()->RevertQuantity(c.quantity, c.unit), c.value)
        << CString(c.quantity).ToUtf8() << " " << CString(c.unit).ToUtf8();
}

}  // namespace
}  // namespace calc_test
