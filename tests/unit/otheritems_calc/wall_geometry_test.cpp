// How walls meet, and the net edge length that follows from it.
#include "otheritems/calc/EditOther_WallGJInfo.h"
#include "otheritems/calc/WallNetEdgeLength.h"
#include "tests/unit/otheritems_calc/calc_fixture.h"

namespace calc_test {
namespace {

struct W {
  int type;
  double x0, y0, x1, y1, t;
};

struct JoinCase {
  const char* what;
  std::vector<W> walls;
  int join;          // join type of wall 0 with wall 1
  double net;        // net edge length of all walls, mm
};

class WallJoins : public CalcTest, public ::testing::WithParamInterface<JoinCase> {};

TEST_P(WallJoins, JoinAndNetEdgeLength) {
  const JoinCase& c = GetParam();
  AcDbObjectIdArray ids;
  int comId = 1;
  for (const W& w : c.walls) ids.append(Wall(comId++, w.type, w.x0, w.y0, w.x1, w.y1, w.t));
  if (ids.length() >= 2) {
    CEditOther_WallGJInfo a, b;
    ASSERT_EQ(a.InitByObjId(ids[0]), 1);
    ASSERT_EQ(b.InitByObjId(ids[1]), 1);
    EXPECT_EQ(a.GetJoinType(b), c.join) << c.what;
  }
  double indexed = -1, allPairs = -1;
  EXPECT_EQ(otheritems::GetWallNetEdgeLength(ids, ids, indexed), 1);
  EXPECT_EQ(otheritems::GetWallNetEdgeLengthAllPairs(ids, ids, allPairs), 1);
  EXPECT_NEAR(indexed, c.net, 1e-6) << c.what;
  EXPECT_NEAR(allPairs, c.net, 1e-6) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WallJoins,
    ::testing::Values(
        JoinCase{"isolated 3000 x 240", {{303, 0, 0, 3000, 0, 240}}, 0, 6000},
        // Equal types: an L takes nothing off either wall.
        JoinCase{"L of two 200 concrete walls", {{303, 0, 0, 3000, 0, 200}, {303, 3000, 0, 3000, 2000, 200}}, 2,
                 6000 + 4000},
        // Brick on concrete: only the brick wall (the higher code) is cut by its own thickness.
        JoinCase{"L brick on concrete", {{305, 0, 0, 3000, 0, 120}, {303, 3000, 0, 3000, 2000, 200}}, 2,
                 6000 - 120 + 4000},
        // The stem and the through wall are each cut by their own thickness.
        JoinCase{"T", {{305, 2000, 0, 2000, 3000, 120}, {303, 0, 0, 4000, 0, 200}}, 3, 6000 - 120 + 8000 - 200},
        JoinCase{"cross", {{303, 0, 0, 4000, 0, 200}, {305, 2000, -2000, 2000, 2000, 120}}, 4,
                 8000 - 400 + 8000 - 240},
        JoinCase{"coincident copy", {{303, 0, 0, 3000, 0, 200}, {303, 3000, 0, 0, 0, 200}}, 1, 12000},
        JoinCase{"collinear, end to end", {{303, 0, 0, 3000, 0, 200}, {303, 3000, 0, 5000, 0, 200}}, -1,
                 6000 + 4000},
        JoinCase{"apart", {{303, 0, 0, 3000, 0, 200}, {303, 0, 500, 0, 3000, 200}}, -1, 6000 + 5000}));

TEST_F(CalcTest, ArcWallTakesItsBordersFromTheEntity) {
  auto* wall = new CQzAcWall();
  wall->SetCentLine(AcGePoint3d(0, 0, 0), AcGePoint3d(2000, 0, 0), 1.0);  // a half circle, radius 1000
  wall->SetQH(200);
  const AcDbObjectId id = Add(wall, 1, 303);
  CEditOther_WallGJInfo info;
  ASSERT_EQ(info.InitByObjId(id), 1);
  EXPECT_NEAR(info.m_left.GetLength() + info.m_right.GetLength(), 2 * AcGe::kPi * 1000, 1e-6);
  EXPECT_EQ(info.m_comType, 303);
}

TEST_F(CalcTest, OnlyMeasuredWallsAreSummedAndBrokenIdsAreLeftOut) {
  const AcDbObjectId inner = Wall(1, 305, 2000, 0, 2000, 3000, 120);
  const AcDbObjectId outer = Wall(2, 302, 0, 0, 4000, 0, 300);
  const AcDbObjectId line = Line(2000, 3000, 2000, 5000);
  double length = -1;
  EXPECT_EQ(otheritems::GetWallNetEdgeLength({inner, outer, line}, {inner, line}, length), 1);
  EXPECT_NEAR(length, 6000 - 120, 1e-6);
}

TEST_F(CalcTest, MeasuringLeavesWallsOnLockedLayersAlone) {
  // Opened for read, a wall on a locked layer is measured like any other.
  AcDbLayerTable* layers = nullptr;
  db->getLayerTable(layers, AcDb::kForWrite);
  auto* rec = new AcDbLayerTableRecord();
  rec->setName(L"locked");
  rec->setIsLocked(true);
  layers->add(rec);
  rec->close();
  layers->close();
  auto* wall = new CQzAcWall();
  wall->SetCentLine(AcGePoint3d(0, 0, 0), AcGePoint3d(3000, 0, 0));
  wall->SetQH(240);
  wall->setLayer(L"locked");
  const AcDbObjectId id = Add(wall, 1, 303);
  CEditOther_WallGJInfo info;
  EXPECT_EQ(info.InitByObjId(id), 1);
}

}  // namespace
}  // namespace calc_test
