// Rules 111 and 112 (heights and far components), 113 (top columns) and 114
// (slabs without slab rebar).
#include <gtest/gtest.h>

#include <limits>
#include <map>

#include "modelcheck/rules/BJZhuNoSET.h"
#include "modelcheck/rules/BanNoSteel.h"
#include "modelcheck/rules/EntFarFromOrigin.h"
#include "modelcheck/rules/EntLDBGCheacker.h"
#include "rules_fixture.h"

namespace rulestest {
namespace {

using namespace CheckEntAttr;

// hasNext and above are set apart from each other, so a test can stage a top floor, a floor with a
// drawing above, and a next floor whose copy does not open (hasNext with a null above).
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

using SanityTest = RulesTest;

TEST_F(SanityTest, HeightsAboveAThousandMetres) {
  const AcDbObjectId at = Column(0, 0, 500, 201, 0, 1000000.0);
  const AcDbObjectId over = Column(1000, 0, 500, 201, 0, 1000000.1);
  const AcDbObjectId param = Column(2000, 0);
  // The drawn top is the default 3000; the column goes over the limit through its ddbg parameter
  // of 1000001 alone. nextComId_ still holds its id, so no other component may be drawn before the
  // next two calls.
  File(nextComId_, 201, L"KZ");
  Parm(nextComId_, L"ddbg", L"1000001");
  CEntLDBGCheacker rule;
  const CheckFindingList out = Run(rule, 111);
  EXPECT_EQ(Handles(out), (std::vector<AcDbHandle>{HandleOf(over), HandleOf(param)}))
      << "1000000.0 itself passes; the parameter counts";
  EXPECT_EQ(Messages(out)[0], "离地高度超过，超过1000 m");
  (void)at;
}

TEST_F(SanityTest, InvalidOutlinesComeBeforeFarOnes) {
  const AcDbObjectId far = Column(999000, 200000);  // three corners beyond 1,000,000
  // Neither coordinate nor the straight distance from the origin, about 848,500, reaches
  // 1,000,000, so it must stay off the list.
  const AcDbObjectId near = Column(600000, 600000);
  auto* virtualWall = new CQzAcWall();  // no width: no outline
  // At 2e6 it is also far out, yet it gets one finding, for its invalid outline.
  virtualWall->SetCentLine(AcGePoint3d(2e6, 0, 0), AcGePoint3d(2e6 + 10, 0, 0));
  const AcDbObjectId none = Add(virtualWall, 307);
  auto* nan = new CQzAcPole();
  // An ordering comparison with NaN is false, so a plain test against the limit would let this
  // column pass.
  nan->SetInsertPt(AcGePoint3d(std::numeric_limits<double>::quiet_NaN(), 0, 0));
  nan->SetSize(500, 500);
  const AcDbObjectId broken = Add(nan, 201);
  CEntFarFromOrigin rule;
  const CheckFindingList out = Run(rule, 112);
  EXPECT_EQ(Handles(out), (std::vector<AcDbHandle>{HandleOf(none), HandleOf(broken), HandleOf(far)}));
  EXPECT_EQ(Messages(out), (std::vector<std::string>{"离远点过远，存在Nan无效数据", "离远点过远，存在Nan无效数据",
                                                     "离远点过远，超过七位数"}));
  (void)near;
}

TEST_F(SanityTest, ACoordinateThatIsNoNumberPairsWithNothing) {
  auto* nan = new CQzAcPole();
  nan->SetInsertPt(AcGePoint3d(std::numeric_limits<double>::infinity(), 0, 0));
  nan->SetSize(500, 500);
  const AcDbObjectId broken = Add(nan, 201);
  const AcDbObjectId column = Column(0, 0);
  CIdMap map;
  SLPubFun::GetObjIn(AcArray<AcDbObjectId>{broken, column}, map, 1e9);
  // Both ids keep an entry in the map, with an empty list when nothing pairs.
  ASSERT_EQ(map.GetSize(), 2);
  EXPECT_EQ(map.GetValueAt(0)->length(), 0);
  EXPECT_EQ(map.GetValueAt(1)->length(), 0);
}

class TopTest : public RulesTest {
 public:
  // Gives the column a new component id, so its id does not tie it to a column below.
  AcDbObjectId ColumnIn(AcDbDatabase* into, double x) {
    auto* c = new CQzAcPole();
    c->SetInsertPt(AcGePoint3d(x, 0, 0));
    c->SetSize(500, 500);
    return Add(c, 201, 3000, 6000, 0, into);
  }
  CheckFindingList RunTop() {
    CBJZhuNoSET rule;
    rule.SetFloorAccess(&floors);
    return Run(rule, 113);
  }
  Floors floors;
};

TEST_F(TopTest, ColumnsWithoutAColumnAboveNeedTheirCornerType) {
  // Drawn from left to right, so nextComId_ belongs to set and the corner type filed next goes to
  // that column.
  const AcDbObjectId under = Column(0, 0), top = Column(6000, 0), set = Column(12000, 0);
  File(nextComId_, 201, L"KZ");
  Parm(nextComId_, L"zhulx", L"边柱");
  // The top floor: every column without corner type.
  EXPECT_EQ(Handles(RunTop()), (std::vector<AcDbHandle>{HandleOf(under), HandleOf(top)}));
  AcDbDatabase above(true, true);
  ColumnIn(&above, 0);
  floors.hasNext = true;
  floors.above = &above;
  EXPECT_EQ(Handles(RunTop()), (std::vector<AcDbHandle>{HandleOf(top)})) << "a column above: not a top column";
  // A next floor whose copy cannot be opened holds no column.
  floors.above = nullptr;
  // hasNext is still TRUE, so here the failed opening alone brings under back onto the list.
  EXPECT_EQ(Handles(RunTop()), (std::vector<AcDbHandle>{HandleOf(under), HandleOf(top)}));
  EXPECT_EQ(Messages(RunTop())[0], "未设置边角柱");
  (void)set;
}

using SlabRebarTest = RulesTest;

TEST_F(SlabRebarTest, SlabsAndRaftsWithoutRebarOfTheirLevel) {
  const AcDbObjectId covered = Area<CQzAcBan>(0, 0, 6000, 6000, 401);
  const AcDbObjectId other = Area<CQzAcBan>(6000, 0, 12000, 6000, 401);
  const AcDbObjectId raft = Area<CQzAcMtjc>(0, 10000, 6000, 16000, 507);
  const AcDbObjectId bare = Area<CQzAcBan>(20000, 0, 26000, 6000, 401);
  Area<CQzAcBanJin>(1000, 1000, 2000, 2000, 1102);
  // Lies over the second slab, x 6000 to 12000; without the change of level below it would cover
  // that slab.
  Area<CQzAcBanJin>(7000, 1000, 8000, 2000, 1102);
  Area<CQzAcBanJin>(1000, 11000, 2000, 12000, 1202);
  {
    // The rebar over the second slab is on level 1.
    AcArray<AcDbObjectId> bars;
    SLPubFun::GetObjsOfKey(db, CQzAcBanJin::desc(), bars);
    CQzAcEntity* e = nullptr;
    // bars[1] counts on the ids coming in drawing order; the list holds all three rebar areas.
    ASSERT_EQ(acdbOpenObject(e, bars[1], AcDb::kForWrite), Acad::eOk);
    e->SetLevel(1);
    // Has to be closed before the rule runs, and TearDown expects no object left open.
    e->close();
  }
  CBanNoSteel rule;
  const CheckFindingList out = Run(rule, 114);
  EXPECT_EQ(Handles(out), (std::vector<AcDbHandle>{HandleOf(other), HandleOf(bare)}));
  EXPECT_EQ(Messages(out)[0], "板/筏板上未布置板筋");
  (void)covered;
  (void)raft;
}

}  // namespace
}  // namespace rulestest
