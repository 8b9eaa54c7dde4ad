// The legality check's runs and the checks that read the project: the
// findings list and its conversions, the step tables, the quantity
// edition's checks, the rebar text validators and the diameter, section,
// beam-bar and column-bar checks on a drawing with its project, and the
// result rows' ties to their own drawing.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "legality/Check.h"
#include "legality/HfjcChooser.h"
#include "legality/HfjcResultView.h"
#include "legality/HfjcRun.h"
#include "platform/acad/db/line.h"
#include "platform/text/encoding.h"
#include "suite/qzbeammodel/CLiangExport.h"
#include "suite/qzdrawer/CDisableFloor_Ctrl.h"
#include "suite/qzlogic/QzModelSnapshot.h"
#include "suite/qzprojdata/progress/CProgressDlg_Control.h"
#include "suite/qzprojdb/CAccessProject_ComParmsSet_ComIdTable.h"
#include "suite/qzprojdb/CAccessProject_ComponentsTable.h"
#include "suite/qzprojdb/CSLComponentManager.h"
#include "suite/qzprojdb/ProjectSession.h"
#include "tests/unit/component_model/model_fixture.h"

namespace qztest {
namespace {

using P = CProject_ComParmsSet_ComIdTable::CFieldInfo;
using C = CProject_ComponentsTable::CFieldInfo;

// Goes through UTF-8, so that non-ASCII characters in the path survive the change to wide text.
CString Wide(const std::filesystem::path& p) { return CString(qzplat::Utf8ToWide(p.string())); }

// A drawing with a project whose components (floor 1) carry parameters.
class ProjectTest : public ModelTest {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Suite, test name and process id together make the folder unique, so tests running side by
    // side do not share a project. Leftovers under the same name are removed first.
    dir_ = std::filesystem::temp_directory_path() /
           (std::string("hfjc_") + info->test_suite_name() + "_" + info->name() + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    CString error;
    ASSERT_TRUE(qzsuite::CreateProject(Wide(dir_ / "project"), error)) << error.ToUtf8();
    ASSERT_TRUE(qzsuite::OpenProject({Wide(dir_ / "project"), Wide(dir_ / "sysdata"), Wide(dir_ / "app")}, error));
    // File stores its components on floor 1, so the current floor has to be 1 as well for the
    // checks to meet them.
    CSLComponentManager::Instance()->SetCurFloorID(1);
    ModelTest::SetUp();
  }
  void TearDown() override {
    // Undone in the reverse order of SetUp: first the drawing, then the project, and the folder
    // last, once the project no longer uses it.
    ModelTest::TearDown();
    qzsuite::CloseProject();
    std::error_code ec;
    // The overload with an error code does not throw, so a file that cannot be removed does not
    // fail the test.
    std::filesystem::remove_all(dir_, ec);
  }
  // Files the component with its parameters: {name, value, display name, type}.
  void File(int comId, int comType, const wchar_t* name,
            std::initializer_list<std::array<const wchar_t*, 4>> parms = {}) {
    CAccessProject_ComponentsTable coms;
    auto set = coms.GetEmptyDataSet();
    int r = set->InsertRow(0);
    set->SetAsInteger(C::id, r, comId);
    set->SetAsInteger(C::floorid, r, 1);
    set->SetAsInteger(C::comtype, r, comType);
    set->SetAsString(C::comname, r, name);
    ASSERT_TRUE(coms.SaveDataSet(*set));
    CAccessProject_ComParmsSet_ComIdTable access;
    auto ps = access.GetEmptyDataSet();
    int sort = 0;
    for (const auto& p : parms) {
      r = ps->InsertRow(0);
      // Parameter row ids run on over all components of a test, while SortID starts again at 1 for
      // each component. Reusing an id could make one component's row clash with another's.
      ps->SetAsInteger(P::id, r, ++rowId_);
      ps->SetAsInteger(P::comid, r, comId);
      ps->SetAsInteger(P::SortID, r, ++sort);
      ps->SetAsString(P::parmname, r, p[0]);
      ps->SetAsString(P::parmvalue, r, p[1]);
      ps->SetAsString(P::parmdisplayname, r, p[2]);
      ps->SetAsString(P::parmtype, r, p[3]);
    }
    if (parms.size() > 0) {
      ASSERT_TRUE(access.SaveDataSet(*ps));
    }
  }
  // Ties a drawn entity to a filed component and passes the id through, so that calls can be
  // nested around Column, Wall or Slab. The entity must be closed again, as one left open for
  // writing cannot be opened by the checks.
  AcDbObjectId Drawn(AcDbObjectId id, int comId) {
    CQzAcEntity* e = nullptr;
    EXPECT_EQ(acdbOpenObject(e, id, AcDb::kForWrite), Acad::eOk);
    e->SetComId(comId);
    e->close();
    return id;
  }

  std::filesystem::path dir_;
  int rowId_ = 0;
};

// Any number of entities may be given; an empty list makes a finding that points at nothing in the
// drawing.
SLPubFun::ErrorInfo Finding(const wchar_t* text, std::initializer_list<AcDbObjectId> ids) {
  SLPubFun::ErrorInfo e;
  e.ErrInfo = text;
  for (const AcDbObjectId& id : ids) e.ObjIds.append(id);
  return e;
}

TEST(FindingList, ConversionsStampCodesAndComponentIds) {
  HfjcFindingList list;
  // Three findings against two component ids: they are matched by position, and the one left over
  // gets -1.
  ErrList found{Finding(L"a", {}), Finding(L"b", {}), Finding(L"c", {})};
  AcArray<int> comIds;
  comIds.append(7);
  comIds.append(8);
  list.AppendErrorsWithComIds(111, found, comIds);
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list.At(0).ComId, 7);
  EXPECT_EQ(list.At(1).ComId, 8);
  EXPECT_EQ(list.At(2).ComId, -1) << "no third id";
  EXPECT_EQ(list.At(2).ErrorModeId, 111);
  EXPECT_EQ(list.At(2).NeedDelHandle, 0);
  EXPECT_EQ(list.At(1).ErrInfo, CString(L"b"));

  // A second record of component 8 adds its first entity to the first one,
  // whatever that one's code.
  auto* rec = new CHFJC_ErrInfo();
  rec->ComId = 8;
  rec->ObjIds.append(AcDbObjectId::kNull);
  // 0 means that the record was merged: the list did not take it, so the caller still has to
  // delete it. 1, as for component 9 below, means that the list keeps the record, and deleting it
  // here would free it twice.
  EXPECT_EQ(list.AddErrUniqueCom(1, rec), 0);
  delete rec;
  EXPECT_EQ(list.At(1).ObjIds.length(), 1);
  auto* fresh = new CHFJC_ErrInfo();
  fresh->ComId = 9;
  EXPECT_EQ(list.AddErrUniqueCom(1, fresh), 1);
  EXPECT_EQ(list.At(3).ErrorModeId, 1);
}

// A finding is kept if its entity leads to a component that has not been met before. Those without
// an entity, with a plain line or with a column lacking a component id drop out, and so does the
// second one for 201.
TEST_F(ProjectTest, FilterErrorsByComKeepsTheFirstFindingOfEachComponent) {
  File(201, 201, L"KZ1");
  File(202, 201, L"KZ2");
  const AcDbObjectId a = Drawn(Column(0, 0), 201), b = Drawn(Column(5000, 0), 202), c = Drawn(Column(9000, 0), 201);
  const AcDbObjectId nobody = Column(20000, 0);  // no component id
  AcDbObjectId line;
  CGUtilDb::append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)), line, db);  // no operator
  const ErrList in{Finding(L"none", {}), Finding(L"a", {a}), Finding(L"line", {line}), Finding(L"nobody", {nobody}),
                   Finding(L"c", {c}), Finding(L"b", {b})};
  ErrList out;
  AcArray<int> seen;
  EXPECT_EQ(FilterErrorsByCom(out, in, seen), 1);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].ErrInfo, CString(L"a"));
  EXPECT_EQ(out[1].ErrInfo, CString(L"b"));
  // The ids gathered are 201, 201 and 202: the list is a log of what was met, not a set.
  EXPECT_EQ(seen.length(), 3) << "every component met, twice for 201";
}

// A step announces its caption before it looks at its box, so the progress texts do not depend on
// what is ticked. Reordering the steps changes both the captions and the order of the findings.
TEST_F(ProjectTest, RebarStepsRunInTheirOrderAndSetEveryCaption) {
  Column(0, 0, 500, 201, 3000, 3000);
  Wall(0, 5000, 6000, 5000, 200, 302, 3000, 3000);
  // Ten flags in the order of the struct's members; a member added or moved there silently shifts
  // the meaning of this list.
  HfjcRebarBoxes none{false, false, false, false, false, false, false, false, false, false};
  CProgressDlg_Control progress;
  HfjcFindingList list;
  RunHfjcRebarSteps(none, progress, list);
  EXPECT_EQ(list.Count(), 0);
  const std::vector<CString> captions{L"柱墙截面或高度小于0", L"梁未识别支座", L"梁上部钢筋为空", L"梁下部钢筋为空",
                                      L"连梁下部无洞口", L"构件偏离原点超过7位数", L"板筋(筏板筋)超过双层双向",
                                      L"钢筋直径不在钢筋比重表范围内的构件", L"柱未配置钢筋"};
  EXPECT_EQ(progress.Captions(), captions) << "captions of unticked steps too; the duplicates set none of their own";

  HfjcRebarBoxes section = none;
  section.section = true;
  // The list is reused and still empty after the first run, so both findings come from the section
  // step.
  RunHfjcRebarSteps(section, progress, list);
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.At(0).ErrInfo, CString(L"柱顶标高小于等于底标高;")) << "columns before walls";
  EXPECT_EQ(list.At(1).ErrInfo, CString(L"墙厚等于0或小于0;墙高为0;"));
  EXPECT_EQ(list.At(1).ErrorModeId, 102);
}

TEST_F(ProjectTest, AnAxisReachingTheLimitIsOneFindingWithoutEntities) {
  AcDbLayerTable* layers = nullptr;
  ASSERT_EQ(db->getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
  auto* rec = new AcDbLayerTableRecord();
  rec->setName(L"QZ_轴网");
  // The layer must exist in the drawing before an axis line can be put on it, or setLayer fails.
  layers->add(rec);
  rec->close();
  layers->close();
  auto axis = [&](double x1, double y1) {
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(x1, y1, 0));
    ASSERT_EQ(line->setLayer(L"QZ_轴网"), Acad::eOk);
    AcDbObjectId id;
    CGUtilDb::append(line, id, db);
  };
  // Just the seventh flag is on, the step that looks for things too far from the origin.
  HfjcRebarBoxes only{false, false, false, false, false, false, true, false, false, false};
  CProgressDlg_Control progress;
  // 999999.9 stays below the limit, while 1000000 in the next run reaches it. The first axis
  // remains in the drawing then, and still a single finding results.
  axis(999999.9, 0);
  HfjcFindingList within;
  RunHfjcRebarSteps(only, progress, within);
  EXPECT_EQ(within.Count(), 0);
  axis(0, 1000000);
  HfjcFindingList far;
  RunHfjcRebarSteps(only, progress, far);
  ASSERT_EQ(far.Count(), 1);
  EXPECT_EQ(far.At(0).ErrorModeId, 106);
  // The finding concerns the axis grid as a whole and carries no entity, so there is nothing to
  // zoom to or highlight.
  EXPECT_EQ(far.At(0).ObjIds.length(), 0);
  EXPECT_EQ(far.At(0).ErrInfo, CString(L"轴网位置超过7位数"));
}

TEST_F(ProjectTest, AFailedStepKeepsTheFindingsBeforeIt) {
  Column(0, 0, 500, 201, 3000, 3000);
  SetHfjcStepHookForTest([](int box) {
    if (box == 227) throw std::runtime_error("suite fault");
  });
  CProgressDlg_Control progress;
  // Declared outside the lambda, so the findings survive when the exception unwinds the run.
  // RunCaught turns the exception into false and a line in the transcript.
  HfjcFindingList list;
  // The default-built boxes include the section check, as the finding below shows, unlike the list
  // of ten false values used elsewhere.
  const bool done = hfjc::RunCaught([&] { RunHfjcRebarSteps(HfjcRebarBoxes{}, progress, list); });
  // Removed before the first ASSERT, which could leave the test early and keep the throwing hook
  // installed for others.
  SetHfjcStepHookForTest(nullptr);
  EXPECT_FALSE(done);
  ASSERT_EQ(list.Count(), 1) << "the section finding of the step before";
  EXPECT_EQ(list.At(0).ErrorModeId, 102);
  EXPECT_NE(qzplat::HostConsole::Instance().Transcript().find(L"CDialog_HFJC_Choose::OnButtonStartCheck() Catch Error"),
            std::wstring::npos);
}

// A text is valid when every diameter in it is in the table, whatever the count before it or the
// spacing after the @. Blank and "0" mean no bars and pass. A trailing plus is tolerated, but a
// grade letter without a number, as in 4C, is not.
TEST(RebarTexts, DiameterTextsAreCheckedAgainstTheSteelWeightTable) {
  struct Row {
    const wchar_t* text;
    int valid;
  } rows[] = {{L"4C22", 1},       {L"A8@100/200", 1}, {L"2C20+2C18", 1}, {L"C12@150;C10@200", 1}, {L"A6.5@200", 1},
              {L"", 1},           {L"0", 1},          {L"4C23", 0},      {L"C2x", 0},            {L"A25", 0},
              {L"X12", 0},        {L"4C", 0},         {L"2C20+", 1},     {L"abc", 0}};
  for (const Row& r : rows) EXPECT_EQ(CCheck::Instance()->IsDiameterTextValid(r.text), r.valid) << r.text;
  EXPECT_EQ(CCheck::Instance()->IsQtgjTextValid(L""), 1);
  EXPECT_EQ(CCheck::Instance()->IsQtgjTextValid(L"<not a table"), 0) << "a table that does not read is invalid";
}

// The second and third names differ by one letter in the field and by right against left in the
// text, so they are easily swapped. A field without a name gives an empty text.
TEST(RebarTexts, InSituFieldNames) {
  struct Row {
    const wchar_t* field;
    const wchar_t* name;
  } rows[] = {{L"sbkzgj", L"跨中筋"}, {L"sbyzzgj", L"右支座负筋"}, {L"sbzzzgj", L"左支座负筋"}, {L"xbgj", L"下部钢筋"},
              {L"kj", L"箍筋"},       {L"cmlj", L"侧面拉筋"},     {L"dj", L"吊筋"},           {L"qtgj", L""}};
  for (const Row& r : rows) EXPECT_EQ(CCheck::Instance()->GetYwbzGjKindName(-1, r.field), CString(r.name)) << r.field;
}

TEST_F(ProjectTest, AttributeDiametersOneFindingPerComponentAndNotAfterAnEarlierOne) {
  // Two faults in one component: a diameter of 23 and a table that does not read. One finding
  // comes out, and it names the first of them.
  File(301, 201, L"KZ1", {{{L"jbzj", L"4C23", L"角筋", L"3"}}, {{L"gj", L"A8@100", L"箍筋", L"3"}},
                          {{L"qtgj", L"<bad", L"其他钢筋", L"4"}}});
  File(302, 201, L"KZ2", {{{L"jbzj", L"4C99", L"角筋", L"3"}}});
  File(303, 201, L"KZ3", {{{L"jbzj", L"4C22", L"角筋", L"3"}}});
  File(50, 201, L"KZ0", {{{L"jbzj", L"4C99", L"角筋", L"3"}}});  // ids up to 101 are never examined
  ErrList found;
  AcArray<int> reported;
  // KZ2 is wrong too, but is listed as already reported and must be skipped. The check adds what
  // it finds to the same list, which grows from one id to two.
  reported.append(302);
  CCheck::Instance()->CheckAttrDiameter(found, reported);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].ErrInfo, CString(L"框架柱:KZ1 属性参数直径错误:角筋")) << "the data type 1 rows' finding only";
  EXPECT_EQ(reported.length(), 2);
  EXPECT_EQ(reported[1], 301);
}

// The graph number in vectorid decides which fields count as bars. With 20101 jj serves as
// longitudinal bars and kj as stirrups; with 20307 qbzj takes the place of jj; with 30000 jj does
// not count and missing stirrups are not reported. Without a graph, qbzj alone is enough.
TEST_F(ProjectTest, ColumnBarsByGraph) {
  struct Row {
    int comId;
    std::vector<std::array<const wchar_t*, 4>> parms;
    const wchar_t* text;  // nullptr: no finding
  } rows[] = {
      {401, {{L"vectorid", L"20101", L"", L"1"}}, L"Z401没有箍筋,没有纵筋."},
      {402, {{L"vectorid", L"20101", L"", L"1"}, {L"jj", L"4C22", L"", L"3"}}, L"Z402没有箍筋."},
      {403, {{L"vectorid", L"20101", L"", L"1"}, {L"kj", L"A8@100", L"", L"3"}}, L"Z403没有纵筋."},
      {404, {{L"vectorid", L"20307", L"", L"1"}, {L"kj", L"A8@100", L"", L"3"}, {L"qbzj", L"4C22", L"", L"3"}}, nullptr},
      {405, {{L"vectorid", L"30000", L"", L"1"}, {L"jj", L"4C22", L"", L"3"}}, L"Z405没有纵筋."},
      {406, {{L"qbzj", L"4C22", L"", L"3"}}, nullptr},
      {407, {{L"qbzj", L"0", L"", L"3"}}, nullptr},  // "0" is a value here
  };
  for (const Row& r : rows) {
    CString name;
    name.Format(L"Z%d", r.comId);
    // Written out by hand because File takes an initializer_list, which cannot be made from the
    // vector held in the table.
    CAccessProject_ComponentsTable coms;
    auto set = coms.GetEmptyDataSet();
    const int n = set->InsertRow(0);
    set->SetAsInteger(C::id, n, r.comId);
    set->SetAsInteger(C::floorid, n, 1);
    set->SetAsInteger(C::comtype, n, 201);
    set->SetAsString(C::comname, n, name.GetString());
    ASSERT_TRUE(coms.SaveDataSet(*set));
    CAccessProject_ComParmsSet_ComIdTable access;
    auto ps = access.GetEmptyDataSet();
    for (const auto& p : r.parms) {
      const int k = ps->InsertRow(0);
      ps->SetAsInteger(P::id, k, ++rowId_);
      ps->SetAsInteger(P::comid, k, r.comId);
      ps->SetAsInteger(P::SortID, k, k);
      ps->SetAsString(P::parmname, k, p[0]);
      ps->SetAsString(P::parmvalue, k, p[1]);
      ps->SetAsString(P::parmtype, k, p[3]);
    }
    ASSERT_TRUE(access.SaveDataSet(*ps));
    Drawn(Column(r.comId * 10.0, 0), r.comId);
  }
  File(408, 201, L"Z408");  // not drawn: not checked
  ErrList found;
  AcArray<int> comIds;
  CCheck::Instance()->CheckPoleGj(found, comIds);
  std::vector<CString> texts;
  for (const auto& f : found) texts.push_back(f.ErrInfo);
  EXPECT_EQ(texts, (std::vector<CString>{L"Z401没有箍筋,没有纵筋.", L"Z402没有箍筋.", L"Z403没有纵筋.", L"Z405没有纵筋."}));
  // Four ids for four findings; the columns without a finding leave no gap. AppendErrorsWithComIds
  // relies on this pairing by position.
  ASSERT_EQ(comIds.length(), 4);
  EXPECT_EQ(comIds[3], 405) << "the n-th id belongs to the n-th finding";
}

// A parameter that exists but is blank or "0" counts as empty, while one that is absent gives no
// finding. The column check differs: there "0" is a value.
TEST_F(ProjectTest, BeamAttributeBarsEmptyWhenBlankOrZero) {
  struct Row {
    int comId;
    const wchar_t* value;  // nullptr: no such parameter
    bool found;
  } rows[] = {{501, L"", true}, {502, L"0", true}, {503, L"2C20", false}, {504, nullptr, false}};
  AcArray<AcDbObjectId> ids;
  for (const Row& r : rows) {
    if (r.value)
      File(r.comId, 111, L"LL", {{{L"stcj", r.value, L"上部通长筋", L"3"}}});
    else
      File(r.comId, 111, L"LL");
    auto* beam = new CQzAcLianLiang();
    beam->SetCentLine(AcGePoint3d(0, r.comId * 1000.0, 0), AcGePoint3d(3000, r.comId * 1000.0, 0));
    beam->SetWidth(200);
    beam->SetComType(111);
    // The beams are collected in table order, so ids[0] and ids[1] are the blank one and the zero
    // one.
    ids.append(Add(beam, 2400, 3000, r.comId));
  }
  ErrList found;
  CCheck::Instance()->CheckParmEmpty(ids, L"stcj", L"梁属性中上部钢筋为空", found);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].ObjIds[0], ids[0]);
  EXPECT_EQ(found[1].ObjIds[0], ids[1]);
}

// The item code in qdde decides: eight characters are too few, nine are enough, and the short form
// 1-18 passes as well.
TEST_F(ProjectTest, ComponentsWithoutItemsOneRecordPerComponent) {
  File(601, 304, L"Q1", {{{L"qdde", L"01040100", L"8 characters", L"5"}}});
  File(602, 304, L"Q2", {{{L"qdde", L"1-18", L"", L"5"}}});
  File(603, 304, L"Q3", {{{L"qdde", L"010401003", L"", L"5"}}});
  File(604, 701, L"FJ");
  // Component 601 is drawn three times, with others in between. The record is made at the first
  // wall and the later two add their entities to it, in drawing order.
  const AcDbObjectId a = Drawn(Wall(0, 0, 3000, 0), 601);
  Drawn(Wall(0, 1000, 3000, 1000), 602);
  Drawn(Wall(0, 2000, 3000, 2000), 603);
  const AcDbObjectId b = Drawn(Wall(0, 3000, 3000, 3000), 601);
  const AcDbObjectId c = Drawn(Wall(0, 4000, 3000, 4000), 601);
  Drawn(Slab(0, 0, 3000, 3000, 701), 604);  // exempt type
  HfjcFindingList list;
  CheckNoQdDe(list);
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.At(0).ErrInfo, CString(L"砌体外墙:Q1"));
  ASSERT_EQ(list.At(0).ObjIds.length(), 3);
  EXPECT_EQ(list.At(0).ObjIds[0], a);
  EXPECT_EQ(list.At(0).ObjIds[1], b);
  EXPECT_EQ(list.At(0).ObjIds[2], c);
}

TEST_F(ProjectTest, OpeningsAboveTheirBeamAndRoomsWithoutDoors) {
  const AcDbObjectId wall = Wall(0, 0, 6000, 0, 240, 304, 0, 3000);
  // An opening is 1000 long from x on and names the wall as its host. That link gives the check
  // the wall whose top it compares.
  auto opening = [&](int type, double x, double bottom, double top) {
    auto* o = new CQzAcDwhEnt();
    o->SetCentLine(AcGePoint3d(x, 0, 0), AcGePoint3d(x + 1000, 0, 0));
    o->SetWidth(240);
    o->SetComType(type);
    o->SetHostObjId(wall);
    return Add(o, bottom, top);
  };
  auto* beam = new CQzAcLiangZZ();
  AcDbPolyline centre;
  // The beam covers the wall from x 3000 to 6000 alone, so openings left of it are measured
  // against the wall's top at 3000.
  centre.addVertexAt(0, AcGePoint2d(3000, 0));
  centre.addVertexAt(1, AcGePoint2d(6000, 0));
  beam->SetCentPoly(centre);
  beam->SetWidth(240);
  beam->SetComType(101);
  Add(beam, 2400, 3000);
  opening(601, 500, 0, 2100);                         // under the wall's top only: clean
  const AcDbObjectId high = opening(602, 1500, 900, 3100);  // above the wall
  // Its top at 2500 is below the wall's top but 100 above the beam's bottom. Touching at exactly
  // 2400, as the next one does, is allowed.
  const AcDbObjectId under = opening(602, 4000, 900, 2500);  // above the beam's bottom at 2400
  opening(602, 4800, 900, 2400);                      // up to the beam: clean
  HfjcFindingList list;
  CheckOpeningOverWallBeam(list);
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.At(0).ObjIds[0], high);
  EXPECT_EQ(list.At(1).ObjIds[0], under);
  EXPECT_EQ(list.At(1).ErrInfo, CString(L"高度上超过墙梁"));

  auto room = [&](double y0, double y1) {
    AcDbPolyline pl;
    pl.addVertexAt(0, AcGePoint2d(0, y0));
    pl.addVertexAt(1, AcGePoint2d(3000, y0));
    pl.addVertexAt(2, AcGePoint2d(3000, y1));
    pl.addVertexAt(3, AcGePoint2d(0, y1));
    pl.setClosed(true);
    auto* r = new CQzAcRoom();
    r->SetOutline(pl);
    r->SetComType(701);
    return Add(r);
  };
  // The outline starts at y 120, the face of the wall that is 240 thick and centred on y 0, so the
  // door in that wall lies on the room's edge.
  room(120, 3000);                             // the door at x 500 .. 1500 bounds it
  const AcDbObjectId shut = room(-3000, -500);  // far from every door
  HfjcFindingList rooms;
  CheckRoomNoDoor(rooms);
  ASSERT_EQ(rooms.Count(), 1);
  EXPECT_EQ(rooms.At(0).ObjIds[0], shut);
  EXPECT_EQ(rooms.At(0).ErrorModeId, 3);
}

using DuplicateTest = ModelTest;

// Footings are reported pair by pair: 1-2, 1-3 and 2-3 give three findings, where three stacked
// walls give two.
TEST_F(DuplicateTest, PointComponentsOneFindingPerPartner) {
  for (int i = 0; i < 3; ++i) {
    auto* f = new CQzAcDuJi();
    f->SetInsertPt(AcGePoint3d(0, 0, 0));
    f->SetSize(2000, 2000);
    f->SetComType(501);
    Add(f, -1500, -900);
  }
  ErrList found;
  CCheck::Instance()->CheckRepeat(nullptr, found, 0);
  EXPECT_EQ(found.size(), 3u) << "every pair of the three";
}

// The result rows act on their own drawing only.
TEST_F(ModelTest, ResultRowsNeverTouchAnotherDrawing) {
  const AcDbObjectId a = Column(0, 0), b = Column(0, 0);
  auto* rec = new CHFJC_ErrInfo();
  rec->ErrorModeId = 5;
  rec->ErrInfo = L"构件重复";
  rec->ObjIds.append(a);
  rec->ObjIds.append(b);
  CArray<CHFJC_ErrInfo*> list;
  list.Add(rec);
  HfjcResultView view;
  view.Fill(list);
  // The record can go right after Fill, so the view must not keep pointers to the list's records.
  delete rec;
  // Floor switching stays locked from Fill until Close, so a view that is filled has to be closed
  // again.
  EXPECT_TRUE(CDisableFloor_Ctrl::IsFloorSwitchDisabled());
  ASSERT_EQ(view.RowCount(), 2);  // the title and the duplicate
  // Rows count from 1: row 1 is the title and row 2 the duplicate, while 0 and 3 lie outside and
  // give no zoom.
  const std::optional<CString> zoom = view.Select(2);
  ASSERT_TRUE(zoom);
  // The two columns cover -250 to 250; growing that box by half its width of 500 on each side
  // gives -500 to 500.
  EXPECT_EQ(*zoom, CString(L"Zoom w -500.000000,-500.000000,0.000000 500.000000,500.000000,0.000000"));
  EXPECT_EQ(view.Highlighted().length(), 2);
  EXPECT_FALSE(view.Select(0));
  EXPECT_FALSE(view.Select(3));

  // Another drawing becomes current: its entity of the same handle stays dark.
  AcApDocument* first = acDocManager->curDocument();
  ASSERT_EQ(acDocManager->appContextNewDocument(), Acad::eOk);
  AcDbDatabase* other = acDocManager->curDocument()->database();
  auto* c = new CQzAcPole();
  c->SetInsertPt(AcGePoint3d(0, 0, 0));
  c->SetSize(500, 500);
  AcDbObjectId same;
  CGUtilDb::append(c, same, other);
  // The view remembers the drawing it was filled from and refuses to act while another one is
  // current.
  EXPECT_FALSE(view.Select(2));
  AcDbEntity* e = nullptr;
  ASSERT_EQ(acdbOpenObject(e, same, AcDb::kForRead), Acad::eOk);
  EXPECT_FALSE(e->isHighlighted());
  e->close();

  // The rows' drawing closes: nothing of it is reached again.
  ASSERT_EQ(acDocManager->closeDocument(first), Acad::eOk);
  // Closing the document has to clear the view's link to it, otherwise the next Select would
  // follow a pointer to a freed drawing.
  EXPECT_EQ(view.Drawing(), nullptr);
  EXPECT_FALSE(view.Select(2));
  view.Close();
  EXPECT_FALSE(CDisableFloor_Ctrl::IsFloorSwitchDisabled());
  EXPECT_EQ(view.DataSet(), nullptr);
  db = other;  // for the fixture's check of open objects
}

TEST_F(ModelTest, ClosingErasesOnlyMarkerRowsAndUnhighlights) {
  const AcDbObjectId marker = Column(0, 0), kept = Column(5000, 0);
  CArray<CHFJC_ErrInfo*> list;
  // One record asks for its entity to be erased at closing, the other does not. The flag decides
  // this alone, as both share code and text.
  for (const auto& [id, del] : {std::pair{marker, 1}, std::pair{kept, 0}}) {
    auto* rec = new CHFJC_ErrInfo();
    rec->ErrorModeId = 102;
    rec->ErrInfo = L"x";
    rec->NeedDelHandle = del;
    rec->ObjIds.append(id);
    list.Add(rec);
  }
  HfjcResultView view;
  view.Fill(list);
  for (int i = 0; i < list.GetSize(); ++i) delete list[i];
  // A row is selected when the view closes, so Close has to deal with a highlight that is still
  // on.
  ASSERT_TRUE(view.Select(2));
  view.Close();
  EXPECT_TRUE(marker.isErased());
  EXPECT_FALSE(kept.isErased());
  AcDbEntity* e = nullptr;
  ASSERT_EQ(acdbOpenObject(e, kept, AcDb::kForRead), Acad::eOk);
  EXPECT_FALSE(e->isHighlighted());
  e->close();
}

// Slab rebar over slabs of its own plane is fine; over flat and sloped
// slabs at once it is one finding with the rebar alone. A slab whose slope
// cannot be read is left out of the comparison.
TEST_F(ProjectTest, SlabRebarOverFlatAndSlopedSlabs) {
  // 501 has no slope parameter and counts as flat, as does 504, whose slope is 0 although it has a
  // direction. 502 slopes by 30 degrees, and the slope text of 503 is not a number.
  File(501, 401, L"B1");
  File(502, 401, L"XB1", {{{L"pdjd", L"30", L"坡度角", L"1"}}});
  File(503, 401, L"XB2", {{{L"pdjd", L"陡", L"坡度角", L"1"}}});
  File(504, 401, L"XB3", {{{L"pdjd", L"0", L"坡度角", L"1"}}, {{L"pdfx", L"90", L"坡度方向", L"1"}}});
  // The outline runs from y 100 to 900, inside the slabs' 0 to 1000, so x0 and x1 alone decide
  // which slabs it covers.
  auto rebar = [&](double x0, double x1) {
    AcDbPolyline pl;
    pl.addVertexAt(0, AcGePoint2d(x0, 100));
    pl.addVertexAt(1, AcGePoint2d(x1, 100));
    pl.addVertexAt(2, AcGePoint2d(x1, 900));
    pl.addVertexAt(3, AcGePoint2d(x0, 900));
    pl.setClosed(true);
    auto* bar = new CQzAcBanJin();
    bar->SetOutline(pl);
    bar->SetBarText(L"C10@200");
    return Add(bar, 2880, 3000);
  };
  // Slabs side by side along x, 1000 wide each: flat, sloped, unreadable, flat again.
  Drawn(Slab(0, 0, 1000, 1000), 501);
  Drawn(Slab(1000, 0, 2000, 1000), 502);
  Drawn(Slab(2000, 0, 3000, 1000), 503);
  Drawn(Slab(3000, 0, 4000, 1000), 504);
  Drawn(Slab(5000, 0, 6000, 1000), 501);
  Drawn(Slab(6000, 0, 7000, 1000), 504);
  const AcDbObjectId across = rebar(500, 1500);      // flat and sloped
  rebar(1500, 2500);                                 // sloped and unreadable
  rebar(2500, 3500);                                 // unreadable and flat
  // The unreadable slab between them does not hide the fold: the flat and the sloped slab are
  // still compared with each other.
  const AcDbObjectId wide = rebar(100, 3900);        // all four
  rebar(5500, 6500);                                 // two flat slabs
  rebar(1200, 1800);                                 // one slab only
  // It reaches just 4 onto the flat slab, from 996 to 1000, which is too little to count as lying
  // on it.
  rebar(996, 1500);                                  // on the flat slab by less than 5
  ErrList found;
  CCheck::Instance()->CheckBanJinOverSlope(found);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].ErrInfo, CString(L"板筋跨折板"));
  ASSERT_EQ(found[0].ObjIds.length(), 1);
  EXPECT_EQ(found[0].ObjIds[0], across);
  EXPECT_EQ(found[1].ObjIds[0], wide);

  AcGeVector3d normal;
  // Starts at a value that is neither flat (0) nor sloped (1), so the check below proves that it
  // was set.
  int kind = -1;
  ASSERT_EQ(CBanExport::GetBanInfo(Drawn(Slab(0, 5000, 10, 5010), 504), normal, kind), 1);
  EXPECT_EQ(kind, 0);
  EXPECT_NEAR(normal.z, 1.0, 1e-12);
  ASSERT_EQ(CBanExport::GetBanInfo(Drawn(Slab(0, 6000, 10, 6010), 502), normal, kind), 1);
  EXPECT_EQ(kind, 1);
  // The normal tilts away from the rising side: its x part is -sin 30 = -0.5.
  EXPECT_NEAR(normal.x, -0.5, 1e-12) << "rising toward +x, 30 degrees";
  EXPECT_EQ(CBanExport::GetBanInfo(across, normal, kind), 0) << "no slab";
}

// A line is not a component, so the view centres on its middle, (5,10,0), with the fixed height
// and gives no window around a box.
TEST_F(ModelTest, APlainLineZoomsToItsMiddle) {
  AcDbObjectId line;
  CGUtilDb::append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 20, 0)), line, db);
  auto* rec = new CHFJC_ErrInfo();
  rec->ErrorModeId = 102;
  rec->ErrInfo = L"x";
  rec->ObjIds.append(line);
  CArray<CHFJC_ErrInfo*> list;
  list.Add(rec);
  HfjcResultView view;
  view.Fill(list);
  delete rec;
  const std::optional<CString> zoom = view.Select(2);
  ASSERT_TRUE(zoom);
  EXPECT_EQ(*zoom, CString(L"Zoom c 5.000000,10.000000,0.000000 1500"));
  view.Close();
}

// Three copies of one component at the same place and height; the one
// whose elevation parameter does not read as a number lies first or between
// the other two.
TEST_F(ProjectTest, AnUnreadableElevationPairsWithNothingAndTheOthersAreStillCompared) {
  // Covers both places where a failed reading could do harm: lying first, the bad copy must not
  // end the search, and lying between, it must not keep the outer two from meeting.
  struct Row {
    const char* what;
    int kind;  // 0 wall, 1 column, 2 footing
    const wchar_t* parm;
    bool unreadableFirst;
  } rows[] = {
      {"wall, bottom, first", 0, L"dbg", true},       {"wall, top, between", 0, L"ddbg", false},
      {"column, top, first", 1, L"ddbg", true},       {"column, bottom, between", 1, L"dbg", false},
      {"footing, bottom, first", 2, L"dbg", true},    {"footing, top, between", 2, L"ddbg", false},
  };
  // The project stays open over all rows, so each one takes a new component id and does not find
  // the previous row's parameters.
  int comId = 100;
  for (const Row& r : rows) {
    // A fresh drawing for each row, or the copies of earlier rows in the same place would add
    // pairs. db has to follow, since the drawing helpers would otherwise go on using the closed
    // one.
    acDocManager->closeAll();
    ASSERT_EQ(acDocManager->appContextNewDocument(), Acad::eOk);
    db = acDocManager->curDocument()->database();
    // Bottoms at 0: a value that was not read must not count as 0.
    auto draw = [&]() {
      if (r.kind == 0) return Wall(0, 0, 6000, 0);
      if (r.kind == 1) return Column(0, 0);
      auto* f = new CQzAcDuJi();
      f->SetInsertPt(AcGePoint3d(0, 0, 0));
      f->SetSize(2000, 2000);
      f->SetComType(501);
      return Add(f, 0, 600);
    };
    const int type = r.kind == 0 ? 302 : r.kind == 1 ? 201 : 501;
    const int bad = ++comId;
    // Only this copy is filed, so it alone has an elevation text that fails to read; a and b have
    // no parameters of their own.
    File(bad, type, L"坏标高", {{r.parm, L"约3米", L"标高", L"1"}});
    if (r.unreadableFirst) Drawn(draw(), bad);
    const AcDbObjectId a = draw();
    if (!r.unreadableFirst) Drawn(draw(), bad);
    const AcDbObjectId b = draw();
    ErrList found;
    CCheck::Instance()->CheckRepeat(nullptr, found, 0);
    // Exactly one finding, a with b. A second one would mean that the unreadable copy had been
    // matched as well.
    ASSERT_EQ(found.size(), 1u) << r.what;
    EXPECT_EQ(found[0].ErrInfo, CString(L"构件重复")) << r.what;
    ASSERT_EQ(found[0].ObjIds.length(), 2) << r.what;
    EXPECT_EQ(found[0].ObjIds[0], a) << r.what;
    EXPECT_EQ(found[0].ObjIds[1], b) << r.what;
  }
}

TEST_F(ProjectTest, ABeamThatDoesNotOpenLeavesTheOtherBeamsChecked) {
  // Builds a beam of one span with the bars in a single field. The faults sit in different fields,
  // so the text of a finding tells which beam it came from.
  auto beam = [&](double y, const wchar_t* field, const wchar_t* bars) {
    auto* zz = new CQzAcLiangZZ();
    zz->SetComType(101);
    AcDbPolyline centre;
    centre.addVertexAt(0, AcGePoint2d(0, y));
    centre.addVertexAt(1, AcGePoint2d(6000, y));
    zz->SetCentPoly(centre);
    zz->SetWidth(300);
    CQzAcLiangKua span({AcGePoint2d(0, y), AcGePoint2d(6000, y), 0.0});
    span.SetValue(field, bars);
    zz->SetKuas({span});
    return Add(zz, 2400, 3000);
  };
  // Each beam has one wrong diameter, in a field of its own.
  const AcDbObjectId first = beam(0, L"kj", L"4C23");
  beam(3000, L"kj", L"A8@100/200(2)");
  const AcDbObjectId last = beam(6000, L"dj", L"2C23");
  struct Row {
    AcDbObjectId held;
    // The expected text belongs to the other beam: while the first is held the last reports its
    // dj, and the reverse.
    const wchar_t* reported;
  } rows[] = {{first, L"原位标注直径出错,第1跨吊筋"}, {last, L"原位标注直径出错,第1跨箍筋"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.held == first ? "the first beam does not open" : "the last beam does not open");
    // The beams are listed from the run's snapshot; one is then open
    // elsewhere and cannot be read.
    const QzModelSnapshotScope snapshot(nullptr, true);
    CQzAcLiangZZ* open = nullptr;
    // Being open for writing here, the beam cannot be opened by the check, although the snapshot
    // still lists it.
    ASSERT_EQ(acdbOpenObject(open, r.held, AcDb::kForWrite), Acad::eOk);
    ErrList found;
    CCheck::Instance()->CheckYwbzDiameter(found);
    // Closed before the assertions, which may leave the test early and would then leave the beam
    // open.
    open->close();
    ASSERT_EQ(found.size(), 1u) << "the other beams are checked, the one held gives nothing";
    EXPECT_EQ(found[0].ErrInfo, CString(r.reported));
    EXPECT_EQ(qzplat::HostConsole::Instance().Transcript().find(L"关联不到梁"), std::wstring::npos)
        << "a beam that does not open is not one without annotations";
  }
}

}  // namespace
}  // namespace qztest
