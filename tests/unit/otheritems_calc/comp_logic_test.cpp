// The opening sums by host-wall kind, and the component-entity services of
// the block tools.
#include "common/CompLogic.h"
#include "suite/qzopeningmodel/CDWHExport.h"
#include "tests/unit/otheritems_calc/calc_fixture.h"

namespace calc_test {
namespace {

// Tests that need host walls must call Walls() first; until then both ids are null.
class CompLogicTest : public CalcTest {
 protected:
  // An outer concrete wall along y = 0 and an inner brick wall along x = 0.
  void Walls() {
    outer = Wall(1, 302, 0, 0, 9000, 0, 300);
    // Starts at y = 1000, clear of the outer wall, so that no opening can lie on both.
    inner = Wall(2, 305, 0, 1000, 0, 9000, 200);
  }
  AcDbObjectId outer, inner;
};

TEST_F(CompLogicTest, HostWallComesFromThePlan) {
  Walls();
  const AcDbObjectId inOuter = Opening(10, 602, 1000, 0, 2500, 0, 900, 2700);
  const AcDbObjectId inInner = Opening(11, 601, 0, 2000, 0, 3000, 0, 2100);
  // Lies on neither centre line, so the look-up answers 0 and leaves the caller's id null.
  const AcDbObjectId loose = Opening(12, 602, 5000, 5000, 6500, 5000, 900, 2700);
  AcDbObjectId host;
  EXPECT_EQ(CDWHExport::GetDWHAttachObj(inOuter, host), 1);
  EXPECT_EQ(host, outer);
  EXPECT_EQ(CDWHExport::GetDWHAttachObj(inInner, host), 1);
  EXPECT_EQ(host, inner);
  AcDbObjectId none;
  EXPECT_EQ(CDWHExport::GetDWHAttachObj(loose, none), 0);
  EXPECT_TRUE(none.isNull());
  EXPECT_EQ(CCompLogic::Instance()->IsOuterWall(outer), 1);
  EXPECT_EQ(CCompLogic::Instance()->IsInnerWall(inner), 1);
  EXPECT_EQ(CCompLogic::Instance()->IsInnerWall(outer), 0);
}

// No wall is drawn here: these measures come from the opening alone, with its height taken as head
// minus sill, 2700 - 900 = 1800.
TEST_F(CompLogicTest, OpeningMeasuresFromTheirSize) {
  const AcDbObjectId w = Opening(10, 602, 0, 0, 1500, 0, 900, 2700);
  double area = 0, girth = 0, side = 0;
  EXPECT_EQ(CDWHExport::GetDWHArea(w, area), 1);
  EXPECT_DOUBLE_EQ(area, 1500.0 * 1800.0);
  EXPECT_EQ(CDWHExport::GetDWHGirth(w, girth), 1);
  EXPECT_DOUBLE_EQ(girth, 2 * (1500.0 + 1800.0));
  EXPECT_EQ(CDWHExport::GetDWHSideLength(w, side), 1);
  // Two jambs and one width, 2 x 1800 + 1500 = 5100; unlike the girth, the width counts once.
  EXPECT_DOUBLE_EQ(side, 2 * 1800.0 + 1500.0);
  const AcDbObjectId flat = Opening(11, 602, 0, 0, 1500, 0, 900, 900);
  EXPECT_EQ(CDWHExport::GetDWHArea(flat, area), 0) << "no height, no measure";
}

// Which sums each opening adds to, in m2 or m after the item's division.
struct OpeningCase {
  // Goes into the failure message only.
  const char* what;
  int type;
  int where;  // 0 outer wall, 1 inner wall, 2 unhosted
  // Entry i belongs to item 16 + i, in the order of the getter array in the test below.
  double sums[12];  // items 16 .. 27, in mm2 / mm as the sums give them
};

class OpeningTable : public CompLogicTest, public ::testing::WithParamInterface<OpeningCase> {};

// Each case draws one opening and asks all twelve sums, so a value that turns up in a wrong sum
// fails as surely as a missing one.
TEST_P(OpeningTable, EachOpeningCountsWhereTheTableSays) {
  const OpeningCase& c = GetParam();
  Walls();
  // 1500 wide, 1800 high: area 2.7e6, girth 6600, side length 5100.
  if (c.where == 0) Opening(20, c.type, 3000, 0, 4500, 0, 900, 2700);
  if (c.where == 1) Opening(20, c.type, 0, 4000, 0, 5500, 900, 2700);
  if (c.where == 2) Opening(20, c.type, 5000, 5000, 6500, 5000, 900, 2700);
  using Sum = int (CCompLogic::*)(double&);
  // The order is fixed by the columns of OpeningCase::sums: inner openings, outer openings, then
  // windows and doors of the outer wall and of the inner wall. Moving an entry means moving its
  // column in every case.
  const Sum sums[12] = {&CCompLogic::GetInnerWallOpeningArea,  &CCompLogic::GetInnerWallOpeningGirth,
                        &CCompLogic::GetOuterWallOpeningArea,  &CCompLogic::GetOuterWallOpeningGirth,
                        &CCompLogic::GetOuterWallWindowArea,   &CCompLogic::GetOuterWallWindowGirth,
                        &CCompLogic::GetOuterWallDoorArea,     &CCompLogic::GetOuterWallDoorSideLength,
                        &CCompLogic::GetInnerWallWindowArea,   &CCompLogic::GetInnerWallWindowGirth,
                        &CCompLogic::GetInnerWallDoorArea,     &CCompLogic::GetInnerWallDoorSideLength};
  for (int i = 0; i < 12; ++i) {
    // Starts at -1 so that a getter which returns without writing cannot pass for a sum of 0.
    // Success is expected even when no opening matches.
    double sum = -1;
    EXPECT_EQ((CCompLogic::Instance()->*sums[i])(sum), 1);
    EXPECT_DOUBLE_EQ(sum, c.sums[i]) << c.what << ", item " << 16 + i;
  }
}

// Area, girth and side length of the 1500 x 1800 opening that every case draws.
constexpr double A = 2.7e6, G = 6600, S = 5100;
// An opening without a host is not dropped: windows and doors then count for both the outer and
// the inner wall, while a hole counts for the outer wall only.
INSTANTIATE_TEST_SUITE_P(
    Cases, OpeningTable,
    ::testing::Values(
        OpeningCase{"window in outer wall", 602, 0, {0, 0, 0, 0, A, G, 0, 0, 0, 0, 0, 0}},
        OpeningCase{"window in inner wall", 602, 1, {0, 0, 0, 0, 0, 0, 0, 0, A, G, 0, 0}},
        OpeningCase{"unhosted window", 602, 2, {0, 0, 0, 0, A, G, 0, 0, A, G, 0, 0}},
        OpeningCase{"door in outer wall", 601, 0, {0, 0, 0, 0, 0, 0, A, S, 0, 0, 0, 0}},
        OpeningCase{"door in brick inner wall", 601, 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, A, S}},
        OpeningCase{"unhosted door", 601, 2, {0, 0, 0, 0, 0, 0, A, S, 0, 0, A, S}},
        OpeningCase{"hole in inner wall", 603, 1, {A, G, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        OpeningCase{"bay-window opening in outer wall", 605, 0, {0, 0, A, G, 0, 0, 0, 0, 0, 0, 0, 0}},
        OpeningCase{"unhosted hole", 603, 2, {0, 0, A, G, 0, 0, 0, 0, 0, 0, 0, 0}},
        OpeningCase{"unknown type 609", 609, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}));

TEST_F(CompLogicTest, AnOpeningTheProjectDoesNotKnowMatchesNoRow) {
  Walls();
  auto* dwh = new CQzAcDwhEnt();
  dwh->SetCentLine(AcGePoint3d(3000, 0, 0), AcGePoint3d(4500, 0, 0));
  dwh->SetBG(900, 2700);
  dwh->SetComId(77);  // no project row
  dwh->SetComType(602);
  // The cast selects the one-argument Add, which files no project row. The type set on the entity
  // is 602 all the same, so a sum of 0 shows that the project row decides.
  Add(static_cast<AcDbEntity*>(dwh));
  double sum = -1;
  CCompLogic::Instance()->GetOuterWallWindowArea(sum);
  EXPECT_EQ(sum, 0.0);
}

TEST_F(CompLogicTest, CollectComEntIdsSkipsErasedAndPlainEntities) {
  Walls();
  const AcDbObjectId gone = Opening(10, 602, 1000, 0, 2500, 0, 900, 2700);
  Line(0, 0, 1, 1);
  Add(new AcDbText(AcGePoint3d(0, 0, 0), L"t"));
  const AcDbObjectId vertex = Vertex(5, 5);
  // Erased after it was added, so its id was valid once and the walk over the drawing has to skip
  // it.
  EraseEntity(gone);
  AcDbObjectIdArray ids;
  ids.append(AcDbObjectId());  // kept: the call appends
  EXPECT_EQ(CCompLogic::Instance()->CollectComEntIds(db, ids), 1);
  // The null id from before plus both walls and the vertex, in drawing order; the line and the
  // text are left out.
  ASSERT_EQ(ids.length(), 4);
  EXPECT_EQ(ids[1], outer);
  EXPECT_EQ(ids[2], inner);
  EXPECT_EQ(ids[3], vertex);
  AcDbObjectIdArray none;
  EXPECT_EQ(CCompLogic::Instance()->CollectComEntIds(nullptr, none), 0);
}

TEST_F(CompLogicTest, IsComEntityAndGetVertexCent) {
  Walls();
  const AcDbObjectId vertex = Vertex(12, 34);
  const AcDbObjectId line = Line(0, 0, 1, 1);
  EXPECT_EQ(CCompLogic::Instance()->IsComEntity(outer), 1);
  EXPECT_EQ(CCompLogic::Instance()->IsComEntity(line), 0);
  // A vertex is no component entity here, although CollectComEntIds does return it.
  EXPECT_EQ(CCompLogic::Instance()->IsComEntity(vertex), 0);
  EXPECT_EQ(CCompLogic::Instance()->IsComEntity(AcDbObjectId()), 0);
  // A recognisable start value, to tell an untouched point from one reset to the origin.
  AcGePoint3d p(7, 8, 9);
  EXPECT_EQ(CCompLogic::Instance()->GetVertexCent(outer, p), 0);
  EXPECT_TRUE(p.isEqualTo(AcGePoint3d(7, 8, 9))) << "a wall leaves the point as set";
  EXPECT_EQ(CCompLogic::Instance()->GetVertexCent(vertex, p), 1);
  EXPECT_TRUE(p.isEqualTo(AcGePoint3d(12, 34, 0)));
  EraseEntity(inner);
  // The id itself is not null; it is the erased state that must give 0.
  EXPECT_EQ(CCompLogic::Instance()->IsComEntity(inner), 0);
}

}  // namespace
}  // namespace calc_test
