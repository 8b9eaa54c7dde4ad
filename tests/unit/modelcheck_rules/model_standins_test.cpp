// The component model's services the drawing rules call: the duplicate
// test, the storey table, elevation modes, queries by class, level and
// point, elevations along sloped pieces, widths, a beam's pieces, what
// lies under slab rebar, hangers' beams, and the drawing file keeping the
// new values.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "rules_fixture.h"
#include "suite/qzbargraphics/CGraphGJOpExport.h"
#include "suite/qzbeammodel/CLiangExport.h"
#include "suite/qzcalcparams/CFloorCC.h"
#include "suite/qzcolumnmodel/QzPole.h"
#include "suite/qzlogic/BGOpr.h"
#include "suite/qzlogic/CCheckRepeat.h"
#include "suite/qzlogic/ComAct.h"
#include "suite/qzlogic/PlanShape.h"
#include "suite/qzlogic/CRegistOpSingle.h"
#include "suite/qzprojdb/CProjectGdtz.h"
#include "suite/qztables/NDataModelDataSet.h"

namespace rulestest {
namespace {

using ModelStandIns = RulesTest;

// Calls the model's services directly, without a rule in between, and checks their return values
// and out-parameters on a few drawn entities. Names and parameters reach an entity through its
// component number: Add hands the numbers out in drawing order and nextComId_ holds the one given
// last, so the order of drawing and filing matters. Some services answer for one entity and for a
// batch, or with and without an index, and the tests require the same answers from both ways.
TEST_F(ModelStandIns, DuplicatesAreOfOneClassOverlappingDeeplyAndSharingHeight) {
  const AcDbObjectId a = Column(0, 0), same = Column(0, 0), touching = Column(500, 0);
  // A column is 500 wide, so a covers -250..250. The one at 497 starts at 247 and overlaps by 3,
  // the one at 480 starts at 230 and overlaps by 20, and the one at 500 starts at 250 and merely
  // touches. The limit lies between 3 and 20.
  const AcDbObjectId shallow = Column(497, 0);  // 3 mm of overlap
  const AcDbObjectId deep = Column(480, 0);     // 20 mm
  // The other columns stand at 0..3000: this one touches them in height, while the next, from
  // 2900, shares 100 with them.
  const AcDbObjectId above = Column(0, 0, 500, 201, 3000, 6000);
  const AcDbObjectId raised = Column(0, 0, 500, 201, 2900, 6000);
  // The slab covers exactly the plan of a, and it is compared with flag 0, so neither plan nor
  // height can be what tells them apart.
  const AcDbObjectId slab = Area<CQzAcBan>(-250, -250, 250, 250, 401);
  CCheckRepeat check;
  EXPECT_EQ(check.CheckDotRepeat(a, same, 1), 1);
  EXPECT_EQ(check.CheckDotRepeat(a, a, 1), 0) << "never its own duplicate";
  EXPECT_EQ(check.CheckDotRepeat(a, touching, 1), 0);
  EXPECT_EQ(check.CheckDotRepeat(a, shallow, 1), 0);
  EXPECT_EQ(check.CheckDotRepeat(a, deep, 1), 1);
  EXPECT_EQ(check.CheckDotRepeat(a, above, 1), 0) << "stacked, touching in height";
  EXPECT_EQ(check.CheckDotRepeat(a, above, 0), 1) << "flag 0 compares the plan alone";
  EXPECT_EQ(check.CheckDotRepeat(a, raised, 1), 1) << "100 mm of height shared";
  EXPECT_EQ(check.CheckDotRepeat(a, slab, 0), 0) << "another class";
  // The other entity moves by -offset: the floor above, one storey up.
  check.SetBG_DesSubSrc(-3000);
  // The offset stays set in check for the calls that follow. The second entity now counts as
  // 3000..6000 and just touches a, which ends at 3000.
  EXPECT_EQ(check.CheckDotRepeat(a, same, 1), 0);
  EXPECT_EQ(check.CheckDotRepeat(raised, same, 1), 1) << "2900..6000 meets 3000..6000";
}

TEST_F(ModelStandIns, LineDuplicatesRunAlongOneLine) {
  const AcDbObjectId w = Wall(0, 0, 6000, 0), copy = Wall(1000, 0, 5000, 0), across = Wall(3000, -3000, 3000, 3000);
  // Walls of 240 lying 100 apart overlap by 140 in plan, so for line components overlap alone does
  // not make a duplicate; they must run along the same line.
  const AcDbObjectId beside = Wall(0, 100, 6000, 100);
  CCheckRepeat check;
  // The copy is shorter, 1000..5000 within 0..6000: equal ends are not required.
  EXPECT_EQ(check.CheckLineRepeat(w, copy, 1), 1);
  EXPECT_EQ(check.CheckLineRepeat(w, across, 1), 0) << "crossing walls are not the same";
  EXPECT_EQ(check.CheckLineRepeat(w, beside, 1), 0) << "parallel but 100 apart";
}

TEST_F(ModelStandIns, StoreysFromTheFloorNames) {
  struct Name {
    const wchar_t* text;
    BOOL ok;
    int first, last;
  } names[] = {{L"3~5", TRUE, 3, 5},       {L" 2 ～ 4 ", TRUE, 2, 4},   {L"3-5", TRUE, 3, 5},
               {L"4~4", TRUE, 4, 4},       {L"-2~-1", FALSE, 0, 0},     {L"-1", FALSE, 0, 0},
               {L"5~3", FALSE, 0, 0},      {L"3", FALSE, 0, 0},         {L"3~5层", FALSE, 0, 0},
               {L"~5", FALSE, 0, 0},       {L"1~99999999999", FALSE, 0, 0}};
  // Blanks and the full-width tilde are accepted, and a hyphen separates like a tilde. A leading
  // minus, a first storey above the last, a lone number, trailing text and a number too large for
  // int are refused. For refused names the numbers are not compared.
  for (const Name& n : names) {
    int a = 0, b = 0;
    EXPECT_EQ(CFloorCC::ParseStoreyRange(n.text, a, b), n.ok) << CString(n.text).ToUtf8();
    if (n.ok) {
      EXPECT_EQ(a, n.first);
      EXPECT_EQ(b, n.last);
    }
  }
  NDataModelDataSet floors;
  floors.AddField(L"id", ftInteger);
  floors.AddField(L"showid", ftInteger);
  floors.AddField(L"lcmc", ftString);
  floors.AddField(L"cg", ftString);
  auto add = [&](int id, int show, const wchar_t* name, const wchar_t* cg) {
    // The writes go to the row number that InsertRow returns, so they do not depend on where the
    // row was put.
    const int r = floors.InsertRow(0);
    floors.SetAsInteger(L"id", r, id);
    floors.SetAsInteger(L"showid", r, show);
    floors.SetAsString(L"lcmc", r, name);
    floors.SetAsString(L"cg", r, cg);
  };
  add(7, 1, L"1", L"4200");
  add(8, 2, L"2", L"");
  // One row stands for storeys 3, 4 and 5, which is why the row after it shows 6. The ids 7 to 10
  // differ from the storey numbers, so a mix-up of the two would show below.
  add(9, 3, L"3~5", L"3000");
  add(10, 6, L"6", L"2800");
  CFloorCC cc;
  ASSERT_TRUE(cc.Init(&floors));
  CArray<int> storeys;
  ASSERT_TRUE(cc.GetCC(9, storeys));
  ASSERT_EQ(storeys.GetSize(), 3);
  int count = 0;
  // This overload takes the same floor id and gives the number of storeys instead of the list.
  EXPECT_TRUE(cc.GetCC(9, count));
  EXPECT_EQ(count, 3);
  EXPECT_EQ(storeys[0], 3);
  EXPECT_EQ(storeys[2], 5);
  int next = 0, floor = 0;
  double h = 0;
  // Storey numbers go in and come out here, not floor ids: 5 is the last storey of floor 9 and 6
  // belongs to floor 10.
  EXPECT_TRUE(cc.GetCCNext(5, next));
  EXPECT_EQ(next, 6);
  // The way back: storey 4 has no row of its own and is found inside the range of floor 9.
  EXPECT_TRUE(cc.GetFloorId(4, floor));
  EXPECT_EQ(floor, 9);
  EXPECT_FALSE(cc.GetCCNext(6, next)) << "the last storey";
  EXPECT_TRUE(cc.GetCcCg(1, h));
  EXPECT_DOUBLE_EQ(h, 4200);
  // The height of storey 2 is an empty text, which must be reported as a failure and not as a
  // height of 0.
  EXPECT_FALSE(cc.GetCcCg(2, h)) << "no height";
  cc.Reset();
  // After Reset the array still holds the earlier storeys, so the return value is what tells.
  EXPECT_FALSE(cc.GetCC(9, storeys));
}

TEST_F(ModelStandIns, ElevationModesAndOperatorKindsOfRebar) {
  struct Mode {
    int type, mode;
  } modes[] = {{201, 1}, {401, 1}, {109, 0}, {312, 0}, {1102, 0}, {1208, 0}, {701, 0}, {407, 0}, {904, 0}};
  for (const Mode& m : modes) {
    // Starts at a value that is in no row of the table, so a call that leaves it unwritten fails
    // the comparison.
    int mode = -1;
    EXPECT_TRUE(CProjectGdtz::GetBgMode_ComType(m.type, mode)) << m.type;
    EXPECT_EQ(mode, m.mode) << m.type;
  }
  int mode = 7;
  EXPECT_FALSE(CProjectGdtz::GetBgMode_ComType(0, mode));
  // An operator naming a type decides before the slab rebar's catch-all.
  int kind = 0;
  CRegistOpSingle::GetMeByComType(1105, kind);
  EXPECT_EQ(kind, 55);
  CRegistOpSingle::GetMeByComType(1102, kind);
  EXPECT_EQ(kind, 54);
  CRegistOpSingle::GetMeByComType(205, kind);
  EXPECT_EQ(kind, 76);
  // kind still holds 76 from the call before, so the -1 has to be written by this one.
  CRegistOpSingle::GetMeByComType(110, kind);
  EXPECT_EQ(kind, -1) << "hanger bars have no operator";
}

TEST_F(ModelStandIns, QueriesByClassLevelOneEntityAndManyPoints) {
  const AcDbObjectId c0 = Column(0, 0), c1 = Column(3000, 0), w = Wall(0, 0, 3000, 0);
  {
    CQzAcEntity* e = nullptr;
    ASSERT_EQ(acdbOpenObject(e, c1, AcDb::kForWrite), Acad::eOk);
    // Only c1 leaves level 0, so it is the one that the level filter below removes.
    e->SetLevel(2);
    e->close();
  }
  // The level filter works on its list in place, hence a separate copy; all is needed complete for
  // the later queries.
  AcArray<AcDbObjectId> all{c0, w, c1}, poles, kept{c0, w, c1};
  SLPubFun::GetObjsOfClass(all, CQzAcDotEnt::desc(), poles);
  EXPECT_EQ(poles, (AcArray<AcDbObjectId>{c0, c1})) << "derived classes too, in order";
  SLPubFun::RemoveEntNotOnSameLevel(0, kept);
  EXPECT_EQ(kept, (AcArray<AcDbObjectId>{c0, w}));
  // The index and the benchmarks' walk over every pair answer alike.
  struct Indexed {
    // The switch outlives this test. Setting it back in a destructor also covers an ASSERT that
    // leaves the test early; otherwise later tests would run with the all-pairs walk.
    ~Indexed() { qzplan::SetAllPairsWalk(false); }
  } indexedAfterwards;
  for (bool allPairs : {false, true}) {
    SCOPED_TRACE(allPairs ? "all pairs" : "indexed");
    qzplan::SetAllPairsWalk(allPairs);
    AcArray<AcDbObjectId> met;
    // The wall itself is in the list searched and must be skipped. c1 is met although it is on
    // level 2: this query does not look at levels.
    EXPECT_EQ(SLPubFun::GetObjIn(w, all, met), 1);
    EXPECT_EQ(met, (AcArray<AcDbObjectId>{c0, c1})) << "never itself";
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The wall's sides are at y = -120 and 120 and the columns reach 250 from their centres. The
    // first point is 30 from the wall and inside c0, the second is far from everything, and the
    // last is 10 from c1 but 140 from the wall.
    const std::vector<AcGePoint3d> points{AcGePoint3d(100, 150, 0), AcGePoint3d(1500, 2000, 0), AcGePoint3d(nan, 0, 0),
                                          AcGePoint3d(3000, -260, 0)};
    CPointHitMap map;
    // The map gives positions in the list passed here, not in drawing order: 0 is c1, 1 is the
    // wall and 2 is c0.
    EXPECT_EQ(SLPubFun::GetObjInByPoint(points, 40.0, AcArray<AcDbObjectId>{c1, w, c0}, map, 1.0), 1);
    ASSERT_EQ(map.GetSize(), 4) << "every point index";
    EXPECT_EQ(*map.GetValueAt(0), (AcArray<int>{1, 2})) << "30 from the wall's side, inside the column";
    EXPECT_EQ(map.GetValueAt(1)->length(), 0);
    EXPECT_EQ(map.GetValueAt(2)->length(), 0) << "a point that is not a number meets nothing";
    EXPECT_EQ(*map.GetValueAt(3), (AcArray<int>{0})) << "10 from the column's side, within 40 + 1";
  }
}

TEST_F(ModelStandIns, ElevationsAlongASlopedPiece) {
  auto* piece = new CQzAcLiang();
  piece->SetCentLine(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
  piece->SetWidth(300);
  // The heights passed to Add below are those of the start; these are those of the far end.
  piece->SetEndBG(3000, 3600);
  const AcDbObjectId id = Add(piece, 101, 2400, 3000);
  double top = 0, bottom = 0;
  // 1500 is a quarter of 6000, so a quarter of the rise of 600 is added: top 3000 + 150, bottom
  // 2400 + 150. The 100 beside the centre line changes nothing.
  ASSERT_EQ(BGOpr::GetDingBGAtPoint(id, AcGePoint3d(1500, 100, 0), top, 0), 1);
  ASSERT_EQ(BGOpr::GetDiBGAtPoint(id, AcGePoint3d(1500, 100, 0), bottom, 0), 1);
  EXPECT_DOUBLE_EQ(top, 3150);
  EXPECT_DOUBLE_EQ(bottom, 2550);
  // Carried on past the end, the slope would give 3900 at 9000.
  BGOpr::GetDingBGAtPoint(id, AcGePoint3d(9000, 0, 0), top, 0);
  EXPECT_DOUBLE_EQ(top, 3600) << "held to the end";
  // Read before the column below is added, while it is still the piece's number.
  const int pieceComId = nextComId_;
  File(pieceComId, 101, L"KL9");
  // This parameter replaces the drawn top along the whole piece: the same place gave 3150 before.
  Parm(pieceComId, L"ddbg", L"3300");
  BGOpr::GetDingBGAtPoint(id, AcGePoint3d(1500, 0, 0), top, 0);
  EXPECT_DOUBLE_EQ(top, 3300) << "the parameter makes it level";
  const AcDbObjectId column = Column(0, 0);
  ASSERT_EQ(BGOpr::GetDingBGAtPoint(column, AcGePoint3d(9, 9, 0), top, 0), 1);
  EXPECT_DOUBLE_EQ(top, 3000);
  Parm(pieceComId, L"dbg", L"a lot");
  // The drawn bottom is not used as a fallback when the parameter holds a text that is no number.
  EXPECT_EQ(BGOpr::GetDiBGAtPoint(id, AcGePoint3d(0, 0, 0), bottom, 0), 0) << "not a number: no value";
}

TEST_F(ModelStandIns, NamesWidthsPiecesHangersAndWhatLiesUnderRebar) {
  const AcDbObjectId wall = Wall(0, 0, 3000, 0, 240);
  File(nextComId_, 304, L"QTQ9");
  CString name;
  ASSERT_EQ(ComAct::GetGjName(wall, name), 1);
  EXPECT_EQ(name, CString(L"QTQ9"));
  double w = 0, w1 = 0, w2 = 0;
  EXPECT_EQ(ComAct::GetWidth(wall, w), 1);
  EXPECT_DOUBLE_EQ(w, 240);
  // The two-value form gives the full width and 120, half of it.
  EXPECT_EQ(ComAct::GetWidth(wall, w1, w2), 1);
  EXPECT_DOUBLE_EQ(w1, 240);
  EXPECT_DOUBLE_EQ(w2, 120);
  EXPECT_EQ(ComAct::GetWidth(Column(0, 0), w1, w2), 0) << "two widths only for line components";

  AcArray<AcDbObjectId> pieces, got;
  const AcDbObjectId beam = BeamWithPieces(AcGePoint3d(0, 5000, 0), AcGePoint3d(9000, 5000, 0), {3000, 6000}, pieces);
  EXPECT_EQ(CLiangExport::GetLiang(beam, got), 3);
  EXPECT_EQ(got, pieces);
  EXPECT_EQ(CLiangExport::GetLiang(pieces[0], got), 0) << "a piece is no whole beam";

  auto* hanger = new CQzAcDiaoJin();
  AcDbPolyline region;
  Rect(region, 2900, 4900, 3100, 5100);
  hanger->SetOutline(region);
  // The second id is a wall on y = 0, far from the outline at 4900..5100. It comes back all the
  // same, so the ids are read as stored and not searched for in the plan.
  hanger->SetBeams(pieces[0], wall);
  const AcDbObjectId h = Add(hanger, 109);
  AcDbObjectId m, s;
  ASSERT_EQ(CGraphGJOpExport::GetDJXData(h, m, s), 1);
  EXPECT_EQ(m, pieces[0]);
  EXPECT_EQ(s, wall);
  EXPECT_EQ(CGraphGJOpExport::GetDJXData(wall, m, s), 0);

  const AcDbObjectId slab = Area<CQzAcBan>(0, 10000, 6000, 16000, 401);
  const AcDbObjectId raft = Area<CQzAcMtjc>(0, 10000, 6000, 16000, 507);
  Area<CQzAcBanJin>(5997, 10000, 9000, 16000, 1102);  // 3 mm over both: not under
  const AcDbObjectId bar = Area<CQzAcBanJin>(1000, 11000, 2000, 12000, 1102);
  AcArray<AcDbObjectId> under;
  EXPECT_EQ(CGraphGJOpExport::GetBanOnBanJin(bar, under), 1);
  EXPECT_EQ(under, (AcArray<AcDbObjectId>{slab, raft})) << "no rebar, in drawing order";
  // Its outline reaches 3 into the slab and the raft, 5997 to 6000, which is too little to count
  // as lying over them.
  const AcDbObjectId edge = Area<CQzAcBanJin>(5997, 10000, 9000, 16000, 1102);
  under.removeAll();
  EXPECT_EQ(CGraphGJOpExport::GetBanOnBanJin(edge, under), 0);
  CIdMap batch;
  // The batch form keeps an entry for ids without a result, so callers find an empty list and not
  // a missing key.
  CGraphGJOpExport::GetBanOnBanJin(AcArray<AcDbObjectId>{edge, slab, bar}, batch);
  ASSERT_EQ(batch.GetSize(), 3) << "every id, in order";
  EXPECT_EQ(batch.GetKeyAt(0), edge);
  EXPECT_EQ(batch.GetValueAt(0)->length(), 0);
  EXPECT_EQ(batch.GetValueAt(1)->length(), 0) << "a slab is no slab rebar";
  EXPECT_EQ(*batch.GetValueAt(2), (AcArray<AcDbObjectId>{slab, raft})) << "as the one-entity form";
}

TEST_F(ModelStandIns, ColumnCornerTypeIsAParameter) {
  const AcDbObjectId set = Column(0, 0), empty = Column(2000, 0), none = Column(4000, 0);
  // The three columns got the numbers 101 to 103 in the order they were drawn.
  File(101, 201, L"KZ1");
  File(102, 201, L"KZ2");
  File(103, 201, L"KZ3");
  Parm(101, L"ZhuLx", L"角柱");
  // A blank value counts as no corner type, the same as the third column, which has no such
  // parameter.
  Parm(102, L"zhulx", L" ");
  EXPECT_EQ(QzPole::IsHasZhuLx(set), 1);
  EXPECT_EQ(QzPole::IsHasZhuLx(empty), 0);
  EXPECT_EQ(QzPole::IsHasZhuLx(none), 0);
}

TEST_F(ModelStandIns, TheDrawingFileKeepsSlopesAndHangersBeams) {
  // A database with the default contents and no document, so the test leaves the fixture's drawing
  // alone.
  AcDbDatabase other(true, true);
  auto* piece = new CQzAcLiang();
  piece->SetCentLine(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
  piece->SetWidth(300);
  piece->SetEndBG(1000, 1600);
  // Added before the hanger, because SetBeams needs the piece's id.
  const AcDbObjectId p = Add(piece, 101, 2400, 3000, 5, &other);
  auto* hanger = new CQzAcDiaoJin();
  AcDbPolyline region;
  Rect(region, 0, 0, 100, 100);
  hanger->SetOutline(region);
  hanger->SetBeams(p, p);
  Add(hanger, 109, 0, 3000, 6, &other);
  const fs::path file = root_ / "slope.dwg";
  ASSERT_EQ(other.saveAs(Wide(file), false), Acad::eOk);
  // readDwgFile needs a database built without default contents, hence false.
  AcDbDatabase back(false, true);
  ASSERT_EQ(back.readDwgFile(Wide(file)), Acad::eOk);
  AcArray<AcDbObjectId> ids;
  SLPubFun::GetAllCustomEnt(&back, ids);
  ASSERT_EQ(ids.length(), 2);
  {
    TQzAcDbOpenAcTion<CQzAcLiang> read(ids[0]);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->IsSloped());
    EXPECT_DOUBLE_EQ(read->GetEndDiBG(), 1000);
    EXPECT_DOUBLE_EQ(read->GetEndDingBG(), 1600);
  }
  AcDbObjectId m, s;
  ASSERT_EQ(CGraphGJOpExport::GetDJXData(ids[1], m, s), 1);
  // Ids belong to their database, so the stored beam must come back as the piece read from the
  // file, not as p.
  EXPECT_EQ(m, ids[0]);
}

}  // namespace
}  // namespace rulestest
