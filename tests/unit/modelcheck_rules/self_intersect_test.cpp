// Rule 134: outlines crossing themselves, and multi-line components folding
// back at their first or last joint, to either side.
#include <gtest/gtest.h>

#include <cmath>

#include "modelcheck/rules/GJSelfIntersect.h"
#include "rules_fixture.h"

namespace rulestest {
namespace {

using CheckEntAttr::CGJSelfIntersect;

// n points give n - 1 segments, each starting where the one before it ends, all at z 0. Fewer than
// two points give an empty array; the test is i + 1 < size because size - 1 would wrap round for
// an empty list.
CArray<CGeBorder> Path(std::initializer_list<std::pair<double, double>> pts) {
  CArray<CGeBorder> segs;
  const std::vector<std::pair<double, double>> v(pts);
  for (std::size_t i = 0; i + 1 < v.size(); ++i)
    segs.Add(CGeBorder(AcGePoint3d(v[i].first, v[i].second, 0), AcGePoint3d(v[i + 1].first, v[i + 1].second, 0)));
  return segs;
}

// An end segment of 100 is used up by the cut of 120, while one of 121 keeps 1, whichever side the
// turn goes to. The line from (1000, 0) to (0, 80) is atan(80 / 1000) = 4.6 degrees off a full
// turn back; the cut there would be some 3000, well over either segment's length.
TEST(FoldTest, BothJointsToBothSides) {
  // Width 240 (120 on each side). A right-angle turn cuts the inner side
  // back by 120 x tan(45 degrees) = 120 on both segments.
  struct Case {
    const char* name;
    CArray<CGeBorder> segs;
    int folded;
  } cases[] = {
      {"one segment", Path({{0, 0}, {1000, 0}}), 0},
      {"straight on", Path({{0, 0}, {1000, 0}, {2000, 0}}), 0},
      {"turns back (pi)", Path({{0, 0}, {1000, 0}, {500, 0}}), 1},
      {"turns back within 5 degrees", Path({{0, 0}, {1000, 0}, {0, 80}}), 1},
      {"first segment short, turn right", Path({{0, 0}, {100, 0}, {100, -1000}}), 1},
      {"first segment short, turn left", Path({{0, 0}, {100, 0}, {100, 1000}}), 1},
      {"first segment long enough, left", Path({{0, 0}, {121, 0}, {121, 1000}}), 0},
      {"last segment short, turn right", Path({{0, 0}, {1000, 0}, {1000, -100}}), 1},
      {"last segment short, turn left", Path({{0, 0}, {1000, 0}, {1000, 100}}), 1},
      {"last segment long enough, right", Path({{0, 0}, {1000, 0}, {1000, -121}}), 0},
      {"a short middle segment is not tested", Path({{0, 0}, {1000, 0}, {1000, 50}, {2000, 50}}), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(CGJSelfIntersect::IsFolded(c.segs, 240, 120), c.folded) << c.name;
}

using SelfIntersectTest = RulesTest;

TEST_F(SelfIntersectTest, FigureEightsWhateverTheClassAndWallsTurningBack) {
  auto* slab = new CQzAcBan();
  AcDbPolyline eight;
  eight.addVertexAt(0, AcGePoint2d(0, 0));
  eight.addVertexAt(1, AcGePoint2d(3000, 3000));
  eight.addVertexAt(2, AcGePoint2d(3000, 0));
  eight.addVertexAt(3, AcGePoint2d(0, 3000));
  // Closing adds the edge from (0, 3000) back to (0, 0). The crossing is that of the two
  // diagonals, at (1500, 1500).
  eight.setClosed(true);
  slab->SetOutline(eight);
  const AcDbObjectId figure = Add(slab, 401);
  auto line = [&](std::initializer_list<std::pair<double, double>> pts) {
    auto* m = new CQzAcMultiLineEnt();
    AcDbPolyline centre;
    unsigned int i = 0;
    for (const auto& p : pts) centre.addVertexAt(i++, AcGePoint2d(p.first, p.second));
    m->SetCentPoly(centre);
    m->SetWidth(240);
    return Add(m, 304);
  };
  // The second segment runs back over the last 2000 of the first, a turn of pi.
  const AcDbObjectId back = line({{10000, 0}, {14000, 0}, {12000, 0}});
  // A right-angle turn whose segments of 4000 and 3000 are far longer than the 120 cut off, so no
  // finding is expected. The plain rectangle after it has the figure's type, 401, and must stay
  // out as well.
  line({{10000, 5000}, {14000, 5000}, {14000, 8000}});
  Area<CQzAcBan>(20000, 0, 23000, 3000, 401);
  CGJSelfIntersect rule;
  const CheckFindingList out = Run(rule, 134);
  EXPECT_EQ(Handles(out), (std::vector<AcDbHandle>{HandleOf(figure), HandleOf(back)}));
  EXPECT_EQ(Messages(out)[0], "存在自相交现象");
  EXPECT_EQ(CGJSelfIntersect::IsMultiLineFolded(back), 1);
  EXPECT_EQ(CGJSelfIntersect::IsMultiLineFolded(figure), 0) << "no centre line";
}

}  // namespace
}  // namespace rulestest
