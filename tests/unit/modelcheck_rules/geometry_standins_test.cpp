// The geometry the drawing rules lean on: segments (nearest point,
// extension, ends, meeting a polyline), regions, projection and
// subtraction along a line, self-intersection of outlines, and the
// comparison, direction and range tests.
#include <gtest/gtest.h>

#include <cmath>

#include "suite/qzcadcore/CGeArea.h"
#include "suite/qzcadcore/CGeBorder.h"
#include "suite/qzcadcore/QzGeFun.h"
#include "suite/qzcadcore/QzPoly.h"
#include "suite/qzcadcore/QzcommonGeom.h"
#include "suite/qzlogic/AreaOpr.h"
#include "suite/qzlogic/CGeLineOpr.h"
#include "suite/qzshared/calc/QzcommonCompare.h"

namespace {

// Tests plane geometry on figures small enough to work out by hand. The helpers build points,
// segments and polylines at height 0; each test passes them to one group of functions and compares
// the points, counts or side numbers that come back. Tables of cases cover the edges between
// outcomes, such as touching, reversed direction, gaps below the tolerance and empty input. For
// self-intersection, two functions must give the same answer on each figure of the table.
AcGePoint3d P(double x, double y) { return AcGePoint3d(x, y, 0); }
// The bulge is the tangent of a quarter of the arc's angle, positive when it runs
// counter-clockwise from begin to end: 0 is straight, 1 a half circle, and tan(pi/8) a quarter
// circle.
CGeBorder Seg(double x0, double y0, double x1, double y1, double bulge = 0) {
  return CGeBorder(P(x0, y0), P(x1, y1), bulge);
}

void Poly(AcDbPolyline& pl, std::initializer_list<std::pair<double, double>> pts, bool closed = true) {
  unsigned int i = 0;
  for (const auto& p : pts) pl.addVertexAt(i++, AcGePoint2d(p.first, p.second));
  pl.setClosed(closed);
}

TEST(SegmentFit, NearestPointAndTangentOnLinesAndArcs) {
  const CGeBorder line = Seg(0, 0, 1000, 0);
  EXPECT_TRUE(line.GetClosestPoint(P(300, 50)).isEqualTo(P(300, 0)));
  EXPECT_TRUE(line.GetClosestPoint(P(-300, 50)).isEqualTo(P(0, 0))) << "held to the segment";
  // The point's foot on the line is at x = 250, a quarter of the way along; its distance from the
  // line does not matter.
  EXPECT_DOUBLE_EQ(line.GetFractionAt(P(250, 9)), 0.25);
  // A half circle of radius 500 about (500, 0), counter-clockwise below.
  const CGeBorder arc = Seg(0, 0, 1000, 0, 1.0);
  // The point lies inside the circle, so the nearest point is found outward along the radius, from
  // (500, -100) to (500, -500).
  const AcGePoint3d bottom = arc.GetClosestPoint(P(500, -100));
  EXPECT_NEAR(bottom.x, 500, 1e-9);
  EXPECT_NEAR(bottom.y, -500, 1e-9);
  // The arc passes its lowest point from left to right, so the tangent there is +x, following the
  // direction of travel.
  const AcGeVector3d t = arc.GetTanVct(P(500, -600));
  EXPECT_NEAR(t.x, 1, 1e-9);
  EXPECT_NEAR(t.y, 0, 1e-9);
}

TEST(SegmentFit, ExtendsAtEitherEndAndRefusesToVanish) {
  CGeBorder line = Seg(0, 0, 1000, 0);
  AcGePoint3d p;
  // The second argument picks the end to move, 1 for the end point and 0 for the begin point, and
  // p receives its new place. A negative length shortens.
  ASSERT_TRUE(line.Extend(200, 1, p));
  EXPECT_TRUE(p.isEqualTo(P(1200, 0)));
  ASSERT_TRUE(line.Extend(-300, 0, p));
  EXPECT_TRUE(p.isEqualTo(P(300, 0)));
  EXPECT_DOUBLE_EQ(line.GetLength(), 900);
  // The segment runs from 300 to 1200 by now, so taking off 900 would leave no length. The call
  // fails and must not have changed the segment.
  EXPECT_FALSE(line.Extend(-900, 1, p)) << "nothing would be left";
  EXPECT_DOUBLE_EQ(line.GetLength(), 900);
  // A quarter circle keeps its centre and radius.
  CGeBorder arc = Seg(1000, 0, 0, 1000, std::tan(M_PI / 8));
  const double r = arc.GetRadius();
  // Half its length more turns the quarter circle about the origin from 90 to 135 degrees, which
  // puts the end at (-707.1, 707.1).
  ASSERT_TRUE(arc.Extend(arc.GetLength() * 0.5, 1, p));
  EXPECT_NEAR(arc.GetRadius(), r, 1e-6);
  EXPECT_NEAR(p.x, -1000 * std::sqrt(0.5), 1e-6);
  EXPECT_NEAR(p.y, 1000 * std::sqrt(0.5), 1e-6);
}

TEST(SegmentFit, TellsTheNearerEndsAndMeetsAPolylineOncePerPoint) {
  int mine = 0, theirs = 0;
  // Side 1 is the begin point and 2 the end point. Here the ends (1000, 0) and (1100, 50) are
  // nearest; with both segments reversed below, the same places are the begin points.
  Seg(0, 0, 1000, 0).GetCloseSide(Seg(1100, 500, 1100, 50), mine, theirs);
  EXPECT_EQ(mine, 2);
  EXPECT_EQ(theirs, 2);
  Seg(1000, 0, 0, 0).GetCloseSide(Seg(1100, 50, 1100, 500), mine, theirs);
  EXPECT_EQ(mine, 1);
  EXPECT_EQ(theirs, 1);
  AcDbPolyline square;
  Poly(square, {{0, -250}, {500, -250}, {500, 250}, {0, 250}});
  int count = 0;
  std::vector<AcGePoint3d> pts;
  Seg(-1000, 0, 1000, 0).IntersectWith(square, count, pts, 1.0);
  EXPECT_EQ(count, 2);
  // Through a corner: the two sides meeting there give one point.
  Seg(-1000, -1250, 1000, 750).IntersectWith(square, count, pts, 1.0);
  // The line is y = x - 250, which passes through both (0, -250) and (500, 250). Four sides are
  // hit, but each corner counts once.
  EXPECT_EQ(count, 2);
}

TEST(RegionFit, NearestBorderAndPoint) {
  AcDbPolyline room;
  Poly(room, {{0, 0}, {6000, 0}, {6000, 3000}, {0, 3000}});
  CGeArea region;
  ASSERT_EQ(region.ResignFrom(room), 1);
  AcGePoint3d p;
  // The result is the index of the nearest side, counted from 0 in vertex order: the top side is 2
  // and the right one 1. A point outside the region is served as well, and an empty region gives
  // -1.
  EXPECT_EQ(region.GetClosestPoint(P(3000, 2990), p), 2);
  EXPECT_TRUE(p.isEqualTo(P(3000, 3000)));
  EXPECT_EQ(region.GetClosestPoint(P(6120, 1500), p), 1);
  EXPECT_EQ(CGeArea().GetClosestPoint(P(0, 0), p), -1);
}

TEST(AlongALine, ProjectionKeepsThePartAlongsideOnTheFirstSegment) {
  // The piece is clipped to the first segment and keeps its direction: a second segment running
  // from 800 to 200 still gives 200 to 800. A shared end point alone is no overlap.
  struct Case {
    CGeBorder border, onto;
    int result;
    double from, to;
  } cases[] = {
      {Seg(0, 0, 1000, 0), Seg(-500, 5, 400, 5), 1, 0, 400},
      {Seg(0, 0, 1000, 0), Seg(800, -5, 200, -5), 1, 200, 800},
      {Seg(0, 0, 1000, 0), Seg(1000, 0, 2000, 0), 0, 0, 0},  // only touching
      {Seg(0, 0, 1000, 0), Seg(1200, 0, 2000, 0), 0, 0, 0},
  };
  for (const Case& c : cases) {
    CGeBorder piece;
    EXPECT_EQ(AreaOpr::ProjectBorder(c.border, c.onto, piece, 0), c.result);
    if (c.result == 0) {
      EXPECT_TRUE(piece.IsNull());
      // A result of 0 leaves a null piece, which has no end points to compare.
      continue;
    }
    EXPECT_NEAR(piece.GetPointBegin().x, c.from, 1e-9);
    EXPECT_NEAR(piece.GetPointEnd().x, c.to, 1e-9);
    EXPECT_NEAR(piece.GetPointBegin().y, 0, 1e-9) << "on the first segment";
  }
}

TEST(AlongALine, SubtractionLeavesTheUncoveredPartsAndClosesSmallGaps) {
  const CGeBorder door = Seg(0, 0, 1000, 0);
  // The rest is listed along the door from its begin, whichever way the pieces run: the piece from
  // 1000 to 200 leaves 0 to 200. Pieces may reach past the door's ends. With the tolerance of 1.0
  // the gap from 600 to 600.5 is dropped, while that from 400 to 700 stays.
  struct Case {
    std::vector<CGeBorder> pieces;
    std::vector<std::pair<double, double>> rest;
  } cases[] = {
      {{}, {{0, 1000}}},
      {{Seg(-100, 0, 600, 0)}, {{600, 1000}}},
      {{Seg(-100, 0, 600, 0), Seg(600.5, 0, 1500, 0)}, {}},  // two walls end to end; a 0.5 gap closes
      {{Seg(-100, 0, 400, 0), Seg(700, 0, 1500, 0)}, {{400, 700}}},
      {{Seg(1000, 0, 200, 0)}, {{0, 200}}},
  };
  for (const Case& c : cases) {
    CArray<CGeBorder> pieces, rest;
    for (const CGeBorder& b : c.pieces) pieces.Add(b);
    EXPECT_EQ(CGeLineOpr::Subtract(door, pieces, rest, 1.0), static_cast<int>(c.rest.size()));
    ASSERT_EQ(rest.GetSize(), static_cast<int>(c.rest.size()));
    for (int i = 0; i < rest.GetSize(); ++i) {
      EXPECT_NEAR(rest[i].GetPointBegin().x, c.rest[static_cast<std::size_t>(i)].first, 1e-9);
      EXPECT_NEAR(rest[i].GetPointEnd().x, c.rest[static_cast<std::size_t>(i)].second, 1e-9);
    }
  }
}

TEST(SelfIntersection, FiguresAndTheReferenceWalkAgree) {
  // Many segments of like size, and many short ones beside long sides.
  std::vector<std::pair<double, double>> star, pulled, comb, combCrossed;
  // The angle grows by 0.9 degrees a step while the radius switches between 100 and 90, so the
  // outline is jagged but goes round the origin once without crossing itself.
  for (int i = 0; i < 400; ++i) {
    const double a = 2 * M_PI * i / 400, r = i % 2 ? 90.0 : 100.0;
    star.emplace_back(r * std::cos(a), r * std::sin(a));
  }
  pulled = star;
  // Point 100 stood at 90 degrees, at the top. Its two sides now run down through the middle and
  // cross the rim near y = -100.
  pulled[100] = {0, -120};  // across the middle and out past the far side
  for (int i = 0; i <= 1000; ++i) comb.emplace_back(i, i % 2);
  // Copied before the closing points are added, so that both combs share the same teeth and differ
  // only in how they close.
  combCrossed = comb;
  comb.insert(comb.end(), {{1000, 100}, {0, 100}});
  // The closing side from (1000, 100) to (0, -5) drops through the band of the teeth, from height
  // 1 to 0, between about x = 57 and x = 48, and so cuts them.
  combCrossed.insert(combCrossed.end(), {{1000, 100}, {0, -5}});
  // Touching counts as crossing, as does a side that folds back on its neighbour. A repeated
  // vertex does not, and two vertices are too few to cross.
  struct Case {
    const char* name;
    std::vector<std::pair<double, double>> pts;
    int crossing;
  } cases[] = {
      {"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 0},
      {"figure eight", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}, 1},
      {"spike back along a side", {{0, 0}, {20, 0}, {10, 0}, {10, 10}, {0, 10}}, 1},
      {"a vertex touching a side", {{0, 0}, {10, 0}, {5, 5}, {10, 10}, {0, 10}, {5, 5}}, 1},
      {"repeated vertex", {{0, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}}, 0},
      {"two vertices", {{0, 0}, {10, 0}}, 0},
      {"a star of 400 points", star, 0},
      {"the star with a point pulled across", pulled, 1},
      {"a comb of 1000 teeth under two long sides", comb, 0},
      {"a long side across the comb's teeth", combCrossed, 1},
  };
  for (const Case& c : cases) {
    AcDbPolyline pl;
    unsigned int i = 0;
    for (const auto& p : c.pts) pl.addVertexAt(i++, AcGePoint2d(p.first, p.second));
    pl.setClosed(true);
    EXPECT_EQ(QzPoly::IsSelfIntersect(pl), c.crossing) << c.name;
    EXPECT_EQ(QzPoly::IsSelfIntersectAllPairs(pl), c.crossing) << c.name;
  }
  AcDbPolyline empty;
  EXPECT_EQ(QzPoly::IsSelfIntersect(empty), 0);
  // An arc side bulging across the opposite side crosses it.
  AcDbPolyline lens;
  // The half circle about (5, 0) reaches down to y = -5 and so passes twice through the side at y
  // = -2. The straight chords alone would form a plain rectangle, so this fails if the bulge is
  // ignored.
  lens.addVertexAt(0, AcGePoint2d(0, 0), 1.0);
  lens.addVertexAt(1, AcGePoint2d(10, 0));
  lens.addVertexAt(2, AcGePoint2d(10, -2));
  lens.addVertexAt(3, AcGePoint2d(0, -2));
  lens.setClosed(true);
  EXPECT_EQ(QzPoly::IsSelfIntersect(lens), 1);
  EXPECT_EQ(QzPoly::IsSelfIntersectAllPairs(lens), 1);
}

TEST(Comparisons, CompareDirectionsAndRanges) {
  EXPECT_EQ(qzcommon::CompareDbl(1.0, 1.0 + 1e-7), 0);
  EXPECT_EQ(qzcommon::CompareDbl(2.0, 1.0), 1);
  EXPECT_EQ(qzcommon::CompareDbl(1.0, 2.0), -1);
  // The difference is about 0.14, which the wider tolerance of 0.2 takes as equal.
  EXPECT_EQ(qzcommon::CompareDbl(3.0, M_PI, 0.2), 0);
  // NaN is neither less than, equal to nor greater than any number, so the answer for it is pinned
  // here.
  EXPECT_EQ(qzcommon::CompareDbl(std::nan(""), 0.0), -1);
  const AcGeVector3d x(1, 0, 0);
  EXPECT_TRUE(qzcommon::IsSameDirc(x, AcGeVector3d(std::cos(0.17), std::sin(0.17), 0), 0.17453292519943295));
  EXPECT_FALSE(qzcommon::IsSameDirc(x, AcGeVector3d(-1, 0, 0), 0.17453292519943295));
  // A vector of zero length has no direction, so it matches nothing, however wide the limit.
  EXPECT_FALSE(qzcommon::IsSameDirc(x, AcGeVector3d(), 1.0));
  EXPECT_TRUE(qzcommon::IsPerpendicular(x, AcGeVector3d(0, -3, 0), 0.087));
  // 1.45 falls about 0.121 short of a right angle, which is more than the 0.087 allowed.
  EXPECT_FALSE(qzcommon::IsPerpendicular(x, AcGeVector3d(std::cos(1.45), std::sin(1.45), 0), 0.087));
  // Ranges: touching and a gap of up to the tolerance meet.
  EXPECT_TRUE(qzcommon::IsRangeInsect(0, 3000, 3000, 6000, 0, 1.0));
  EXPECT_TRUE(qzcommon::IsRangeInsect(3000, 0, 6000, 3001, 0, 1.0)) << "either end first";
  // The gap of 1.5 is wider than the tolerance of 1.0.
  EXPECT_FALSE(qzcommon::IsRangeInsect(0, 3000, 3001.5, 6000, 0, 1.0));
  // The direction is brought to unit length first: from y = 10 to y = 4 is -6, where the raw
  // vector of length 2 would give -12. The sign tells that the second point lies against the
  // direction.
  EXPECT_DOUBLE_EQ(QzGeFun::GetProjectionDist(P(10, 10), AcGeVector3d(0, 2, 0), P(0, 4)), -6);
  EXPECT_DOUBLE_EQ(QzGeFun::GetProjectionDist(P(10, 10), AcGeVector3d(), P(0, 4)), 0);
}

}  // namespace
