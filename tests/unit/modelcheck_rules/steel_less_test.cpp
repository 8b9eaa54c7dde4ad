// Rule 116: the seven sub-checks of missing rebar, each as a table of cases.
#include <gtest/gtest.h>

#include <functional>

#include "modelcheck/rules/SteelLess.h"
#include "rules_fixture.h"

namespace rulestest {
namespace {

using CheckEntAttr::CSteelLess;

// Tells the rule what lies above the checked floor. As set up here there is no next floor, so
// slabs count as top slabs unless a test sets hasNext. The database is only pointed to: the test
// that sets it owns it and must keep it alive through its runs.
class Floors : public FloorAccess {
 public:
  BOOL GetNextFloorId(int floorId, int& next) override {
    if (!hasNext) return FALSE;
    next = floorId + 1;
    return TRUE;
  }
  AcDbDatabase* OpenFloorDatabase(int) override { return above; }
  bool hasNext = false;
  AcDbDatabase* above = nullptr;
};

class SteelLessTest : public RulesTest {
 public:
  // Each call uses a new rule object, so nothing carries over from one run to the next. With no
  // types given, no component type is left out.
  CheckFindingList RunRule(std::vector<int> types = {}) {
    CSteelLess rule;
    rule.SetFloorAccess(&floors);
    return Run(rule, 116, std::move(types));
  }
  // The findings of one message.
  CheckFindingList Only(const CheckFindingList& out, const char* message) {
    // One run reports the findings of several sub-checks together, so a test has to pick out its
    // own by the exact message text. The order of the findings is kept, which the comparisons of
    // handles rely on.
    CheckFindingList some;
    for (const ComIdErrorInfo& f : out)
      if (f.message.ToUtf8() == message) some.Add(f);
    return some;
  }
  // A square of 60 centred on the point: TieBar(250, 0) covers x 220 to 280 and y -30 to 30.
  AcDbObjectId TieBar(double x, double y) { return Area<CQzAcSteelBarEnt>(x - 30, y - 30, x + 30, y + 30, 312); }
  // Holds for the component added last, so read it before adding another one.
  int LastComId() const { return nextComId_; }
  Floors floors;
};

// Ties may be drawn at the crossings or set as an attribute of the wall. A wall with one crossing
// bare gives one finding.
TEST_F(SteelLessTest, MasonryTiesAtEveryCrossingWithASupport) {
  struct Case {
    const char* name;
    std::function<void(SteelLessTest&, int wall)> extra;
    bool reported;
  } cases[] = {
      {"ties at both columns",
       [](SteelLessTest& t, int) {
         t.TieBar(250, 0);
         t.TieBar(5760, 15);  // 10 beyond the column's side, 15 beside the line: within 21
       },
       false},
      {"a tie missing at one column", [](SteelLessTest& t, int) { t.TieBar(250, 0); }, true},
      {"a tie 25 away", [](SteelLessTest& t, int) {
         t.TieBar(250, 0);
         // This square covers y 25 to 85, so its near edge is 25 off the wall's line, more than
         // the 21 allowed.
         t.TieBar(5750, 55);
       },
       true},
      {"through ties set on the wall",
       [](SteelLessTest& t, int wall) {
         // No tie is drawn in this case: the attribute on the wall alone has to satisfy the check
         // at both columns.
         t.File(wall, 304, L"QTQ");
         t.Parm(wall, L"GTLJJ", L"2A6@500", 3);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without a new drawing the walls and columns of earlier cases would stay and add their own
    // findings to the count.
    FreshDrawing();
    Column(0, 0);
    Column(6000, 0);
    Wall(0, 0, 6000, 0, 240, 304);
    // Taken before the case adds its ties, which would move LastComId on.
    const int wall = LastComId();
    c.extra(*this, wall);
    EXPECT_EQ(Only(RunRule(), "没有设置砌体加筋").GetSize(), c.reported ? 1 : 0);
  }
  FreshDrawing();
  Wall(0, 0, 6000, 0, 240, 305);
  EXPECT_EQ(RunRule().GetSize(), 0) << "a wall meeting no support has no crossing";
  Column(6000, 0);
  EXPECT_EQ(Only(RunRule(), "没有设置砌体加筋").GetSize(), 1);
  EXPECT_EQ(Only(RunRule({201}), "没有设置砌体加筋").GetSize(), 0) << "the wall's type is not selected";
}

// Each host needs bars of its own kind: 1108 for the slabs, 1208 for the rafts. The second slab
// ends at x = 16000 and its bars begin at 15997, so they overlap by 3, not more than 5, and the
// slab is reported.
TEST_F(SteelLessTest, SupportBarsOverlapTheirHostByMoreThanFive) {
  const AcDbObjectId held = Area<CQzAcBan>(0, 0, 6000, 6000, 401);
  Area<CQzAcChengJin>(1000, 1000, 2000, 2000, 1108);
  const AcDbObjectId shallow = Area<CQzAcBan>(10000, 0, 16000, 6000, 401);
  Area<CQzAcChengJin>(15997, 1000, 17000, 2000, 1108);  // 3 mm over it
  const AcDbObjectId raft = Area<CQzAcMtjc>(0, 10000, 6000, 16000, 507, -500, 0);
  Area<CQzAcChengJin>(1000, 11000, 2000, 12000, 1108);  // a slab's support bars: not the raft's
  const AcDbObjectId raftHeld = Area<CQzAcMtjc>(10000, 10000, 16000, 16000, 507, -500, 0);
  Area<CQzAcChengJin_FB>(11000, 11000, 12000, 12000, 1208);
  const CheckFindingList out = Only(RunRule(), "没有设置撑筋");
  EXPECT_EQ(Handles(out), (std::vector<AcDbHandle>{HandleOf(shallow), HandleOf(raft)}));
  (void)held;
  (void)raftHeld;
}

// For a beam of componenttype 161 either djxj and zxj together, or Bac, Hac, aczj and acgj
// together, are enough; a part of either set is not. A beam of type 160 needs neither. Of the two
// holes only the one without bdjqj is reported.
TEST_F(SteelLessTest, SlabHolesAndCouplingBeamsNeedTheirAttributes) {
  const AcDbObjectId hole = Area<CQzAcBan>(0, 0, 500, 500, 407);
  const int holeId = LastComId();
  Area<CQzAcBan>(1000, 0, 1500, 500, 407);
  File(holeId, 407, L"BD");
  Parm(holeId, L"bdjqj", L"2C12", 3);
  struct Beam {
    const char* name;
    std::vector<std::pair<const wchar_t*, const wchar_t*>> attributes;
    bool reported;
  } beams[] = {
      {"both diagonal bars", {{L"componenttype", L"161"}, {L"djxj", L"2C16"}, {L"zxj", L"A8"}}, false},
      {"one diagonal bar", {{L"componenttype", L"161"}, {L"djxj", L"2C16"}}, true},
      {"one diagonal bar and the brace",
       {{L"componenttype", L"161"}, {L"djxj", L"2C16"}, {L"Bac", L"200"}, {L"Hac", L"400"}, {L"aczj", L"4C14"},
        {L"acgj", L"A8@100"}},
       false},
      {"the brace without its stirrups",
       {{L"componenttype", L"161"}, {L"Bac", L"200"}, {L"Hac", L"400"}, {L"aczj", L"4C14"}}, true},
      {"another kind of coupling beam", {{L"componenttype", L"160"}}, false},
  };
  std::vector<AcDbHandle> expected{};
  // The beams lie 1000 apart, starting clear of the holes, so that none touches another component.
  int y = 2000;
  for (const Beam& b : beams) {
    auto* piece = new CQzAcLianLiang();
    piece->SetCentLine(AcGePoint3d(0, y, 0), AcGePoint3d(2000, y, 0));
    piece->SetWidth(200);
    const AcDbObjectId id = Add(piece, 111);
    File(LastComId(), 111, L"LL");
    for (const auto& a : b.attributes) Parm(LastComId(), a.first, a.second);
    // Collected in the order the beams are added, which is the order the findings are expected in.
    if (b.reported) expected.push_back(HandleOf(id));
    y += 1000;
  }
  const CheckFindingList out = RunRule();
  EXPECT_EQ(Only(out, "没有设置板洞加强筋").GetSize(), 1);
  EXPECT_EQ(Handles(Only(out, "没有设置对角斜筋或暗撑,至少二选一")), expected);
  (void)hole;
}

// The frame beam is split at x = 6000 into a span 0 to 6000 and a span 6000 to 9000. The secondary
// beam meets it at 4500, so the crossing belongs to span 0 and framePieces[0].
class StirrupsTest : public SteelLessTest {
 public:
  // A frame beam along y = 0 and a secondary beam resting on it at x = 4500.
  void SetUp() override {
    SteelLessTest::SetUp();
    // SetUp is called again on the same object by the table test below; index 0 must then be a
    // piece of the new drawing, not of the one before.
    framePieces.removeAll();
    secondaryPieces.removeAll();
    frame = BeamWithPieces(AcGePoint3d(0, 0, 0), AcGePoint3d(9000, 0, 0), {6000}, framePieces);
    File(LastComId(), 101, L"KL1");
    secondary = BeamWithPieces(AcGePoint3d(4500, 0, 0), AcGePoint3d(4500, 5000, 0), {}, secondaryPieces, 250, 102);
    File(LastComId(), 102, L"L1");
  }
  AcDbObjectId frame, secondary;
  AcArray<AcDbObjectId> framePieces, secondaryPieces;
};

// Extra stirrups may come from the text of the span that holds the crossing or from a hanger
// naming both crossing beams; a column close by also lifts the need for them.
TEST_F(StirrupsTest, ACrossingNeedsACljjTextOrAHangerTyingItsBeams) {
  struct Case {
    const char* name;
    std::function<void(StirrupsTest&)> extra;
    bool reported;
  } cases[] = {
      {"nothing there", [](StirrupsTest&) {}, true},
      {"the span's cljj", [](StirrupsTest& t) {
         CQzAcLiangZZ* zz = nullptr;
         // A failed ASSERT leaves only this lambda, not the test. The beam must be closed again
         // after the change, since the run could not open it while it is open for write.
         ASSERT_EQ(acdbOpenObject(zz, t.frame, AcDb::kForWrite), Acad::eOk);
         zz->SetKuaValue(0, L"cljj", L"6A8");
         zz->close();
       },
       false},
      {"the other span's cljj", [](StirrupsTest& t) {
         CQzAcLiangZZ* zz = nullptr;
         ASSERT_EQ(acdbOpenObject(zz, t.frame, AcDb::kForWrite), Acad::eOk);
         // Span 1 runs from 6000 to 9000 and does not hold the crossing at 4500, so its text must
         // not count.
         zz->SetKuaValue(1, L"cljj", L"6A8");
         zz->close();
       },
       true},
      {"a column within 50", [](StirrupsTest& t) { t.Column(4500, -240, 400); }, false},
      {"a hanger tying the two",
       [](StirrupsTest& t) {
         auto* h = new CQzAcDiaoJin();
         AcDbPolyline region;
         Rect(region, 4400, -100, 4600, 100);
         h->SetOutline(region);
         h->SetBeams(t.framePieces[0], t.secondaryPieces[0]);
         t.Add(h, 109);
       },
       false},
      {"a hanger tying other beams",
       [](StirrupsTest& t) {
         auto* h = new CQzAcDiaoJin();
         AcDbPolyline region;
         Rect(region, 4400, -100, 4600, 100);
         h->SetOutline(region);
         // The region is that of the case before; only the first beam differs. Lying over the
         // crossing is thus not enough for a hanger.
         h->SetBeams(t.framePieces[1], t.secondaryPieces[0]);
         t.Add(h, 109);
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // gtest has already called SetUp once, so each case first takes down the drawing it finds. The
    // last SetUp is undone by gtest's own TearDown.
    TearDown();
    SetUp();
    c.extra(*this);
    const CheckFindingList out = Only(RunRule(), "没有设置附加箍筋");
    ASSERT_EQ(out.GetSize(), c.reported ? 1 : 0);
    // A case with no finding has no out[0] to look at.
    if (!c.reported) continue;
    EXPECT_EQ(out[0].handle, HandleOf(framePieces[0])) << "on the frame beam's piece";
    EXPECT_EQ(out[0].relHandles, (AcArray<AcDbHandle>{HandleOf(secondaryPieces[0])}));
  }
}

// The finding names a piece, while the cljj texts sit on the whole beam. The recheck has to get
// from the piece back to its beam's crossings, or the finding would vanish though nothing was
// changed.
TEST_F(StirrupsTest, ARecheckKeepsTheBeamWhosePieceHadTheFinding) {
  CSteelLess rule;
  rule.SetFloorAccess(&floors);
  const CheckFindingList first = Only(Run(rule, 116), "没有设置附加箍筋");
  ASSERT_EQ(first.GetSize(), 1);
  EXPECT_EQ(Only(Recheck(rule, 116, first), "没有设置附加箍筋").GetSize(), 1);
}

// x = 7000 lies in the second span, hence 1. A point 900 off the axis is in no span, and a piece
// has no spans to search.
TEST_F(StirrupsTest, TheSpanIndexAtAPointIsMinusOneWhenNoSpanHoldsIt) {
  EXPECT_EQ(CSteelLess::GetSpanIndexAt(AcGePoint3d(7000, 0, 0), frame), 1);
  EXPECT_EQ(CSteelLess::GetSpanIndexAt(AcGePoint3d(7000, 900, 0), frame), -1);
  EXPECT_EQ(CSteelLess::GetSpanIndexAt(AcGePoint3d(7000, 0, 0), framePieces[0]), -1) << "no whole beam";
  std::vector<CSteelLess::InsectInfo> crossings;
  // Two frame pieces are tried against one secondary piece, yet one crossing results: the second
  // frame piece starts at 6000, beyond the beam at 4500.
  CSteelLess::CollectBeamCrossings(framePieces, secondaryPieces, crossings);
  ASSERT_EQ(crossings.size(), 1u);
  EXPECT_NEAR(crossings[0].point.x, 4500, 1e-6);
  EXPECT_NEAR(crossings[0].point.y, 0, 1e-6);
}

// Bars of type 1102 count only as a pair running in different directions; a single 1104 or 1106 is
// enough. Direction comes from the shape of the area: 6000 by 1000 runs along x, 1000 by 6000
// along y.
TEST_F(SteelLessTest, TopSlabsNeedTwoWayOrTemperatureBars) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, bool>> bars;  // type, along x (else along y)
    bool reported;
  } cases[] = {
      {"no bars", {}, true},
      {"one 1102", {{1102, true}}, true},
      {"two 1102 the same way", {{1102, true}, {1102, true}}, true},
      {"two 1102 crossing", {{1102, true}, {1102, false}}, false},
      {"a 1104", {{1104, true}}, false},
      {"a 1106 alone", {{1106, false}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshDrawing();
    Area<CQzAcBan>(0, 0, 6000, 6000, 401);
    for (const auto& [type, alongX] : c.bars)
      if (alongX)
        Area<CQzAcBanJin>(0, 2000, 6000, 3000, type);
      else
        Area<CQzAcBanJin>(2000, 0, 3000, 6000, type);
    EXPECT_EQ(Only(RunRule(), "顶层板未设置温度筋").GetSize(), c.reported ? 1 : 0);
  }
}

// The slab has no bars, so only the slab of equal outline on the next floor keeps it from being
// reported.
TEST_F(SteelLessTest, ASlabUnderTheNextFloorsSlabIsNoTopSlab) {
  Area<CQzAcBan>(0, 0, 6000, 6000, 401);
  AcDbDatabase above(true, true);
  auto* slab = new CQzAcBan();
  AcDbPolyline outline;
  Rect(outline, 0, 0, 6000, 6000);
  slab->SetOutline(outline);
  Add(slab, 401, 5880, 6000, 0, &above);
  floors.hasNext = true;
  floors.above = &above;
  EXPECT_EQ(Only(RunRule(), "顶层板未设置温度筋").GetSize(), 0);
  // hasNext stays set: there is a next floor, but opening it gives null. The slab then counts as a
  // top slab again.
  floors.above = nullptr;
  EXPECT_EQ(Only(RunRule(), "顶层板未设置温度筋").GetSize(), 1)
      << "a next floor that cannot be opened covers nothing";
}

}  // namespace
}  // namespace rulestest
