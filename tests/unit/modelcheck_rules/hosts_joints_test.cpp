// Rule 109 (hosts) and rule 110 (span joints).
#include <gtest/gtest.h>

#include <functional>

#include "modelcheck/rules/EntRelativeCheacker.h"
#include "modelcheck/rules/LiangKuaBGCheacker.h"
#include "rules_fixture.h"
#include "suite/qzarxcore/QzFunEnt.h"

namespace rulestest {
namespace {

using CheckEntAttr::CEntRelativeCheacker;
using CheckEntAttr::CLiangKuaBGCheacker;

// Draws small plans through the fixture, runs rules 109 and 110 on them and compares the findings'
// handles and texts. A host case draws the host first and passes its id on to the attached entity,
// so nested calls build a chain such as wall, door, lintel. A joint case draws a beam in pieces,
// rewrites the heights of opened pieces and then runs the rule. The table cases call FreshDrawing
// before they draw, so what one case drew is not there to serve as host or neighbour in the next.
class HostsTest : public RulesTest {
 public:
  template <class T>
  AcDbObjectId Attached(int type, const AcDbObjectId& host, double y = 0) {
    // T must offer SetCentLine, SetWidth and SetHostObjId. The new entity goes to Add and is not
    // deleted here; callers work with the id alone.
    auto* e = new T();
    e->SetCentLine(AcGePoint3d(1000, y, 0), AcGePoint3d(2000, y, 0));
    e->SetWidth(240);
    // A null host leaves the host id unset, which is how the cases without a host are drawn.
    if (!host.isNull()) e->SetHostObjId(host);
    return Add(e, type);
  }
};

TEST_F(HostsTest, EachAttachedKindNeedsItsHostsClass) {
  struct Case {
    const char* name;
    // The lambdas capture nothing and get the fixture as an argument; the id they return is the
    // entity to be judged, not its host.
    std::function<AcDbObjectId(HostsTest&)> draw;
    const char* message;  // "" for no finding
  } cases[] = {
      {"a door in its wall", [](HostsTest& t) { return t.Attached<CQzAcDwhEnt>(601, t.Wall(0, 0, 6000, 0)); }, ""},
      {"a window hosted by a column",
       [](HostsTest& t) { return t.Attached<CQzAcDwhEnt>(602, t.Column(1500, 0)); }, "缺少附属的墙"},
      {"a window without host", [](HostsTest& t) { return t.Attached<CQzAcDwhEnt>(602, AcDbObjectId()); },
       "缺少附属的墙"},
      {"a lintel over a door",
       [](HostsTest& t) {
         // The chain is wall, door, lintel: the lintel's direct host must be the opening. The case
         // with the same wall as direct host is refused.
         const AcDbObjectId door = t.Attached<CQzAcDwhEnt>(601, t.Wall(0, 0, 6000, 0));
         return t.Attached<CQzAcGuoLiang>(114, door);
       },
       ""},
      {"a lintel over a bay window",
       [](HostsTest& t) { return t.Attached<CQzAcGuoLiang>(114, t.Attached<CQzAcPc_Diff>(606, AcDbObjectId())); },
       ""},
      {"a lintel without opening", [](HostsTest& t) { return t.Attached<CQzAcGuoLiang>(114, AcDbObjectId()); },
       "缺少附属的门窗"},
      {"a lintel on a wall", [](HostsTest& t) { return t.Attached<CQzAcGuoLiang>(114, t.Wall(0, 0, 6000, 0)); },
       "缺少附属的门窗"},
      {"a wall finish on a column",
       [](HostsTest& t) { return t.Attached<CQzAcWallDerocate>(703, t.Column(0, 0)); }, ""},
      {"a wall finish on insulation",
       [](HostsTest& t) {
         // Insulation is accepted as the host of a finish, but in the next case not as the host of
         // more insulation. The chains differ in the class of the last entity, so that class
         // decides.
         return t.Attached<CQzAcWallDerocate>(703, t.Attached<CQzAcBwc>(704, t.Wall(0, 0, 6000, 0)));
       },
       ""},
      {"insulation on insulation",
       [](HostsTest& t) {
         return t.Attached<CQzAcBwc>(704, t.Attached<CQzAcBwc>(704, t.Wall(0, 0, 6000, 0)));
       },
       "缺少附属的墙"},
      {"a door whose wall was erased",
       [](HostsTest& t) {
         const AcDbObjectId wall = t.Wall(0, 0, 6000, 0);
         const AcDbObjectId door = t.Attached<CQzAcDwhEnt>(601, wall);
         // Erased after the door has stored its id: the door's host id is not null, yet it must be
         // reported like a door without a wall.
         QzFun::ent::Erase(wall);
         return door;
       },
       "缺少附属的墙"},
      {"slab rebar over a raft only",
       [](HostsTest& t) {
         // No host id is passed for the rebar. What ties it to the raft is the plan, 1000..2000
         // inside 0..6000. The room case below has the same outlines, so the class of the area
         // underneath makes the difference.
         t.Area<CQzAcMtjc>(0, 0, 6000, 6000, 507);
         return t.Area<CQzAcBanJin>(1000, 1000, 2000, 2000, 1102);
       },
       ""},
      {"slab rebar over a room only",
       [](HostsTest& t) {
         t.Area<CQzAcRoom>(0, 0, 6000, 6000, 701);
         return t.Area<CQzAcBanJin>(1000, 1000, 2000, 2000, 1102);
       },
       "缺少附属的板/筏板"},
      {"a column", [](HostsTest& t) { return t.Column(0, 0); }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshDrawing();
    const AcDbObjectId id = c.draw(*this);
    // Declared inside the loop, so a text left by one case cannot reach the comparison of the
    // next.
    CString message;
    // HasHost returns 1 when the host is found or none is needed, and 0 with a text when it is
    // missing. The first character of the expected text picks the value: "" expects 1.
    EXPECT_EQ(CEntRelativeCheacker::HasHost(id, message), *c.message ? 0 : 1);
    EXPECT_EQ(message.ToUtf8(), c.message);
  }
}

TEST_F(HostsTest, FindingsInOrderForTheEntitiesInScopeOnly) {
  const AcDbObjectId column = Column(1500, 0);
  const AcDbObjectId window = Attached<CQzAcDwhEnt>(602, column);
  // This door has the same unsuitable host as the window. It gives no finding because 601 is
  // absent from the types passed to Run.
  Attached<CQzAcDwhEnt>(601, column, 100);
  const AcDbObjectId lintel = Attached<CQzAcGuoLiang>(114, AcDbObjectId());
  CEntRelativeCheacker rule;
  CheckFindingList out = Run(rule, 109, {602, 114, 201});
  ASSERT_EQ(out.GetSize(), 2) << "the door's type is not selected";
  EXPECT_EQ(out[0].handle, HandleOf(window));
  EXPECT_EQ(out[1].handle, HandleOf(lintel));
  EXPECT_EQ(Messages(out), (std::vector<std::string>{"缺少附属的墙", "缺少附属的门窗"}));
  // Nothing was changed in the drawing between the two runs, so both findings must come back.
  EXPECT_EQ(Recheck(rule, 109, out).GetSize(), 2) << "found again";
}

using JointsTest = RulesTest;

// The expected texts also fix how several joints are reported: their messages are joined without a
// separator in a single finding for the beam.
TEST_F(JointsTest, DetachedJointsMakeOneFindingPerBeam) {
  struct Case {
    const char* name;
    // n cuts make n + 1 pieces, and heights needs an entry for each piece, since the loop below
    // indexes it by piece.
    std::vector<double> cuts;
    std::vector<std::pair<double, double>> heights;  // bottom, top of each piece
    const char* message;
  } cases[] = {
      {"one span", {}, {{2400, 3000}}, ""},
      {"two spans at one height", {4000}, {{2400, 3000}, {2400, 3000}}, ""},
      {"touching ranges meet", {4000}, {{2400, 3000}, {3000, 3600}}, ""},
      {"a gap of 1 still meets", {4000}, {{2400, 3000}, {3001, 3600}}, ""},
      {"spans 1 and 2 apart", {4000}, {{2400, 3000}, {1000, 1600}}, "第1跨 与 第2跨 存在脱离现象"},
      {"joints 1-2 and 3-4 apart", {3000, 6000, 9000},
       {{2400, 3000}, {1000, 1600}, {1000, 1600}, {2400, 3000}},
       "第1跨 与 第2跨 存在脱离现象第3跨 与 第4跨 存在脱离现象"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshDrawing();
    AcArray<AcDbObjectId> pieces;
    // The last span is 3000 long when there are cuts: cuts at 3000, 6000 and 9000 give a beam of
    // 12000 in four pieces.
    const double length = c.cuts.empty() ? 6000 : (c.cuts.back() + 3000);
    const AcDbObjectId beam = BeamWithPieces(AcGePoint3d(0, 0, 0), AcGePoint3d(length, 0, 0), c.cuts, pieces);
    for (int i = 0; i < pieces.length(); ++i) {
      CQzAcEntity* e = nullptr;
      ASSERT_EQ(acdbOpenObject(e, pieces[i], AcDb::kForWrite), Acad::eOk);
      e->SetBG(c.heights[static_cast<std::size_t>(i)].first, c.heights[static_cast<std::size_t>(i)].second);
      // An object open for write cannot be opened for reading by others, so the piece is closed
      // before the rule runs.
      e->close();
    }
    CLiangKuaBGCheacker rule;
    const CheckFindingList out = Run(rule, 110);
    if (!*c.message) {
      EXPECT_EQ(out.GetSize(), 0);
      continue;
    }
    ASSERT_EQ(out.GetSize(), 1);
    // The finding names the whole beam, not one of the pieces whose heights were set.
    EXPECT_EQ(out[0].handle, HandleOf(beam));
    EXPECT_EQ(out[0].message.ToUtf8(), c.message);
  }
}

TEST_F(JointsTest, ASlopedPieceIsReadAtTheJointAndUnreadableHeightsAreNotJudged) {
  AcArray<AcDbObjectId> pieces;
  BeamWithPieces(AcGePoint3d(0, 0, 0), AcGePoint3d(8000, 0, 0), {4000}, pieces);
  {
    CQzAcLiang* p = nullptr;
    ASSERT_EQ(acdbOpenObject(p, pieces[0], AcDb::kForWrite), Acad::eOk);
    p->SetBG(0, 600);  // rises from 0..600 at its start to 2400..3000 at the joint
    p->SetEndBG(2400, 3000);
    p->close();
  }
  CLiangKuaBGCheacker rule;
  EXPECT_EQ(Run(rule, 110).GetSize(), 0) << "level at the joint";
  {
    CQzAcLiang* p = nullptr;
    ASSERT_EQ(acdbOpenObject(p, pieces[0], AcDb::kForWrite), Acad::eOk);
    // The start stays at 0..600; the end at the joint drops to 1000..1600 and no longer meets the
    // next piece.
    p->SetEndBG(1000, 1600);
    p->close();
  }
  EXPECT_EQ(Run(rule, 110).GetSize(), 1);
  int comId = -1;
  // Parameters are filed under the component number, not the object id, so the number is looked up
  // first.
  SLPubFun::GetComIdFromObjId(pieces[0], comId);
  // The run just before gave one finding with the same geometry, so its disappearance comes from
  // this unreadable text alone.
  Parm(comId, L"ddbg", L"?");
  EXPECT_EQ(Run(rule, 110).GetSize(), 0) << "heights that cannot be read are not taken as 0";
}

TEST_F(JointsTest, AJointWithOnePieceNearGivesNothing) {
  // The spans split at 4000, but the beam has a single drawn piece.
  const AcDbObjectId beam = Beam(AcGePoint3d(0, 0, 0), AcGePoint3d(8000, 0, 0), {4000});
  (void)beam;
  // One piece of 8000 runs through the split at 4000, so there is no second piece to compare it
  // with at the joint.
  auto* piece = new CQzAcLiang();
  piece->SetCentLine(AcGePoint3d(0, 0, 0), AcGePoint3d(8000, 0, 0));
  piece->SetWidth(300);
  Add(piece, 101, 0, 100);
  CLiangKuaBGCheacker rule;
  EXPECT_EQ(Run(rule, 110).GetSize(), 0);
  const AcArray<AcDbObjectId> none;
  // Picking from an empty list must give a null id.
  EXPECT_TRUE(CLiangKuaBGCheacker::PickSegmentInDirection(none, AcGePoint3d(), AcGeVector3d(1, 0, 0)).isNull());
}

}  // namespace
}  // namespace rulestest
