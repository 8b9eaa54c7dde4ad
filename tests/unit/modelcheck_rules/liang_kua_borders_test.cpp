// The span reader: every span's centre segment in span order, appended to
// what the list holds; nothing for an id that is no beam.
#include <gtest/gtest.h>

#include "modelcheck/rules/LiangKuaBorders.h"
#include "rules_fixture.h"

namespace rulestest {
namespace {

using LiangKuaBordersTest = RulesTest;

TEST_F(LiangKuaBordersTest, GivesEachSpanInOrder) {
  const AcDbObjectId beam = Beam(AcGePoint3d(0, 0, 0), AcGePoint3d(12000, 0, 0), {3000, 8000});
  CArray<CGeBorder> borders;
  borders.Add(CGeBorder(AcGePoint3d(-1, -1, 0), AcGePoint3d(-2, -2, 0)));
  ASSERT_EQ(GetLiangKuaBorders(beam, borders), 3);
  ASSERT_EQ(borders.GetSize(), 4) << "appended after what the list held";
  const double ends[][2] = {{0, 3000}, {3000, 8000}, {8000, 12000}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(borders[i + 1].GetPointBegin().x, ends[i][0]) << i;
    EXPECT_DOUBLE_EQ(borders[i + 1].GetPointEnd().x, ends[i][1]) << i;
  }
}

TEST_F(LiangKuaBordersTest, NothingForAnIdThatIsNoBeam) {
  const AcDbObjectId column = Column(0, 0);
  CArray<CGeBorder> borders;
  EXPECT_EQ(GetLiangKuaBorders(column, borders), 0);
  EXPECT_EQ(GetLiangKuaBorders(AcDbObjectId::kNull, borders), 0);
  EXPECT_EQ(borders.GetSize(), 0);
}

}  // namespace
}  // namespace rulestest
