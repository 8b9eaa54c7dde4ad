// Rule 108: duplicates on one floor and on the storey above, the groups
// that are never compared, the plan-only types, the storeys a standard
// floor stands for, the rebar edition's suite entries, and re-checks.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "modelcheck/rules/EntRepeatCheacker.h"
#include "rules_fixture.h"
#include "suite/qzarxcore/QzFunCad.h"

namespace rulestest {
namespace {

using CheckEntAttr::CEntRepeatCheacker;

// Floors a test hands to the rule.
class TestFloors : public FloorAccess {
 public:
  BOOL GetNextFloorId(int floorId, int& next) override {
    const auto it = next_.find(floorId);
    if (it == next_.end()) return FALSE;
    next = it->second;
    return TRUE;
  }
  // A floor with no entry comes back as null, which is how a test stages a floor copy that cannot
  // be opened. The map only borrows the databases, so they have to outlive the rule's run.
  AcDbDatabase* OpenFloorDatabase(int floorId) override {
    const auto it = dbs.find(floorId);
    return it == dbs.end() ? nullptr : it->second;
  }
  std::map<int, AcDbDatabase*> dbs;
  std::map<int, int> next_;
};

// Records the storeys the rule compares.
class WatchedRepeat : public CEntRepeatCheacker {
 public:
  // Takes the place of the real comparison and does not call it, so no finding is added through
  // this method; the test reads the planned storeys and offsets from calls instead.
  void CheckUpperFloor(int, AcDbDatabase*, int upperFloorId, AcDbDatabase*, double offset, CheckFindingList&) override {
    calls.emplace_back(upperFloorId, offset);
  }
  std::vector<std::pair<int, double>> calls;
};

class RepeatTest : public RulesTest {
 public:
  // Builds a new rule for each call, so nothing held in a rule passes from one run to the next.
  // With no types given, the run selects the type of every component in the current drawing.
  CheckFindingList RunRule(std::vector<int> types = {}) {
    CEntRepeatCheacker rule;
    rule.SetFloorAccess(&floors);
    return Run(rule, 108, std::move(types));
  }
  TestFloors floors;
};

TEST_F(RepeatTest, PairsOnOneFloor) {
  struct Case {
    const char* name;
    std::function<void(RepeatTest&)> draw;
    int findings;
  } cases[] = {
      {"two identical columns: one finding",
       [](RepeatTest& t) {
         t.Column(0, 0);
         t.Column(0, 0);
       },
       1},
      {"three identical columns: one finding per pair",
       [](RepeatTest& t) {
         for (int i = 0; i < 3; ++i) t.Column(0, 0);
       },
       3},
      {"a slab and a beam at one place: different groups",
       [](RepeatTest& t) {
         // Both bodies fill the same box: the slab lies 150 to each side of the line y = 0 like
         // the 300 wide beam, and both stand from 2400 to 3000. So only the grouping by type can
         // keep them apart.
         t.Area<CQzAcBan>(0, -150, 6000, 150, 401, 2400, 3000);
         t.Beam(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
       },
       0},
      {"two 409 slabs at different heights: compared in plan (flag 0)",
       [](RepeatTest& t) {
         t.Area<CQzAcBan>(0, 0, 3000, 3000, 409, 0, 100);
         t.Area<CQzAcBan>(0, 0, 3000, 3000, 409, 2000, 2100);
       },
       1},
      {"two 408 slabs at different heights: heights compared (flag 1)",
       [](RepeatTest& t) {
         // Same outlines and heights as in the 409 case, so the type alone turns the result from 1
         // to 0: 0 to 100 and 2000 to 2100 do not meet.
         t.Area<CQzAcBan>(0, 0, 3000, 3000, 408, 0, 100);
         t.Area<CQzAcBan>(0, 0, 3000, 3000, 408, 2000, 2100);
       },
       0},
      {"columns side by side",
       [](RepeatTest& t) {
         t.Column(0, 0);
         t.Column(500, 0);
       },
       0},
      {"walls of two types at one place: two type groups",
       [](RepeatTest& t) {
         t.Wall(0, 0, 6000, 0, 240, 304);
         t.Wall(0, 0, 6000, 0, 240, 305);
       },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshDrawing();
    c.draw(*this);
    EXPECT_EQ(RunRule().GetSize(), c.findings);
  }
}

TEST_F(RepeatTest, TheFindingNamesItsPartner) {
  const AcDbObjectId a = Column(0, 0), b = Column(0, 0);
  // nextComId_ still holds the id of the column drawn last, b, so the name goes to the partner
  // that the message has to quote.
  File(nextComId_, 201, L"KZ7");
  const CheckFindingList out = RunRule();
  ASSERT_EQ(out.GetSize(), 1);
  EXPECT_EQ(out[0].handle, HandleOf(a));
  ASSERT_EQ(out[0].relHandles.length(), 1);
  EXPECT_EQ(out[0].relHandles[0], HandleOf(b));
  EXPECT_EQ(out[0].message, L"与本层构件 KZ7(句柄:" + QzFun::cad::Handle2Str(HandleOf(b)) + L")重复");
  EXPECT_EQ(out[0].checkType, 108);
}

TEST_F(RepeatTest, ARecheckFindsTheDuplicateAgainThoughItsPartnerHasNoFinding) {
  Column(0, 0);
  Column(0, 0);
  Column(3000, 0);
  Column(3000, 0);
  CEntRepeatCheacker rule;
  rule.SetFloorAccess(&floors);
  const CheckFindingList first = Run(rule, 108);
  ASSERT_EQ(first.GetSize(), 2);
  CheckFindingList one;
  // first[1] is the finding of one pair. Its partner column heads no finding of the first run, so
  // the re-check has to look beyond the handles it is given to meet that column again.
  one.Add(first[1]);
  // Recheck keeps the selection that Run left in context_, so a normal run has to come first.
  const CheckFindingList again = Recheck(rule, 108, one);
  ASSERT_EQ(again.GetSize(), 1) << "only the finding checked again";
  EXPECT_EQ(again[0].handle, first[1].handle);
  EXPECT_EQ(again[0].relHandles, first[1].relHandles);
}

TEST_F(RepeatTest, AStandardFloorIsComparedWithItselfPerStoreyAndThenWithTheFloorAbove) {
  // One floor id stands for storeys 3, 4 and 5 of 3000 each, and floor 6 starts at 6000 + 3 * 3000
  // = 15000.
  FloorRow(3, 3, L"3~5", L"3000", 6000);
  FloorRow(6, 6, L"6", L"", 15000);
  FloorRow(7, 7, L"7", L"2800", 17800);
  AcDbDatabase six(true, true), seven(true, true);
  floors.dbs = {{3, db}, {6, &six}, {7, &seven}};
  WatchedRepeat rule;
  rule.SetFloorAccess(&floors);
  CheckFindingList out;
  rule.CheckFloor(3, db, out);
  const std::vector<std::pair<int, double>> expected{{3, -3000.0}, {3, -3000.0}, {6, -3000.0}};
  EXPECT_EQ(rule.calls, expected) << "-h(3), -h(4) on itself, -h(5) on floor 6";
  rule.calls.clear();
  rule.CheckFloor(6, &six, out);
  EXPECT_TRUE(rule.calls.empty()) << "storey 6 has no height: skipped, not compared at 0";
  // With floor 6 gone OpenFloorDatabase gives null, and the two storeys compared on floor 3 itself
  // remain.
  floors.dbs.erase(6);
  rule.CheckFloor(3, db, out);
  EXPECT_EQ(rule.calls.size(), 2u) << "a floor whose copy cannot be opened is skipped";
}

TEST_F(RepeatTest, TheStoreyAboveRepeatsWhatReachesIntoIt) {
  FloorRow(1, 1, L"1", L"3000", 0);
  FloorRow(2, 2, L"2", L"3000", 3000);
  AcDbDatabase upper(true, true);
  floors.dbs = {{1, db}, {2, &upper}};
  const AcDbObjectId tall = Column(0, 0, 500, 201, 0, 3500);  // its top reaches 500 into floor 2
  Column(6000, 0);                                           // stops at floor 2's bottom
  auto above = [&](double x) {
    auto* c = new CQzAcPole();
    c->SetInsertPt(AcGePoint3d(x, 0, 0));
    c->SetSize(500, 500);
    const AcDbObjectId id = Add(c, 201, 3000, 6000, 0, &upper);
    CQzAcEntity* e = nullptr;
    acdbOpenObject(e, id, AcDb::kForWrite);
    // Add stamps kFloor on what it draws, so the column has to be opened again to carry the floor
    // id of the upper drawing.
    e->SetFloorId(2);
    e->close();
    return id;
  };
  const AcDbObjectId over = above(0);
  above(6000);
  // Rooms have no elevation of their own: never compared across floors.
  Area<CQzAcRoom>(0, 3000, 6000, 6000, 701, 0, 3000);
  auto* room = new CQzAcRoom();
  AcDbPolyline outline;
  Rect(outline, 0, 3000, 6000, 6000);
  room->SetOutline(outline);
  Add(room, 701, 3000, 6000, 0, &upper);
  const CheckFindingList out = RunRule();
  ASSERT_EQ(out.GetSize(), 1);
  EXPECT_EQ(out[0].handle, HandleOf(tall));
  EXPECT_EQ(out[0].relHandles[0], HandleOf(over));
  EXPECT_EQ(out[0].message.Left(6), CString(L"与上层构件 "));
}

TEST_F(RepeatTest, AStandardFloorsEntityIsNeverItsOwnPartner) {
  FloorRow(kFloor, 3, L"3~4", L"3000", 6000);
  floors.dbs = {{kFloor, db}};
  // One storey up its copy starts at 3000, so the column overlaps its own copy by 500 and must
  // still not be reported.
  Column(0, 0, 500, 201, 0, 3500);  // reaches into the storey it stands for above
  EXPECT_EQ(RunRule().GetSize(), 0);
  // On its own storey it starts 10 above the tall column's top at 3500, so they do not meet; one
  // storey up the tall one spans 3000 to 6500 and takes in 3510 to 3600.
  const AcDbObjectId low = Column(0, 0, 500, 201, 3510, 3600);  // a second entity, above the tall one's top
  const CheckFindingList out = RunRule();
  ASSERT_EQ(out.GetSize(), 1) << "the low one meets the tall one one storey up";
  EXPECT_EQ(out[0].handle, HandleOf(low));
}

TEST_F(RepeatTest, RebarIsComparedByTypeInTheQuantityEditionAndByTheSuiteInTheRebarEdition) {
  Area<CQzAcBanJin>(0, 0, 3000, 3000, 1102);
  Area<CQzAcBanJin>(0, 0, 3000, 3000, 1102);
  auto hanger = [&]() {
    auto* h = new CQzAcDiaoJin();
    AcDbPolyline region;
    Rect(region, 5000, 0, 5200, 200);
    h->SetOutline(region);
    return Add(h, 109);
  };
  const AcDbObjectId h1 = hanger(), h2 = hanger();
  EXPECT_EQ(RunRule().GetSize(), 2) << "quantity edition: the 1102 pair and the 109 pair";
  CProjectVar::Instance()->SetRunMode(1);
  CheckFindingList out = RunRule();
  ASSERT_EQ(out.GetSize(), 1) << "rebar edition: the hangers by the suite; slab rebar goes to its layer check";
  EXPECT_EQ(out[0].handle, HandleOf(h1));
  EXPECT_EQ(out[0].relHandles[0], HandleOf(h2));
  EXPECT_EQ(out[0].message.Left(4), CString(L"与构件 "));
  // Hangers out of the selected types: the suite's entries are out of scope too.
  EXPECT_EQ(RunRule({1102}).GetSize(), 0);
  EXPECT_EQ(RunRule({109}).GetSize(), 1);
}

TEST_F(RepeatTest, ASuiteEntryOfThreeGivesOneFindingNamingBothOthers) {
  const AcDbObjectId a = Column(0, 0), b = Column(10, 0), c = Column(20, 0);
  const AcDbObjectId stranger = Wall(0, 5000, 100, 5000);
  CEntRepeatCheacker rule;
  SelectAll(context_, 108, {201});
  // AddSuiteRepeatFindings is called directly here, without Run, so the test has to set the
  // context itself.
  rule.context = &context_;
  SLPubFun::ErrorInfo three, one, outOfScope;
  three.ObjIds = {a, b, c};
  // A lone component has no partner to name, and the entry after it starts with a wall of type
  // 304, which the selection of 201 leaves out; neither may give a finding.
  one.ObjIds = {a};
  outOfScope.ObjIds = {stranger, a};
  CheckFindingList out;
  rule.AddSuiteRepeatFindings(4, {three, one, outOfScope}, out);
  ASSERT_EQ(out.GetSize(), 1);
  // 4 differs from kFloor, so the floor id must come from the argument.
  EXPECT_EQ(out[0].floorId, 4);
  EXPECT_EQ(out[0].handle, HandleOf(a));
  EXPECT_EQ(out[0].relHandles, (AcArray<AcDbHandle>{HandleOf(b), HandleOf(c)}));
  EXPECT_EQ(out[0].message, L"与构件 " + CEntRepeatCheacker::FormatEntName(b) + L"," +
                                CEntRepeatCheacker::FormatEntName(c) + L"重复");
}

}  // namespace
}  // namespace rulestest
