// The outline of bent multi-line components: mitred joints, true areas and
// no self-crossing.
#include <gtest/gtest.h>

#include <cmath>

#include "suite/qzentities/CQzAcMultiLineEnt.h"
#include "suite/qzentities/QzMitredOutline.h"

namespace {

// Checks the outline that QzMitredOutline builds around a bent centre line of a given width. Chain
// turns points and bulges into segments, the function fills a polyline, and the tests look at its
// return value, its area, whether it crosses itself and where its corners lie. The expected areas
// come from hand calculation, not from the code under test. The last test takes the same L shape
// through a multi-line entity's GetBound.
constexpr double kPi = 3.14159265358979323846;

// The absolute value makes the check independent of the direction in which the outline runs.
double AreaOf(const AcDbPolyline& pl) {
  double a = 0;
  EXPECT_EQ(pl.getArea(a), Acad::eOk);
  return std::fabs(a);
}

// Joins neighbouring points, so n points give n - 1 segments. Missing bulges count as 0, a
// straight segment; the L passes none and gets two straight ones. The test i + 1 < size also holds
// for an empty list, where size - 1 would wrap around.
std::vector<QzBulgeSegment> Chain(const std::vector<AcGePoint2d>& pts, const std::vector<double>& bulges = {}) {
  std::vector<QzBulgeSegment> segs;
  for (std::size_t i = 0; i + 1 < pts.size(); ++i) segs.push_back({pts[i], pts[i + 1], i < bulges.size() ? bulges[i] : 0.0});
  return segs;
}

// The area is centre line length times width, as a mitre adds outside the bend what the two bands
// share inside it. For the L, a 100 by 100 square is added at the outer corner and one of the same
// size is counted once instead of twice at the inner corner.
struct Case {
  const char* name;
  std::vector<AcGePoint2d> pts;
  std::vector<double> bulges;
  double width;
  double area;  // by hand
};

TEST(MitredOutline, BentWallsHaveTheirTrueAreaAndASimpleOutline) {
  // The bulge is the tangent of a quarter of the sweep: 1 for the half circle, tan(pi/8) for the
  // quarter arc of radius 1000, whose length is pi/2 * 1000.
  const double arcR = 1000.0;
  const Case cases[] = {
      // L: 1000 + 1000 of centre line, 200 wide: 2000 * 200.
      {"L", {{0, 0}, {1000, 0}, {1000, 1000}}, {}, 200, 400000},
      // Z: 1000 + 1000 + 1000.
      {"Z", {{0, 0}, {1000, 0}, {1000, 1000}, {2000, 1000}}, {}, 200, 600000},
      // U: 1000 + 2000 + 1000.
      {"U", {{0, 1000}, {0, 0}, {2000, 0}, {2000, 1000}}, {}, 200, 800000},
      // Half circle of radius 1000 (bulge 1): sweep pi * R * w.
      {"arc", {{arcR, 0}, {-arcR, 0}}, {1.0}, 200, kPi * arcR * 200},
      // A line then a quarter arc that continues it tangentially.
      {"line+arc", {{0, 0}, {1000, 0}, {2000, 1000}}, {0.0, std::tan(kPi / 8)}, 200, (1000 + kPi / 2 * 1000) * 200},
  };
  for (const Case& c : cases) {
    AcDbPolyline outline;
    ASSERT_EQ(QzMitredOutline(Chain(c.pts, c.bulges), c.width, outline), 1) << c.name;
    EXPECT_TRUE(QzIsSimpleOutline(outline)) << c.name;
    // The tolerance grows with the area: for the L's 400000 it is about 0.4.
    EXPECT_NEAR(AreaOf(outline), c.area, c.area * 1e-6 + 1e-6) << c.name;
  }
}

TEST(MitredOutline, TheLsOuterCornerIsKeptAndItsInnerCornerMet) {
  AcDbPolyline outline;
  ASSERT_EQ(QzMitredOutline(Chain({{0, 0}, {1000, 0}, {1000, 1000}}), 200, outline), 1);
  bool outer = false, inner = false;
  // The starting vertex is up to the function, so the corners are searched for. The bend is at
  // (1000,0) and half the width is 100, which puts them at (1100,-100) and (900,100).
  for (unsigned int i = 0; i < outline.numVerts(); ++i) {
    AcGePoint2d p;
    outline.getPointAt(i, p);
    outer = outer || p.distanceTo(AcGePoint2d(1100, -100)) < 1e-9;
    inner = inner || p.distanceTo(AcGePoint2d(900, 100)) < 1e-9;
  }
  EXPECT_TRUE(outer);
  EXPECT_TRUE(inner);
  // Three centre line points give three vertices on each side; a bevelled or doubled corner would
  // raise the count.
  EXPECT_EQ(outline.numVerts(), 6u);
}

TEST(MitredOutline, ABendTighterThanTheWidthFallsBackToTheUnion) {
  // A U whose inside (100) is narrower than the wall (200): the bands merge.
  AcDbPolyline outline;
  // The legs cover x from -100 to 100 and from 0 to 200, so they overlap along their length.
  // Length times width, 2100 * 200, would count that part twice and does not hold here.
  ASSERT_EQ(QzMitredOutline(Chain({{0, 1000}, {0, 0}, {100, 0}, {100, 1000}}), 200, outline), 1);
  EXPECT_TRUE(QzIsSimpleOutline(outline));
  // The union is the box from (-100,-100) to (200,1000).
  EXPECT_NEAR(AreaOf(outline), 300.0 * 1100.0, 1.0);
}

// Both cases report 0, so a caller must look at the return value before using the outline.
TEST(MitredOutline, NoSegmentsOrNoWidthGivesNoOutline) {
  AcDbPolyline outline;
  EXPECT_EQ(QzMitredOutline({}, 200, outline), 0);
  EXPECT_EQ(QzMitredOutline(Chain({{0, 0}, {10, 0}}), 0, outline), 0);
}

TEST(MitredOutline, AMultiLineEntityUsesIt) {
  CQzAcMultiLineEnt e;
  AcDbPolyline centre;
  centre.addVertexAt(0, AcGePoint2d(0, 0));
  centre.addVertexAt(1, AcGePoint2d(1000, 0));
  centre.addVertexAt(2, AcGePoint2d(1000, 1000));
  ASSERT_EQ(e.SetCentPoly(centre), Acad::eOk);
  ASSERT_EQ(e.SetWidth(200), Acad::eOk);
  AcDbPolyline outline;
  ASSERT_EQ(e.GetBound(outline), 1);
  EXPECT_TRUE(QzIsSimpleOutline(outline));
  EXPECT_NEAR(AreaOf(outline), 400000, 1e-6);
}

}  // namespace
