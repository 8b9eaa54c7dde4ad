/*
 * Checks matrices, curves, solids and component outlines against results that can be worked out by
 * hand. Most tests build a small shape, ask it for a measure or a point, and compare that with a
 * closed formula within a tolerance. The Square helper supplies the polyline for the curve and
 * solid tests, with an optional arc in its bottom edge. Component tests go one level higher: a
 * wall, column or beam gets its dimensions first, and then its outline, extents or spans are
 * queried.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "suite/qzentities/Qzentities.h"
#include "tests/unit/acad_db/test_support.h"

namespace {
constexpr double kPi = AcGe::kPi;

// Runs counterclockwise from the origin; the caller owns the result. The bulge belongs to the edge
// from vertex 0 to vertex 1 and is the tangent of a quarter of the arc's angle: 1.0 is a
// half-circle, 0.5 an arc of about 106 degrees.
AcDbPolyline* Square(double side, double bulgeOfFirst = 0.0) {
  auto* p = new AcDbPolyline();
  p->addVertexAt(0, AcGePoint2d(0, 0), bulgeOfFirst);
  p->addVertexAt(1, AcGePoint2d(side, 0));
  p->addVertexAt(2, AcGePoint2d(side, side));
  p->addVertexAt(3, AcGePoint2d(0, side));
  p->setClosed(true);
  return p;
}
}  // namespace

TEST(Matrices, ProductAppliesTheRightFactorFirst) {
  const AcGeMatrix3d move = AcGeMatrix3d::translation(AcGeVector3d(10, 0, 0));
  const AcGeMatrix3d turn = AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis);
  const AcGePoint3d p(1, 0, 0);
  // The turn takes (1,0,0) to (0,1,0), then the move gives (10,1,0). In the other order the point
  // goes to (11,0,0) and then to (0,11,0).
  EXPECT_TRUE((move * turn * p).isEqualTo(AcGePoint3d(10, 1, 0), AcGeTol(1e-9, 1e-9)));
  EXPECT_TRUE((turn * move * p).isEqualTo(AcGePoint3d(0, 11, 0), AcGeTol(1e-9, 1e-9)));
  const AcGeMatrix3d m = move * turn * AcGeMatrix3d::scaling(3.0, AcGePoint3d(1, 1, 1));
  EXPECT_TRUE((m * m.inverse()).isEqualTo(AcGeMatrix3d::kIdentity, AcGeTol(1e-9, 1e-9)));
  // Moving and turning leave the determinant at 1, and scaling by 3 along three axes gives 3 * 3 *
  // 3 = 27.
  EXPECT_NEAR(m.det(), 27.0, 1e-9);
  EXPECT_TRUE(m.isUniScaledOrtho());
  AcGeMatrix3d squash;
  // A new matrix is the identity, so this halves y alone and the scale is no longer uniform.
  squash(1, 1) = 0.5;
  EXPECT_FALSE(squash.isUniScaledOrtho());
  AcGeMatrix3d singular;
  // A zero on the diagonal flattens z, which makes the determinant 0 and leaves no inverse.
  singular(2, 2) = 0.0;
  EXPECT_FALSE(singular.invert());
}

TEST(Matrices, RotationKeepsItsCentreAndVectorsIgnoreTranslation) {
  const AcGePoint3d c(5, 5, 0);
  const AcGeMatrix3d r = AcGeMatrix3d::rotation(kPi, AcGeVector3d::kZAxis, c);
  EXPECT_TRUE((r * c).isEqualTo(c, AcGeTol(1e-9, 1e-9)));
  EXPECT_TRUE((r * AcGePoint3d(6, 5, 0)).isEqualTo(AcGePoint3d(4, 5, 0), AcGeTol(1e-9, 1e-9)));
  AcGeVector3d v(1, 0, 0);
  v.transformBy(AcGeMatrix3d::translation(AcGeVector3d(100, 100, 100)));
  EXPECT_TRUE(v.isEqualTo(AcGeVector3d::kXAxis));
  EXPECT_NEAR(AcGeVector3d::kXAxis.angleTo(AcGeVector3d::kYAxis, AcGeVector3d::kZAxis), kPi / 2, 1e-12);
  // With a reference axis the angle is measured counterclockwise around it, from 0 up to a full
  // turn, so going from y back to x is 270 degrees and not 90.
  EXPECT_NEAR(AcGeVector3d::kYAxis.angleTo(AcGeVector3d::kXAxis, AcGeVector3d::kZAxis), 3 * kPi / 2, 1e-12);
  const AcGeMatrix3d align = AcGeMatrix3d::alignCoordSys(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis,
                                                         AcGeVector3d::kYAxis, AcGeVector3d::kZAxis, c,
                                                         AcGeVector3d::kYAxis, AcGeVector3d::kXAxis, -AcGeVector3d::kZAxis);
  // The coordinates 1, 2, 3 are laid along the target axes y, x and -z from c: (5 + 2, 5 + 1, 0 -
  // 3) = (7, 6, -3).
  EXPECT_TRUE((align * AcGePoint3d(1, 2, 3)).isEqualTo(AcGePoint3d(7, 6, -3), AcGeTol(1e-9, 1e-9)));
}

TEST(Curves, AreasAndLengths) {
  std::unique_ptr<AcDbPolyline> plain(Square(10));
  double area = 0.0, len = 0.0;
  plain->getArea(area);
  plain->getLength(len);
  EXPECT_NEAR(area, 100.0, 1e-9);
  EXPECT_NEAR(len, 40.0, 1e-9);
  // A half-circle bulging out of the bottom edge: a positive bulge turns right of travel.
  std::unique_ptr<AcDbPolyline> bulged(Square(10, 1.0));
  bulged->getArea(area);
  bulged->getLength(len);
  // The half-circle on an edge of length 10 has radius 5. It adds its area to the square and
  // replaces one straight side of 10 by an arc of 5 * pi.
  EXPECT_NEAR(area, 100.0 + kPi * 25.0 / 2.0, 1e-9);
  EXPECT_NEAR(len, 30.0 + kPi * 5.0, 1e-9);
  AcDbPolyline empty;
  EXPECT_EQ(empty.getArea(area), Acad::eOk);
  // area still held about 139.27 from the bulged square, so the zero shows that the call wrote it.
  EXPECT_EQ(area, 0.0);

  AcDbArc arc(AcGePoint3d(0, 0, 0), 2.0, 0.0, kPi / 2);
  arc.getLength(len);
  EXPECT_NEAR(len, kPi, 1e-12);
  AcGePoint3d mid;
  // Half the length of this quarter arc lies at 45 degrees, where both coordinates are 2 * cos(45)
  // = sqrt(2).
  ASSERT_EQ(arc.getPointAtDist(len / 2, mid), Acad::eOk);
  EXPECT_TRUE(mid.isEqualTo(AcGePoint3d(std::sqrt(2.0), std::sqrt(2.0), 0), AcGeTol(1e-9, 1e-9)));
  // The parameter of an arc is its angle, and pi lies beyond the end at pi / 2.
  EXPECT_EQ(arc.getPointAtParam(kPi, mid), Acad::eInvalidInput);

  AcDbEllipse round(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(3, 0, 0), 1.0);
  round.getLength(len);
  EXPECT_NEAR(len, 6 * kPi, 1e-9);
  AcDbEllipse flat(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(10, 0, 0), 0.5);
  flat.getLength(len);
  flat.getArea(area);
  // Ramanujan's approximation is exact to far below this for b/a = 0.5.
  const double a = 10, b = 5, h = (a - b) * (a - b) / ((a + b) * (a + b));
  // Here h = 25 / 225 = 1 / 9.
  EXPECT_NEAR(len, kPi * (a + b) * (1 + 3 * h / (10 + std::sqrt(4 - 3 * h))), 1e-6);
  EXPECT_NEAR(area, kPi * 50, 1e-9);
}

TEST(Curves, ParametersRoundTripThroughPoints) {
  std::unique_ptr<AcDbPolyline> p(Square(10, 0.5));
  double endParam = 0.0;
  p->getEndParam(endParam);
  // Whole parameters are vertices and the fraction runs along the edge that follows, so a closed
  // outline of four edges ends at 4.
  EXPECT_EQ(endParam, 4.0);
  // The values below 1 lie on the arc edge, the others on straight ones. On a closed outline 4.0
  // would be the same point as 0.0, so it has no single parameter to come back to.
  for (double t : {0.0, 0.25, 0.5, 1.0, 1.7, 3.99}) {
    AcGePoint3d pt;
    ASSERT_EQ(p->getPointAtParam(t, pt), Acad::eOk);
    double back = -1.0;
    ASSERT_EQ(p->getParamAtPoint(pt, back), Acad::eOk) << t;
    EXPECT_NEAR(back, t, 1e-9);
  }
  double param = 0.0;
  EXPECT_EQ(p->getParamAtPoint(AcGePoint3d(5, 5, 0), param), Acad::eInvalidInput);
}

TEST(Curves, TransformsKeepShapes) {
  std::unique_ptr<AcDbPolyline> p(Square(10, 0.5));
  double before = 0.0, after = 0.0;
  p->getArea(before);
  AcGeMatrix3d mirror;
  // The second argument is the normal of the mirror plane, so x changes sign and y stays.
  mirror.setToMirroring(AcGePoint3d(0, 0, 0), AcGeVector3d::kXAxis);
  ASSERT_EQ(p->transformBy(mirror), Acad::eOk);
  p->getArea(after);
  EXPECT_NEAR(after, before, 1e-9) << "a mirror flips the bulges with the vertices";
  AcGeMatrix3d squash;
  squash(0, 0) = 2.0;
  // Stretching x alone would turn the arc edge into a piece of an ellipse, which a bulge cannot
  // express.
  EXPECT_EQ(p->transformBy(squash), Acad::eCannotScaleNonUniformly);

  AcDbArc arc(AcGePoint3d(0, 0, 0), 1.0, 0.0, kPi / 2);
  ASSERT_EQ(arc.transformBy(mirror), Acad::eOk);
  AcGePoint3d s, e;
  arc.getStartPoint(s);
  arc.getEndPoint(e);
  // The mirror reverses the direction of travel, so either end may be reported as the start.
  EXPECT_TRUE((s.isEqualTo(AcGePoint3d(-1, 0, 0), AcGeTol(1e-9, 1e-9)) && e.isEqualTo(AcGePoint3d(0, 1, 0), AcGeTol(1e-9, 1e-9))) ||
              (e.isEqualTo(AcGePoint3d(-1, 0, 0), AcGeTol(1e-9, 1e-9)) && s.isEqualTo(AcGePoint3d(0, 1, 0), AcGeTol(1e-9, 1e-9))));
  // Swapped ends without a matching direction would give the remaining three quarters of the
  // circle, 3 * pi / 2.
  EXPECT_NEAR(arc.totalAngle(), kPi / 2, 1e-12);
}

TEST(Solids, VolumeOfAnExtrudedProfile) {
  std::unique_ptr<AcDbPolyline> profile(Square(10, 1.0));
  profile->setElevation(100);
  AcDb3dSolid solid;
  ASSERT_EQ(solid.createExtrudedSolid(*profile, AcGeVector3d(3, 0, 2)), Acad::eOk);
  double base = 0.0;
  profile->getArea(base);
  EXPECT_NEAR(solid.volume(), base * 2, 1e-9) << "an oblique sweep counts its height only";
  double vol = 0.0;
  AcGePoint3d centroid;
  AcDbExtents ext;
  ASSERT_EQ(solid.getMassProp(vol, centroid, ext), Acad::eOk);
  // The sweep rises from 100 to 102, so the centroid lies halfway up.
  EXPECT_NEAR(centroid.z, 101.0, 1e-9);
  EXPECT_NEAR(ext.minPoint().z, 100.0, 1e-9);
  EXPECT_NEAR(ext.maxPoint().z, 102.0, 1e-9);
  ASSERT_EQ(solid.transformBy(AcGeMatrix3d::scaling(2.0)), Acad::eOk);
  // Doubling the size in three directions multiplies the volume by 8.
  EXPECT_NEAR(solid.volume(), base * 2 * 8, 1e-6);

  AcDb3dSolid box;
  ASSERT_EQ(box.createBox(1, 2, 3), Acad::eOk);
  double surface = 0.0;
  box.getArea(surface);
  EXPECT_NEAR(box.volume(), 6.0, 1e-12);
  EXPECT_NEAR(surface, 2 * (2 + 3 + 6), 1e-9);
  std::unique_ptr<AcDbPolyline> open(Square(1));
  open->setClosed(false);
  // An open outline encloses no area to sweep.
  EXPECT_EQ(AcDb3dSolid().createExtrudedSolid(*open, AcGeVector3d::kZAxis), Acad::eInvalidInput);
}

TEST(ComponentOutlines, FollowTheirGeometry) {
  CQzAcWall straight;
  straight.SetCentLine(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
  straight.SetQH(240);
  AcDbPolyline outline;
  ASSERT_EQ(straight.GetBound(outline), 1);
  double area = 0.0;
  outline.getArea(area);
  EXPECT_NEAR(area, 6000 * 240, 1e-6);

  // A quarter-circle wall of centre radius 1000: the band's area is sweep * r * w.
  CQzAcWall curved;
  // A quarter turn is passed as a bulge, the tangent of a quarter of its angle: tan((pi / 2) / 4)
  // = tan(pi / 8).
  curved.SetCentLine(AcGePoint3d(1000, 0, 0), AcGePoint3d(0, 1000, 0), std::tan(kPi / 8));
  curved.SetQH(200);
  ASSERT_EQ(curved.GetBound(outline), 1);
  outline.getArea(area);
  EXPECT_NEAR(area, kPi / 2 * 1000 * 200, 1e-6);
  // The wall runs counterclockwise, so its left side faces the centre: 1000 - 200 / 2 = 900, and
  // the right side is 1000 + 100 = 1100.
  EXPECT_NEAR(curved.GetLeftBorder().radius(), 900, 1e-9);
  EXPECT_NEAR(curved.GetRightBorder().radius(), 1100, 1e-9);

  CQzAcPole column;
  column.SetInsertPt(AcGePoint3d(100, 100, 0));
  column.SetSize(500, 400);
  column.SetBG(0, 3300);
  AcDbExtents ext;
  ASSERT_EQ(column.getGeomExtents(ext), Acad::eOk);
  // The insertion point is the middle of the section: 100 - 500 / 2 = -150 and 100 - 400 / 2 =
  // -100.
  EXPECT_TRUE(ext.minPoint().isEqualTo(AcGePoint3d(-150, -100, 0)));
  EXPECT_TRUE(ext.maxPoint().isEqualTo(AcGePoint3d(350, 300, 3300)));
  ASSERT_EQ(column.transformBy(AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis, AcGePoint3d(100, 100, 0))),
            Acad::eOk);
  column.getGeomExtents(ext);
  EXPECT_NEAR(ext.maxPoint().x - ext.minPoint().x, 400, 1e-9) << "turned: the width now runs along y";

  CQzAcLiangZZ beam;
  AcDbPolyline centre;
  centre.addVertexAt(0, AcGePoint2d(0, 0));
  centre.addVertexAt(1, AcGePoint2d(12000, 0));
  beam.SetCentPoly(centre);
  beam.SetWidth(300);
  beam.SetKuas({CQzAcLiangKua({AcGePoint2d(0, 0), AcGePoint2d(6000, 0), 0.0}),
                CQzAcLiangKua({AcGePoint2d(6000, 0), AcGePoint2d(12000, 0), 0.0})});
  int index = -1;
  // x = 8000 falls in the second span, and 100 off the centre line is within half the width, 150.
  // At 400 off the line no span is hit.
  ASSERT_EQ(beam.GetClickedKua(AcGePoint3d(8000, 100, 0), index), 1);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(beam.GetClickedKua(AcGePoint3d(8000, 400, 0), index), 0);
  // An index past the last span gives a null pointer, so callers must check it.
  EXPECT_EQ(beam.GetKua(2), nullptr);
}
