#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "suite/qzlogic/CAreaOprFast.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Shapes {
  CArray<CGeBorder> borders;
  Shapes& Line(double x0, double y0, double x1, double y1) {
    borders.Add(CGeBorder(AcGePoint2d(x0, y0), AcGePoint2d(x1, y1)));
    return *this;
  }
  Shapes& Rect(double x0, double y0, double x1, double y1) {
    return Line(x0, y0, x1, y0).Line(x1, y0, x1, y1).Line(x1, y1, x0, y1).Line(x0, y1, x0, y0);
  }
  // Two half arcs, the way a circle's segments come.
  Shapes& Circle(double cx, double cy, double r) {
    borders.Add(CGeBorder(AcGePoint2d(cx + r, cy), AcGePoint2d(cx - r, cy), 1.0));
    borders.Add(CGeBorder(AcGePoint2d(cx - r, cy), AcGePoint2d(cx + r, cy), 1.0));
    return *this;
  }
};

struct AnalysisCase {
  std::string name;
  Shapes shapes;
  std::vector<double> areas;  // the regions' areas, in any order
  double tolerance;           // per region, mm2
};

void PrintTo(const AnalysisCase& c, std::ostream* os) { *os << c.name; }

std::vector<AnalysisCase> Cases() {
  return {
      {"FourSeparateSides", Shapes().Rect(0, 0, 3000, 2000), {6e6}, 1e-6},
      {"OneLineAlone", Shapes().Line(0, 0, 3000, 0), {}, 0},
      {"OpenPolylineOfThreeSides", Shapes().Line(0, 0, 1000, 0).Line(1000, 0, 1000, 1000).Line(1000, 1000, 0, 1000), {}, 0},
      {"TwoOverlappingRectangles", Shapes().Rect(0, 0, 2000, 1000).Rect(1000, 500, 3000, 1500), {1.5e6, 0.5e6, 1.5e6}, 1e-6},
      // A bar with a stem, the stem ending inside a square and the bar
      // reaching out of it: only the square is closed.
      {"TWithDanglingStem",
       Shapes().Rect(0, 0, 1000, 1000).Line(500, 1000, 500, 400).Line(-300, 1000, 1300, 1000),
       {1e6},
       1e-6},
      {"TShapeAloneBoundsNothing", Shapes().Line(0, 1000, 1000, 1000).Line(500, 1000, 500, 0), {}, 0},
      {"TwoSquaresSharingASide", Shapes().Rect(0, 0, 1000, 1000).Rect(1000, 0, 2000, 1000), {1e6, 1e6}, 1e-6},
      // A polyline that crosses itself bounds its two loops.
      {"FigureEight", Shapes().Line(0, 0, 1000, 1000).Line(1000, 1000, 1000, 0).Line(1000, 0, 0, 1000).Line(0, 1000, 0, 0),
       {0.25e6, 0.25e6}, 1e-6},
      {"TheSameRectangleTwice", Shapes().Rect(0, 0, 1000, 500).Rect(0, 0, 1000, 500), {0.5e6}, 1e-6},
      {"CrossOfTwoLinesInASquare",
       Shapes().Rect(0, 0, 1000, 1000).Line(0, 0, 1000, 1000).Line(0, 1000, 1000, 0),
       {0.25e6, 0.25e6, 0.25e6, 0.25e6},
       1e-6},
      // Each loop bounds its own region; the outer region is its outline.
      {"SquareInsideASquareWithoutTouching", Shapes().Rect(0, 0, 3000, 3000).Rect(1000, 1000, 2000, 2000), {9e6, 1e6}, 1e-6},
      {"Circle", Shapes().Circle(0, 0, 1000), {kPi * 1e6}, 1.0},
      {"CircleCutByADiameter", Shapes().Circle(0, 0, 1000).Line(-1500, 0, 1500, 0), {kPi / 2 * 1e6, kPi / 2 * 1e6}, 1.0},
      // The quarter disc inside the square, the rest of the disc, and the
      // rest of the square.
      {"CircleOverlappingASquare",
       Shapes().Circle(0, 0, 1000).Rect(0, 0, 2000, 2000),
       {kPi / 4 * 1e6, 3 * kPi / 4 * 1e6, 4e6 - kPi / 4 * 1e6},
       200.0},
      // Sides that stop a few micrometres short of each other still close.
      {"SidesMeetingWithinTheTolerance",
       Shapes().Line(0, 0, 1000, 0).Line(1000.0004, 0, 1000, 1000).Line(1000, 1000, 0, 1000).Line(0, 999.9996, 0, 0.0003),
       {1e6},
       5.0},
      // A divider that stops a fraction of a micrometre short of the far side still divides.
      {"DividerEndingJustShortOfASide", Shapes().Rect(0, 0, 1000, 1000).Line(500, 0, 500, 999.9995), {0.5e6, 0.5e6}, 5.0},
  };
}

class AreaAnalysis : public ::testing::TestWithParam<AnalysisCase> {};

TEST_P(AreaAnalysis, FindsTheBoundedRegions) {
  const AnalysisCase& c = GetParam();
  CArray<CGeArea> regions;
  ASSERT_EQ(CAreaOprFast().AnalyseAreas_Large(c.shapes.borders, 0, regions), static_cast<int>(c.areas.size()));
  std::vector<double> expected = c.areas;
  for (const CGeArea& region : regions) {
    EXPECT_GT(region.GetSignedArea(), 0.0) << "regions run counter-clockwise";
    for (int i = 0; i < region.GetBorderCount(); ++i) {
      const CGeBorder& b = region.GetBorder(i);
      const CGeBorder& next = region.GetBorder((i + 1) % region.GetBorderCount());
      EXPECT_TRUE(b.GetPointEnd().isEqualTo(next.GetPointBegin(), AcGeTol(1e-6, 1e-6))) << "a closed ring";
    }
    AcDbPolyline outline;
    ASSERT_EQ(region.GetPoly(outline), 1);
    double area = 0.0;
    outline.getArea(area);
    EXPECT_NEAR(area, region.GetArea(), 1e-6);
    const auto match = std::find_if(expected.begin(), expected.end(),
                                    [&](double a) { return std::fabs(a - area) <= c.tolerance; });
    ASSERT_NE(match, expected.end()) << "unexpected region of area " << area;
    expected.erase(match);
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, AreaAnalysis, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<AnalysisCase>& info) { return info.param.name; });

TEST(AreaAnalysisRegions, ArcsComeBackAsArcsAndCutSidesJoinAgain) {
  CArray<CGeArea> regions;
  ASSERT_EQ(CAreaOprFast().AnalyseAreas_Large(Shapes().Circle(0, 0, 1000).borders, 0, regions), 1);
  EXPECT_EQ(regions[0].GetBorderCount(), 2);
  EXPECT_TRUE(regions[0].GetBorder(0).IsArc());
  EXPECT_NEAR(regions[0].GetArea(), kPi * 1e6, 1e-3);

  // The dangling stem cuts the top side; once it is gone the side is whole.
  ASSERT_EQ(CAreaOprFast().AnalyseAreas_Large(Shapes().Rect(0, 0, 1000, 1000).Line(500, 1000, 500, 400).borders, 0,
                                              regions),
            1);
  EXPECT_EQ(regions[0].GetBorderCount(), 4);
}

TEST(AreaAnalysisRegions, BrokenSegmentsAreLeftOutAndUnknownFlagsRefused) {
  Shapes s;
  s.Rect(0, 0, 1000, 1000);
  s.borders.Add(CGeBorder(AcGePoint2d(std::nan(""), 0), AcGePoint2d(500, 500)));
  s.borders.Add(CGeBorder(AcGePoint2d(0, 0), AcGePoint2d(std::numeric_limits<double>::infinity(), 500)));
  s.borders.Add(CGeBorder());
  s.borders.Add(CGeBorder(AcGePoint2d(300, 300), AcGePoint2d(300, 300)));
  CArray<CGeArea> regions;
  ASSERT_EQ(CAreaOprFast().AnalyseAreas_Large(s.borders, 0, regions), 1);
  EXPECT_NEAR(regions[0].GetArea(), 1e6, 1e-6);

  EXPECT_EQ(CAreaOprFast().AnalyseAreas_Large(s.borders, 1, regions), -1);
  EXPECT_EQ(regions.GetSize(), 0);
  EXPECT_EQ(CAreaOprFast().AnalyseAreas_Large(CArray<CGeBorder>(), 0, regions), 0);
}

TEST(AreaAnalysisRegions, AGridOfSquaresGivesEveryCell) {
  Shapes s;
  const int n = 10;
  for (int i = 0; i <= n; ++i) {
    s.Line(0, i * 100.0, n * 100.0, i * 100.0);
    s.Line(i * 100.0, 0, i * 100.0, n * 100.0);
  }
  CArray<CGeArea> regions;
  ASSERT_EQ(CAreaOprFast().AnalyseAreas_Large(s.borders, 0, regions), n * n);
  for (const CGeArea& r : regions) EXPECT_NEAR(r.GetArea(), 1e4, 1e-6);
}

}  // namespace
