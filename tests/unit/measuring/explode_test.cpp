/*
 * Checks how entities of a drawing are turned into line and arc segments or into an outline
 * polyline, and that a scope guard erases entities when it is left. The tests draw through the
 * shared fixture, run one conversion on the resulting ids, and compare piece counts, lengths and
 * areas with values known from geometry. Ellipse pieces are entities of the drawing themselves,
 * while the segments from CreateBorder and GetBorderFrom are plain values in an array. Inputs that
 * cannot be converted have to give a count of 0 or a null segment.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "suite/qzarxcore/QzFunEnt.h"
#include "suite/qzarxcore/geo/QzFunBorder.h"
#include "suite/qzarxcore/geo/QzFunPoly.h"
#include "suite/qzlogic/CGeLineOpr.h"
#include "suite/qzrebarproj/CEraseEnt.h"
#include "suite/qzrebarproj/CQZGeoOpr.h"
#include "tests/unit/measuring/drawing_fixture.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

class Entities : public qztest::DrawingTest {};

TEST_F(Entities, AnEllipseSplitsIntoTenArcsAlongIt) {
  const AcDbObjectId ellipse = Ellipse(100, 200, 2000, 1000);
  AcDbObjectIdArray pieces;
  ASSERT_EQ(CQZGeoOpr::ExplodeEllipse(ellipse, pieces), 1);
  ASSERT_EQ(pieces.length(), 10);
  CArray<CGeBorder> borders;
  for (const AcDbObjectId& piece : pieces) {
    EXPECT_TRUE(QzFun::ent::IsArc(piece));
    EXPECT_EQ(QzFun::GetBorderFrom(piece, borders), 1);
  }
  // Each segment adds its share to the enclosed area, and round a closed chain the shares sum to
  // the whole: pi x 2000 x 1000 for this ellipse.
  double area = 0.0;
  // The index wraps with % 10, so the last piece is also checked against the start of the first.
  for (int i = 0; i < borders.GetSize(); ++i) {
    // Arcs run counter-clockwise; the pieces follow the ellipse one after the other.
    EXPECT_TRUE(borders[i].GetPointEnd().isEqualTo(borders[(i + 1) % 10].GetPointBegin(), AcGeTol(1e-6, 1e-6)));
    const AcGePoint3d m = borders[i].GetPointLCent();
    // Shifts and scales the point so that the ellipse becomes the unit circle. The vertex (2100,
    // 200), for example, gives u = 1 and v = 0.
    const double u = (m.x - 100) / 2000, v = (m.y - 200) / 1000;
    EXPECT_NEAR(u * u + v * v, 1.0, 0.01) << "the piece keeps close to the ellipse";
    area += borders[i].GetAreaTerm();
  }
  EXPECT_NEAR(area, kPi * 2e6, 1.0);
  EXPECT_FALSE(ellipse.isErased()) << "the ellipse stays";
}

TEST_F(Entities, OnlyLiveEllipsesSplit) {
  AcDbObjectIdArray pieces;
  const int before = LiveEntities();
  EXPECT_EQ(CQZGeoOpr::ExplodeEllipse(Line(0, 0, 1, 0), pieces), 0);
  // With 0 as the last argument even a live ellipse gives no pieces.
  EXPECT_EQ(CQZGeoOpr::ExplodeEllipse(Ellipse(0, 0, 20, 10), pieces, 0), 0);
  const AcDbObjectId gone = Ellipse(0, 0, 20, 10);
  QzFun::ent::Erase(gone);
  EXPECT_EQ(CQZGeoOpr::ExplodeEllipse(gone, pieces), 0);
  EXPECT_TRUE(pieces.isEmpty());
  EXPECT_EQ(LiveEntities(), before + 2) << "the line and one ellipse; no pieces";
}

TEST_F(Entities, TheEraseGuardErasesOnEveryWayOut) {
  const AcDbObjectId a = Line(0, 0, 1, 0);
  const AcDbObjectId b = Line(0, 0, 2, 0);
  EXPECT_THROW(
      {
        CEraseEnt guard(AcDbObjectIdArray{a, b});
        throw std::runtime_error("failed midway");
      },
      std::runtime_error);
  EXPECT_TRUE(a.isErased());
  EXPECT_TRUE(b.isErased());

  const AcDbObjectId kept = Line(0, 0, 3, 0);
  {
    CEraseEnt guard(kept);
    // After Release the destructor at the end of this block leaves the line alone.
    guard.Release();
  }
  EXPECT_FALSE(kept.isErased());
}

TEST_F(Entities, SegmentsOfEachKind) {
  // count is the number of segments CreateBorder must return, and length is their sum in drawing
  // units.
  struct Case {
    const char* name;
    AcDbObjectId id;
    int count;
    double length;
  };
  // A full circle and a three quarter arc both come as two segments. In the square the bulge of
  // 1.0 belongs to the second vertex and makes that side a half circle of radius 500, so the
  // length is 3 x 1000 + 500 x pi, about 4570.8.
  const std::vector<Case> cases = {
      {"line", Line(0, 0, 3000, 4000), 1, 5000.0},
      {"circle", Circle(0, 0, 1000), 2, 2 * kPi * 1000.0},
      {"three quarter arc", Add(new AcDbArc(AcGePoint3d(0, 0, 0), 1000, 0, 1.5 * kPi)), 2, 1.5 * kPi * 1000.0},
      {"square with a round side", Add(ClosedPolyline({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}, {0, 1.0})), 4,
       3000.0 + kPi * 500.0},
      {"ellipse", Ellipse(0, 0, 2000, 1000), QzFun::kEllipseArcsPerTurn, 9688.45},
      {"slab outline", Slab({{0, 0}, {2000, 0}, {2000, 1000}, {0, 1000}}), 4, 6000.0},
      {"text", Text(L"A"), 0, 0.0},
      {"zero circle", Circle(0, 0, 0), 0, 0.0},
  };
  for (const Case& c : cases) {
    CArray<CGeBorder> borders;
    EXPECT_EQ(CGeLineOpr::Instance()->CreateBorder(c.id, borders), c.count) << c.name;
    double length = 0.0;
    for (const CGeBorder& b : borders) length += b.GetLength();
    // The tolerance leaves room for the ellipse, whose arcs only approximate its girth.
    EXPECT_NEAR(length, c.length, 0.05) << c.name;
  }
}

TEST_F(Entities, ALineComponentStandsForItsCentreLine) {
  const AcDbObjectId wall = Wall(0, 0, 3000, 0, 240);
  const CGeBorder centre = CGeLineOpr::Instance()->CreateBorder(wall);
  EXPECT_DOUBLE_EQ(centre.GetLength(), 3000.0);
  EXPECT_TRUE(centre.GetPointBegin().isEqualTo({0, 0, 0}));
  CArray<CGeBorder> borders;
  EXPECT_EQ(CGeLineOpr::Instance()->CreateBorder(wall, borders, CGeLineOpr::kCentre), 1);
  EXPECT_EQ(CGeLineOpr::Instance()->CreateBorder(wall, borders, CGeLineOpr::kOutline), 4);
  EXPECT_TRUE(CGeLineOpr::Instance()->CreateBorder(Square(0, 0, 10)).IsNull()) << "no one segment stands for it";
  EXPECT_TRUE(CGeLineOpr::Instance()->CreateBorder(AcDbObjectId()).IsNull());

  AcDbPolyline outline;
  EXPECT_EQ(QzFun::GetPoly(wall, outline), 1);
  double area = 0.0;
  outline.getArea(area);
  EXPECT_NEAR(area, 3000.0 * 240.0, 1e-6);
  // outline still holds the wall's vertices here, so the zero vertex count below shows that a
  // refused entity also empties it.
  EXPECT_EQ(QzFun::GetPoly(Line(0, 0, 1, 0), outline), 0);
  EXPECT_EQ(outline.numVerts(), 0u);
}

}  // namespace
