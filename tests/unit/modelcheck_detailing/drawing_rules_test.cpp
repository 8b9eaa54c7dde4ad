// The drawing rules on small floors: side bars (117), constructional
// columns (118), ring beams (119), lintels (120) and floor upturns (135),
// each from its thresholds.
#include <gtest/gtest.h>

#include "drawing_fixture.h"
#include "modelcheck/detailing/CheckGZZ.h"
#include "modelcheck/detailing/CheckQL.h"
#include "modelcheck/detailing/LDMNoQJ.h"
#include "modelcheck/detailing/LiangFGNoYJ.h"
#include "modelcheck/detailing/MCNoGL.h"
#include "suite/qzbeammodel/LiangParam.h"
#include "suite/qzprojdb/CAccessProject_ProjectInfoTable.h"

namespace mctest {
namespace {

using CheckEntAttr::CCheckGZZ;
using CheckEntAttr::CCheckQL;
using CheckEntAttr::CLDMNoQJ;
using CheckEntAttr::CLiangFGNoYJ;
using CheckEntAttr::CMCNoGL;

// Draws small cases on either side of a rule's limit, runs the rule over the floor and compares
// the component numbers it reports. ComIds keeps the order and the repeats of the findings, so an
// expected list also fixes how often a component is reported and in which order. Cases that share
// a drawing have their own component numbers and, where position matters, lie apart in y so that
// they do not affect each other. The fixture makes a new drawing for each test.
std::vector<int> ComIds(const CheckFindingList& list) {
  std::vector<int> ids;
  for (const ComIdErrorInfo& f : list) ids.push_back(f.comId);
  return ids;
}

class SideBarsTest : public DrawingFixture {};

// The web is the beam's depth less the 120 of the slab: 570 leaves 450 and is reported, 569 leaves
// 449 and is not. Depths 900 and 400 leave 780 and 280, well to either side of the limit.
TEST_F(SideBarsTest, AWebOf450WithoutSideBarsIsReported449IsNot) {
  // Beams 300 wide under a 120 slab whose top is the beams' top (3000).
  Slab(1, -1000, -1000, 20000, 20000);
  const struct {
    int comId;
    double depth;
    bool reported;
  } cases[] = {{11, 570, true}, {12, 569, false}, {13, 900, true}, {14, 400, false}};
  double y = 0;
  for (const auto& c : cases) {
    Beam(c.comId, 101, 0, y, 6000, y, 300, 3000 - c.depth, 3000);
    y += 2000;
  }
  CLiangFGNoYJ rule;
  const CheckFindingList found = RunFloor(rule);
  EXPECT_EQ(ComIds(found), (std::vector<int>{11, 13}));
  for (const ComIdErrorInfo& f : found) {
    EXPECT_EQ(f.message, CString(L"没有设置腰筋"));
    // A finding must also point at an entity of the drawing, not only name the component.
    EXPECT_FALSE(f.handle.isNull());
  }
}

// All webs are 600, so only the side bar text decides. Beam 21 has text on its middle span alone
// and no beam parameter, which leaves two failing spans and two findings with the same number.
// Beam 22 has no span text, but its parameter row serves both of its spans.
TEST_F(SideBarsTest, ASpanTakesItsOwnTextElseTheBeamsAndEachFailingSpanRepeats) {
  // No slab: the whole 600 is web.
  const AcDbObjectId own = Beam(21, 101, 0, 0, 12000, 0, 300, 2400, 3000, {4000, 8000});
  SetSpan(own, 1, CQZLiangInputDataSet::CFieldInfo::cmyj, L"G4C12");
  const AcDbObjectId inherits = Beam(22, 101, 0, 3000, 6000, 3000, 300, 2400, 3000, {3000});
  Parm(22, LiangParam::strcmyj, L"G2C12", L"侧面构造筋", 3);
  CLiangFGNoYJ rule;
  EXPECT_EQ(ComIds(RunFloor(rule)), (std::vector<int>{21, 21})) << "spans 1 and 3 of beam 21, each once";
  (void)inherits;
}

TEST_F(SideBarsTest, AFloorWithoutBeamsGivesNothing) {
  Slab(1, 0, 0, 6000, 6000);
  CLiangFGNoYJ rule;
  EXPECT_EQ(RunFloor(rule).GetSize(), 0);
}

class ConstructionalColumnTest : public DrawingFixture {};

// The columns stand centred on the wall's ends and each takes 250 from it. A wall of 5500 has a
// clear run of 5000, which still passes; 5501 leaves 5001 and is reported.
TEST_F(ConstructionalColumnTest, ARunOf5000BetweenColumnsIsNotReported5001Is) {
  const struct {
    int wall;
    double clear;
    bool reported;
  } cases[] = {{31, 5000, false}, {32, 5001, true}, {33, 4000, false}, {34, 7000, true}};
  double y = 0;
  int column = 100;
  for (const auto& c : cases) {
    // Columns 500 wide at both ends: the clear run is the wall's length less 500.
    const double length = c.clear + 500;
    Column(column++, 0, y);
    Column(column++, length, y);
    Wall(c.wall, 304, 0, y, length, y, 240);
    y += 3000;
  }
  CCheckGZZ rule;
  const CheckFindingList found = RunFloor(rule);
  EXPECT_EQ(ComIds(found), (std::vector<int>{32, 34}));
  ASSERT_EQ(found.GetSize(), 2);
  EXPECT_EQ(found[0].message, CString(L"净长超过5m未布置构造柱"));
}

// Wall 42 lies along wall 41 and leaves its run of 8000 whole, so 41 is reported. Wall 44 crosses
// wall 43 at x = 4000 and is 200 thick, which leaves two runs of 3900, both under the limit.
TEST_F(ConstructionalColumnTest, AParallelConcreteWallDoesNotCutACrossingOneDoes) {
  Wall(41, 304, 0, 0, 8000, 0, 240);
  Wall(42, 302, 0, 0, 8000, 0, 200);  // along the same line
  Wall(43, 304, 0, 3000, 8000, 3000, 240);
  Wall(44, 302, 4000, 2000, 4000, 4000, 200);  // across it at the middle
  CCheckGZZ rule;
  EXPECT_EQ(ComIds(RunFloor(rule)), (std::vector<int>{41}));
}

TEST_F(ConstructionalColumnTest, ThicknessesNeverJoinAndOneWallIsReportedOnce) {
  // 3000 + 3000 of one thickness join into 6000; of two thicknesses they do not.
  Wall(51, 304, 0, 0, 3000, 0, 240);
  Wall(52, 304, 3000, 0, 6000, 0, 240);
  Wall(53, 304, 0, 3000, 3000, 3000, 240);
  Wall(54, 305, 3000, 3000, 6000, 3000, 200);
  // One wall of 13000 cut by a column in the middle: two long pieces, one finding.
  Wall(55, 305, 0, 6000, 13000, 6000, 200);
  // The column covers 6250 to 6750, so each piece of wall 55 is 6250 long and would fail by
  // itself.
  Column(150, 6500, 6000);
  CCheckGZZ rule;
  const std::vector<int> found = ComIds(RunFloor(rule));
  ASSERT_EQ(found.size(), 2u);
  // Either wall of a joined run may carry the finding, so the test does not fix which one.
  EXPECT_TRUE(found[0] == 51 || found[0] == 52) << found[0];
  EXPECT_EQ(found[1], 55);
}

// Each wall is 3000 long and passes alone; only the joined 6000 fails. The previous findings name
// just one of the two, so a recheck that gathered only the walls named there would lose the
// finding. A second rule object is used, so nothing kept in the first can help.
TEST_F(ConstructionalColumnTest, ARecheckOfOneWallStillJoinsItsNeighbours) {
  Wall(56, 304, 0, 0, 3000, 0, 240);
  Wall(57, 304, 3000, 0, 6000, 0, 240);
  CCheckGZZ rule;
  const CheckFindingList first = RunFloor(rule);
  ASSERT_EQ(first.GetSize(), 1);
  CCheckGZZ again;
  const CheckFindingList second = RecheckFloor(again, 118, first);
  ASSERT_EQ(second.GetSize(), 1) << "the neighbour that makes the run long is not in the previous findings";
  EXPECT_EQ(second[0].comId, first[0].comId);
  EXPECT_EQ(second[0].handle, first[0].handle);
}

class RingBeamTest : public DrawingFixture {};

// Here the limit itself is reported: 4000 fails and 3999 passes, unlike the clear length of walls,
// where exactly 5000 passes.
TEST_F(RingBeamTest, HeightsOf4000AreReported3999AreNot) {
  Wall(61, 304, 0, 0, 6000, 0, 240, 0, 4000);
  Wall(62, 304, 0, 3000, 6000, 3000, 240, 0, 3999);
  Wall(63, 304, 0, 6000, 6000, 6000, 240, 0, 6000);
  CCheckQL rule;
  const CheckFindingList found = RunFloor(rule);
  EXPECT_EQ(ComIds(found), (std::vector<int>{61, 63}));
  ASSERT_FALSE(found.IsEmpty());
  EXPECT_EQ(found[0].message, CString(L"墙高超过4m未设置圈梁"));
}

// Both runs beside the beam, 0 to 2700 and 3300 to 6000, are under 4000, so wall 64 passes. Beam
// 202 has the same heights but only crosses wall 65 at x = 3000, so that wall still counts as 6000
// high.
TEST_F(RingBeamTest, ABeamRunAlongTheWallCutsTheHeightACrossingBeamDoesNot) {
  // 6000 high; a beam along it from 2700 to 3300 leaves two runs of 2700.
  Wall(64, 304, 0, 0, 6000, 0, 240, 0, 6000);
  Beam(201, 101, 0, 0, 6000, 0, 240, 2700, 3300);
  // The same wall with a beam crossing it at that height.
  Wall(65, 304, 0, 4000, 6000, 4000, 240, 0, 6000);
  Beam(202, 101, 3000, 3000, 3000, 5000, 240, 2700, 3300);
  CCheckQL rule;
  EXPECT_EQ(ComIds(RunFloor(rule)), (std::vector<int>{65}));
}

// The ring beam starts at 4300, so the height below it is still over 4000 and cannot clear the
// wall; only the length covered does. 2940 of 6000 is 49 percent and fails, while 3000 is exactly
// half and passes.
TEST_F(RingBeamTest, ARingBeamAlongHalfTheWallClearsItLessDoesNot) {
  const struct {
    int wall;
    double ring;  // length of the ring beam along the 6000 wall
    bool reported;
  } cases[] = {{66, 2940, true}, {67, 3000, false}, {68, 6000, false}};
  double y = 0;
  int ring = 300;
  for (const auto& c : cases) {
    Wall(c.wall, 304, 0, y, 6000, y, 240, 0, 4500);
    Line(new CQzAcQuanLiang(), ring++, 113, 0, y, c.ring, y, 240, 4300, 4500);
    y += 3000;
  }
  CCheckQL rule;
  EXPECT_EQ(ComIds(RunFloor(rule)), (std::vector<int>{66}));
}

// At 5000 high the wall would be reported, but its parameter row holds text that is not a number.
// The rule then gives no finding instead of falling back on the height of the drawn wall.
TEST_F(RingBeamTest, AWallWhoseElevationsCannotBeReadIsNeverReported) {
  Wall(69, 304, 0, 0, 6000, 0, 240, 0, 5000);
  Parm(69, L"ddbg", L"abc");
  CCheckQL rule;
  EXPECT_EQ(RunFloor(rule).GetSize(), 0);
}

class LintelTest : public DrawingFixture {};

// A lintel counts only if it is attached to the opening itself and on the right level. Opening 74
// has one above it that belongs to door 73, and opening 75 has its own but on level 1, so both are
// reported. Door 73 passes with its own lintel on level 0.
TEST_F(LintelTest, OpeningsWiderThan300NeedTheirOwnLintel) {
  const AcDbObjectId wall = Wall(70, 304, 0, 0, 20000, 0, 240);
  Opening(71, 603, wall, 1000, 300);                         // 300: no lintel needed
  Opening(72, 603, wall, 2000, 301);                         // 301 without lintel
  const AcDbObjectId door = Opening(73, 601, wall, 4000, 900);  // its own lintel
  Lintel(81, door, door);
  const AcDbObjectId other = Opening(74, 601, wall, 8000, 900);  // a lintel over it, attached to door 73
  Lintel(82, other, door);
  const AcDbObjectId high = Opening(75, 602, wall, 12000, 1500);  // its lintel on another level
  Lintel(83, high, high, 1);
  CMCNoGL rule;
  const CheckFindingList found = RunFloor(rule);
  EXPECT_EQ(ComIds(found), (std::vector<int>{72, 74, 75}));
  ASSERT_FALSE(found.IsEmpty());
  EXPECT_EQ(found[0].message, CString(L"所在处没布置过梁"));
}

// Surfaces share one outline, since these tests turn on the upturn values and the item rows, not
// on position.
class UpturnTest : public DrawingFixture {
 protected:
  AcDbObjectId Surface(int comId, const AcArray<int>& qj) {
    auto* f = new CQzAcFloor();
    f->SetQj(qj);
    return Area(f, comId, 702, {0, 0, 3000, 0, 3000, 3000, 0, 3000}, 0, 50);
  }
  void Item(int comId, const CString& sortqdid, const CString& name, int qddetype) {
    // The running number is both id and SortID, so rows sort in the order the test adds them. Bill
    // mode depends on this, as it looks at which row follows which.
    Insert(qzsuite::projdb::ComponentQDDETableDef(), {{{L"id", N(++itemId_)},
                                                       {L"comid", N(comId)},
                                                       {L"qddetype", N(qddetype)},
                                                       {L"name", name},
                                                       {L"sortqdid", sortqdid},
                                                       {L"SortID", N(itemId_)}}});
  }
  int itemId_ = 0;
};

// A row is a sub-row when its sortqdid extends that of the row before: 0101 follows 01, but 02
// does not. Surface 93 has its item complete and passes because one of its values is 300; the two
// zeros of surface 94 count as no upturn. Surface 95 has no items, so nothing calls for an upturn.
TEST_F(UpturnTest, BillModeNeedsTheItemDirectlyFollowedByItsFirstSubRow) {
  SetProjectInfo(L"QDMode", L"1");
  Surface(91, {});
  Item(91, L"01", L"立面起卷", 0);
  Item(91, L"0101", L"卷材防水", 1);
  Surface(92, {});
  Item(92, L"01", L"立面起卷", 0);
  Item(92, L"02", L"找平层", 0);  // not its sub-row
  Surface(93, {0, 300});
  Item(93, L"01", L"楼地面防潮层", 0);
  Item(93, L"0101", L"涂膜防水", 1);
  Surface(94, {0, 0});
  Item(94, L"01", L"楼地面防潮层", 0);
  Item(94, L"02", L"立面起卷", 0);  // two in a row: the second one's id counts
  Item(94, L"0201", L"卷材防水", 1);
  Surface(95, {});  // no items
  CLDMNoQJ rule;
  const CheckFindingList found = RunFloor(rule);
  EXPECT_EQ(ComIds(found), (std::vector<int>{91, 94}));
  ASSERT_FALSE(found.IsEmpty());
  EXPECT_EQ(found[0].message, CString(L"未设置起卷"));
}

// In this mode rows of type 1 count by name alone, with no sub-row needed and in any position: the
// second row of surface 96 is enough. Surface 97 has the right name on a row of type 0, which is
// passed over.
TEST_F(UpturnTest, QuotaModeTakesAnyRowOfTheItem) {
  SetProjectInfo(L"QDMode", L"0");
  Surface(96, {});
  Item(96, L"0001", L"找平层", 1);
  Item(96, L"0002", L"楼地面防潮层", 1);
  Surface(97, {});
  Item(97, L"0001", L"立面起卷", 0);  // a bill row: not in quota mode
  CLDMNoQJ rule;
  EXPECT_EQ(ComIds(RunFloor(rule)), (std::vector<int>{96}));
}

}  // namespace
}  // namespace mctest
