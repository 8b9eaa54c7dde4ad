/*
 * Checks the plane geometry that measuring rests on: single borders, the closed rings built from
 * them, and arcs fitted to an ellipse. A border is two end points and a bulge, the tangent of a
 * quarter of the arc's sweep, positive when it runs counter-clockwise and 0 for a straight line.
 * Rings follow the same sign, so a counter-clockwise outline has a positive area. Most expected
 * values come from closed formulas for circles, triangles and ellipses, with lengths in
 * millimetres. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "suite/qzcadcore/Qzcadcore.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// A bulge of 1 is tan(45°), a half turn. The first half runs over the top from (r, 0) to (-r, 0)
// and the second returns below, so the ring is counter-clockwise for a positive r.
CGeArea CircleArea(double r) {
  CArray<CGeBorder> halves;
  halves.Add(CGeBorder(AcGePoint2d(r, 0), AcGePoint2d(-r, 0), 1.0));
  halves.Add(CGeBorder(AcGePoint2d(-r, 0), AcGePoint2d(r, 0), 1.0));
  return CGeArea(halves);
}

TEST(GeBorder, ThreePointsGiveTheArcThroughThemInTheirDirection) {
  const double s = std::sqrt(0.5) * 1000.0;
  const CGeBorder ccw = CGeBorder::FromThreePoints({1000, 0, 0}, {s, s, 0}, {0, 1000, 0});
  // A quarter turn has the bulge tan(90° / 4), about 0.414.
  EXPECT_NEAR(ccw.GetBulge(), std::tan(kPi / 8.0), 1e-12);
  EXPECT_NEAR(ccw.GetRadius(), 1000.0, 1e-9);
  EXPECT_NEAR(ccw.GetLength(), kPi / 2.0 * 1000.0, 1e-9);
  EXPECT_TRUE(ccw.GetCenter().isEqualTo({0, 0, 0}, AcGeTol(1e-9, 1e-9)));

  const CGeBorder cw = CGeBorder::FromThreePoints({0, 1000, 0}, {s, s, 0}, {1000, 0, 0});
  EXPECT_NEAR(cw.GetBulge(), -std::tan(kPi / 8.0), 1e-12);
  // Three quarters of a turn, through the far side.
  const CGeBorder large = CGeBorder::FromThreePoints({1000, 0, 0}, {-1000, 0, 0}, {0, -1000, 0});
  // The ends are a quarter turn apart the short way; the middle point decides for the long way,
  // 180° to (-1000, 0) and 90° more to (0, -1000).
  EXPECT_NEAR(large.GetSweep(), 1.5 * kPi, 1e-12);

  // Points on one line have no circle through them, so the result is a straight border with a
  // bulge of exactly 0.
  const CGeBorder straight = CGeBorder::FromThreePoints({0, 0, 0}, {1, 1, 0}, {2, 2, 0});
  EXPECT_FALSE(straight.IsArc());
  EXPECT_EQ(straight.GetBulge(), 0.0);
}

TEST(GeBorder, StraightLengthIsTheTrueLengthAndNullBordersMeasureNothing) {
  EXPECT_DOUBLE_EQ(CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(300, 0, 400)).GetLength(), 500.0);
  // The plan length ignores the height: 300 in plan and 400 in z give a true length of 500.
  EXPECT_DOUBLE_EQ(CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(300, 0, 400)).GetPlanLength(), 300.0);
  EXPECT_TRUE(CGeBorder().IsNull());
  EXPECT_TRUE(CGeBorder(AcGePoint3d(5, 5, 0), AcGePoint3d(5, 5, 0)).IsNull());
  EXPECT_TRUE(CGeBorder(AcGePoint3d(std::nan(""), 0, 0), AcGePoint3d(1, 0, 0)).IsNull());
  EXPECT_EQ(CGeBorder().GetLength(), 0.0);
  // Null borders add 0 to a sum of lengths or area terms, so they cannot turn a total into NaN.
  EXPECT_EQ(CGeBorder().GetAreaTerm(), 0.0);
}

TEST(GeBorder, TangentsAndDistancesFollowTheArc) {
  const CGeBorder quarter(AcGePoint2d(1000, 0), AcGePoint2d(0, 1000), std::tan(kPi / 8.0));
  EXPECT_TRUE(quarter.GetVectorBegin().isEqualTo({0, 1, 0}, AcGeTol(1e-9, 1e-9)));
  EXPECT_TRUE(quarter.GetVectorEnd().isEqualTo({-1, 0, 0}, AcGeTol(1e-9, 1e-9)));
  EXPECT_NEAR(quarter.GetClosestDist({0, 0, 0}), 1000.0, 1e-9);
  // The point lies at 45°, within the arc's span, so the distance is measured along the radius:
  // about 2828.4 - 1000 = 1828.4.
  EXPECT_NEAR(quarter.GetClosestDist({2000, 2000, 0}), 2000.0 * std::sqrt(2.0) - 1000.0, 1e-9);
  // Beyond the arc's span the nearest point is an end.
  EXPECT_NEAR(quarter.GetClosestDist({1000, -500, 0}), 500.0, 1e-9);
  // The fractions run along the arc, so 0 to 0.5 keeps half of the sweep and ends at the arc's own
  // middle point.
  const CGeBorder half = quarter.GetSubBorder(0.0, 0.5);
  EXPECT_NEAR(half.GetSweep(), kPi / 4.0, 1e-12);
  EXPECT_TRUE(half.GetPointEnd().isEqualTo(quarter.GetPointLCent(), AcGeTol(1e-9, 1e-9)));
}

TEST(GeBorder, ChordsStayWithinTheToleranceAndKeepACircleWithinAHundredthOfASquareMetre) {
  const CGeArea circle = CircleArea(1000.0);
  double chordArea = 0.0;
  for (const CGeBorder& half : circle.GetBorders()) {
    const std::vector<double> f = half.GetChordFractions(0.5, kPi / 12.0);
    ASSERT_GE(f.size(), 3u);
    for (std::size_t k = 1; k < f.size(); ++k) {
      const AcGePoint3d a = half.GetPointAt(f[k - 1]);
      const AcGePoint3d b = half.GetPointAt(f[k]);
      const AcGePoint3d chordMid((a.x + b.x) / 2, (a.y + b.y) / 2, 0);
      // The middle of a chord is its deepest point below the arc, so the radius less its distance
      // from the centre is the full deviation.
      EXPECT_LE(1000.0 - chordMid.distanceTo(AcGePoint3d::kOrigin), 0.5 + 1e-9);
      chordArea += 0.5 * (a.x * b.y - b.x * a.y);
    }
  }
  // Chords of a circle lie inside it, so their area must be too small, never too large. At a
  // deviation of 0.5 the loss is about 2/3 * 0.5 * 6283, some 2100 mm2, well below the 10000
  // allowed.
  EXPECT_LT(kPi * 1e6 - chordArea, 0.01e6);
  EXPECT_GT(kPi * 1e6 - chordArea, 0.0);
  const std::vector<double> straight = CGeBorder(AcGePoint2d(0, 0), AcGePoint2d(5, 0)).GetChordFractions(0.5, 0.1);
  EXPECT_EQ(straight, (std::vector<double>{0.0, 1.0}));
}

TEST(GeArea, AreaCountsArcSegmentsAndThePolylineAgrees) {
  const CGeArea circle = CircleArea(1000.0);
  // Both chords of this ring lie on the same diameter and enclose nothing, so the whole area comes
  // from the arc segments.
  EXPECT_NEAR(circle.GetSignedArea(), kPi * 1e6, 1e-6);
  EXPECT_NEAR(circle.GetPerimeter(), 2 * kPi * 1000.0, 1e-9);
  AcDbPolyline outline;
  ASSERT_EQ(circle.GetPoly(outline), 1);
  EXPECT_TRUE(outline.isClosed());
  // Two vertices are enough because the arcs are handed over as bulges, not as chords. ResignFrom
  // below has to read them back the same way.
  EXPECT_EQ(outline.numVerts(), 2u);
  double area = 0.0;
  outline.getArea(area);
  EXPECT_NEAR(area, kPi * 1e6, 1e-6);

  CGeArea back;
  ASSERT_EQ(back.ResignFrom(outline), 1);
  EXPECT_NEAR(back.GetArea(), kPi * 1e6, 1e-6);
}

// Turning a ring round means reversing the order of the borders, swapping the ends of each and
// flipping the sign of each bulge. The area check would catch a bulge left as it was, and the
// check on neighbouring ends a wrong order.
TEST(GeArea, ClockwiseOutlinesTurnRoundAndEmptyRegionsGiveNoPolyline) {
  CArray<CGeBorder> cw;
  cw.Add(CGeBorder(AcGePoint2d(0, 0), AcGePoint2d(0, 1000)));
  cw.Add(CGeBorder(AcGePoint2d(0, 1000), AcGePoint2d(1000, 1000)));
  cw.Add(CGeBorder(AcGePoint2d(1000, 1000), AcGePoint2d(0, 0), -0.5));
  CGeArea region(cw);
  const double before = region.GetSignedArea();
  ASSERT_LT(before, 0.0);
  region.MakeCounterClockwise();
  EXPECT_NEAR(region.GetSignedArea(), -before, 1e-6);
  EXPECT_TRUE(region.GetBorder(0).GetPointEnd().isEqualTo(region.GetBorder(1).GetPointBegin()));

  AcDbPolyline outline;
  // The polyline starts with a vertex, so the count of 0 below shows that GetPoly emptied it.
  outline.addVertexAt(0, AcGePoint2d(1, 1));
  EXPECT_EQ(CGeArea().GetPoly(outline), 0);
  EXPECT_EQ(outline.numVerts(), 0u);
  CGeArea fromPoint;
  AcDbPolyline point;
  point.addVertexAt(0, AcGePoint2d(1, 1));
  EXPECT_EQ(fromPoint.ResignFrom(point), 0);
}

TEST(GeEllipse, FittedArcsFollowTheEllipseEndToEnd) {
  CArray<CGeBorder> arcs;
  ASSERT_EQ(qzcommon::FitEllipseArcs({0, 0, 0}, {2000, 0, 0}, {0, 1000, 0}, 0.0, 2 * kPi, 10, arcs), 10);
  double area = 0.0, length = 0.0;
  for (int i = 0; i < arcs.GetSize(); ++i) {
    // The arcs cover a full turn, so the modulo also checks that the last one closes onto the
    // first.
    EXPECT_TRUE(arcs[i].GetPointEnd().isEqualTo(arcs[(i + 1) % 10].GetPointBegin(), AcGeTol(1e-6, 1e-6)));
    area += arcs[i].GetAreaTerm();
    length += arcs[i].GetLength();
  }
  EXPECT_NEAR(area, kPi * 2e6, 1.0) << "each arc keeps the area of its piece";
  // The arcs are fitted to keep the area, so the length, compared with the ellipse's perimeter,
  // gets the wider tolerance.
  EXPECT_NEAR(length, 9688.45, 5.0);
  // No pieces, or an axis of length zero, gives 0 arcs.
  EXPECT_EQ(qzcommon::FitEllipseArcs({0, 0, 0}, {2000, 0, 0}, {0, 1000, 0}, 0.0, 2 * kPi, 0, arcs), 0);
  EXPECT_EQ(qzcommon::FitEllipseArcs({0, 0, 0}, {0, 0, 0}, {0, 1000, 0}, 0.0, 2 * kPi, 10, arcs), 0);
}

}  // namespace
