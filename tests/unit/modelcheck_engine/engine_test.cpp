// The engine: the run over floor-drawing copies, its reports and stop
// points, re-checks, the open-database cache and its pruning, ownership of
// databases and rules, and the rule registration.
#include <gtest/gtest.h>

#include <functional>

#include "modelcheck/engine/CheckRegistry.h"
#include "modelcheck/datarules/CloudCheckRun.h"
#include "modelcheck/engine/CloudRuleTable.h"
#include "platform/thread/clock.h"
#include "platform/thread/manual_clock.h"
#include "modelcheck_fixture.h"
#include "platform/acad/db/host_services.h"
#include "suite/qzarxcore/CQzAcDbOpenAction.h"

namespace mctest {
namespace {

// Runs the check engine over small temporary projects and compares what it leaves behind: the
// order of rule calls, the progress reports, the findings map and the count of open databases. A
// test usually writes floors and drawings, installs a registrar that builds test rules, sets the
// selection on the registry's context and then calls Run, which invokes the registrar and takes
// over the rule objects. The rules append to a log owned by the test, so the log order is the call
// order. The registry and the registrar are shared by the whole process, so the fixture resets
// them around each test.
struct Report {
  int type;
  CString text;
  double fraction;
};

// Keeps the reports in arrival order, so a test can check the order across check types as well as
// the values. The stop flag is a plain public member: a rule hook or a copy hook can set it in the
// middle of a run, and it stays set until ClearStop.
class RecordingProgress : public ICloudCheckProgress {
 public:
  void UpdateProgress(int type, const CString& text, double fraction) override {
    reports.push_back({type, text, fraction});
  }
  bool IsStopRequested() const override { return stop; }
  void ClearStop() override { stop = false; }
  std::vector<Report> reports;
  bool stop = false;
};

// A rule that records its calls, finds one finding per component entity in
// scope, and can act at its call (stop the run, throw, open floors).
class TestRule : public CheckEntAttr::CCheckAttr {
 public:
  // The live count rises here and falls in the destructor, which lets the tests prove that the
  // engine destroys the rules handed to it. The log is held by reference and must outlive the
  // rule.
  TestRule(int type, std::vector<std::string>& log) : type_(type), log_(log) { ++alive; }
  ~TestRule() override { --alive; }
  BOOL IsCheckType(int type) override { return type == type_; }
  // Lists the custom entities of the floor's database, lets FilterIds cut the list down to the
  // scope of this rule's type, and adds one finding per entity left. The check type is not set
  // here, because a test verifies that the engine stamps it.
  void CheckFloor(int floorId, AcDbDatabase* db, CheckFindingList& out) override {
    log_.push_back("floor " + std::to_string(type_) + " " + std::to_string(floorId));
    // The log entry is written before the hook, so a call whose hook throws is still recorded,
    // while its findings are not.
    if (onCall) onCall();
    AcArray<AcDbObjectId> ids;
    SLPubFun::GetAllCustomEnt(db, ids);
    FilterIds(type_, ids);
    for (const AcDbObjectId& id : ids) {
      ComIdErrorInfo f;
      f.SetFromEntity(floorId, id);
      f.message = L"found";
      out.Add(f);
    }
  }
  // Adds exactly one finding whatever the scope is, so a count of 1 under the rule's type shows
  // that one project call ran to its end.
  void CheckProject(CheckFindingList& out) override {
    log_.push_back("project " + std::to_string(type_));
    if (onCall) onCall();
    ComIdErrorInfo f;
    f.message = L"project";
    out.Add(f);
  }
  // Empty unless a test sets it; the callers test it first because calling an empty std::function
  // throws.
  std::function<void()> onCall;
  static int alive;

 private:
  int type_;
  std::vector<std::string>& log_;
};
int TestRule::alive = 0;

class EngineTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    // The registry goes before the counter is reset: rules still held by an earlier registry would
    // lower the count in their destructors, and the new test would start below zero.
    DestroyCheckRegistry();
    TestRule::alive = 0;
  }
  void TearDown() override {
    // The registrar set by Rules captures the fixture, so it has to be dropped before the fixture
    // goes away. Destroying the registry next releases rules that were registered but not consumed
    // by a run, and only then is the live count meaningful.
    CCheckRegistry::SetRuleRegistrar(nullptr);
    DestroyCheckRegistry();
    EXPECT_EQ(TestRule::alive, 0) << "every rule object is destroyed";
    ProjectFixture::TearDown();
  }
  // Floors 1..n (show ids 1..n), one column component per floor (id 100 + floor).
  void Floors(int n) {
    // Floor 2, for example, gets component 102 of type 201 and a drawing with that one entity. The
    // type matches the one Select chooses, so a floor rule finds one item per floor.
    for (int f = 1; f <= n; ++f) {
      AddFloor(f, f, N(f));
      AddComponent(100 + f, f, 201, L"KZ" + N(f));
      WriteFloorDrawing(f, {100 + f});
    }
  }
  // Registers one floor rule (type 108) and one project rule (type 103).
  void Rules(std::function<void(TestRule&)> floorSetup = nullptr, std::function<void(TestRule&)> projectSetup = nullptr,
             std::vector<int> floorTypes = {108}) {
    // The setup functions and the type list are captured by value because the lambda runs later,
    // inside Run, when the parameters of Rules no longer exist.
    CCheckRegistry::SetRuleRegistrar([this, floorSetup, projectSetup, floorTypes] {
      for (int type : floorTypes) {
        auto* f = new TestRule(type, log_);
        if (floorSetup) floorSetup(*f);
        // The hook is installed before the rule is handed over; from here on the registry owns the
        // object and the test must not delete it.
        CCheckRegistry::Instance()->RegisterFloorRule(type, f);
      }
      // Registered after the floor rules although it is called before them, so the call log shows
      // the engine's own order and not the order of registration. Whether the rule runs at all
      // depends on the selected types.
      auto* p = new TestRule(103, log_);
      if (projectSetup) projectSetup(*p);
      CCheckRegistry::Instance()->RegisterProjectRule(103, p);
    });
  }
  // The selection is written into the registry's context and has to be in place before Run. The
  // component type is fixed to 201, the one Floors creates.
  void Select(const AcArray<int>& floors, AcArray<int> types = {103, 108}) {
    CCheckRegistry::Instance()->Context().SetSelection(types, floors, {201});
  }
  // Picks out the fractions of one check type and keeps their order, which lets a test ignore the
  // reports of the other types in the same run.
  std::vector<double> FractionsOf(int type) const {
    std::vector<double> out;
    for (const Report& r : progress_.reports)
      if (r.type == type) out.push_back(r.fraction);
    return out;
  }

  std::vector<std::string> log_;
  RecordingProgress progress_;
  CCheckResultMap results_;
};

TEST_F(EngineTest, FloorRulesReportTheShareOfFloorsAndTheGrowingCountProjectRulesOnce) {
  Floors(3);
  Rules();
  Select({1, 2, 3});
  // With three floors the fractions are 1/3, 2/3 and 1, and the count in the text grows from 1 to
  // 3 because it covers the floors so far, not just the current one. The project rule comes first
  // and reports once with 1.0.
  CCheckRegistry::Instance()->Run(&progress_, results_);
  EXPECT_EQ(log_, (std::vector<std::string>{"project 103", "floor 108 1", "floor 108 2", "floor 108 3"}));
  EXPECT_EQ(FractionsOf(103), std::vector<double>{1.0});
  const std::vector<double> f = FractionsOf(108);
  ASSERT_EQ(f.size(), 3u);
  EXPECT_DOUBLE_EQ(f[0], 1.0 / 3);
  EXPECT_DOUBLE_EQ(f[1], 2.0 / 3);
  EXPECT_EQ(f[2], 1.0);
  std::vector<CString> texts;
  for (const Report& r : progress_.reports)
    if (r.type == 108) texts.push_back(r.text);
  EXPECT_EQ(texts, (std::vector<CString>{L"共检测出1项", L"共检测出2项", L"共检测出3项"}));
  ASSERT_EQ(results_.CountOf(108), 3);
  // Index 1 is the second floor's finding, since findings are appended in the order the floors are
  // examined.
  EXPECT_EQ(results_.Get(108)->GetAt(1).comId, 102);
  EXPECT_EQ(results_.Get(108)->GetAt(1).floorId, 2);
  EXPECT_EQ(results_.Get(108)->GetAt(1).checkType, 108) << "the engine stamps the type";
  EXPECT_EQ(results_.Get(103)->GetAt(0).checkType, 103);
}

TEST_F(EngineTest, TheLastOfFortyNineFloorsReportsExactlyOne) {
  for (int f = 1; f <= 49; ++f) AddFloor(f, f, N(f));
  WriteFloorDrawing(49, {});
  AcArray<int> floors;
  for (int f = 1; f <= 49; ++f) {
    // The drawings are empty, so 49 reports also show that a floor without findings still moves
    // the progress on.
    WriteFloorDrawing(f, {});
    floors.append(f);
  }
  Rules();
  Select(floors, {108});
  CCheckRegistry::Instance()->Run(&progress_, results_);
  const std::vector<double> f = FractionsOf(108);
  ASSERT_EQ(f.size(), 49u);
  EXPECT_EQ(f.back(), 1.0);
  // In double arithmetic 1/49 times 49 gives slightly less than 1, so a last fraction computed
  // that way would fail the exact comparison above. This line proves that 49 is a count where the
  // difference shows.
  EXPECT_LT((1.0 / 49) * 49, 1.0) << "the step times the count falls short";
}

TEST_F(EngineTest, WithoutSelectedFloorsTheCopiesAreMadeButNoRuleRuns) {
  Floors(2);
  Rules();
  // Both default types stay selected, yet even the project rule, which needs no floor, is not
  // called, and the map gets no entry, not even an empty list.
  Select({});
  CCheckRegistry::Instance()->Run(&progress_, results_);
  EXPECT_TRUE(log_.empty());
  EXPECT_EQ(results_.GetSize(), 0);
  EXPECT_TRUE(fs::exists(CopyDir() / "floor_1.dwg"));
  EXPECT_TRUE(fs::exists(CopyDir() / "floor_2.dwg"));
}

TEST_F(EngineTest, EveryFloorIsCopiedSelectedOrNotAndTheDrawingsStayAsTheyWere) {
  Floors(3);
  // Time stamp and bytes are both taken before the run: a rewrite with the same content would show
  // only in the time, a changed content in the bytes.
  const auto before = fs::last_write_time(ProjectDir() / "floor_2.dwg");
  std::ifstream in(ProjectDir() / "floor_2.dwg", std::ios::binary);
  const std::string original((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Rules();
  Select({2});
  CCheckRegistry::Instance()->Run(&progress_, results_);
  for (int f = 1; f <= 3; ++f) EXPECT_TRUE(fs::exists(CopyDir() / ("floor_" + std::to_string(f) + ".dwg"))) << f;
  EXPECT_EQ(fs::last_write_time(ProjectDir() / "floor_2.dwg"), before);
  std::ifstream again(ProjectDir() / "floor_2.dwg", std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>()), original);
  // Although three floors were copied, only the selected floor 2 contributes its component.
  EXPECT_EQ(CCheckRegistry::Instance()->Context().drawingComponents, (AcArray<int>{102}));
}

TEST_F(EngineTest, TheDrawingComponentsFollowTheSelectionOrderWithDuplicates) {
  for (int f = 1; f <= 2; ++f) AddFloor(f, f, N(f));
  // The entity given as -1 stands for one without a component and must not appear in the list,
  // while the second 11 must stay. Floor 2 is selected first, so its 21 leads the expected result.
  WriteFloorDrawing(1, {11, 12, 11, -1});
  WriteFloorDrawing(2, {21});
  Rules();
  Select({2, 1});
  CCheckRegistry::Instance()->Run(&progress_, results_);
  EXPECT_EQ(CCheckRegistry::Instance()->Context().drawingComponents, (AcArray<int>{21, 11, 12, 11}));
}

// Project and floor calls are counted together from 1. With rules 103, 108 and 109, call 3 is rule
// 109 on floor 1 and call 5 is rule 109 on floor 2.
struct StopCase {
  const char* name;
  int stopAt;  // the call of the rules at which stop is pressed; 0 while loading
  std::vector<std::string> calls;
};

class EngineStopTest : public EngineTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(EngineStopTest, TheRunEndsAtTheNextReadingPoint) {
  Floors(3);
  int calls = 0;
  // All rules share one counter, so the stop falls on a position in the whole run, not on a call
  // of one rule. The counter is raised before it is compared, so it never equals 0 and the loading
  // case needs the copy hook below.
  auto stopper = [this, &calls] {
    if (++calls == GetParam().stopAt) progress_.stop = true;
  };
  Rules([&](TestRule& r) { r.onCall = stopper; }, [&](TestRule& r) { r.onCall = stopper; }, {108, 109});
  Select({1, 2, 3}, {103, 108, 109});
  if (GetParam().stopAt == 0) QzMfc::Fun::SetCopySimFileFault([this](const CString&, const CString&) {
      progress_.stop = true;  // pressed while the copies are made
      // Returning false lets the copy go ahead, so the run ends because of the stop and not
      // because of a failed copy.
      return false;
    });
  CCheckRegistry::Instance()->Run(&progress_, results_);
  EXPECT_EQ(log_, GetParam().calls);
  EXPECT_EQ(CCheckRegistry::Instance()->OpenDatabaseCount(), 0);
}

// The stop is noticed after a floor rule has returned. Pressed in the project rule (call 1), it
// still lets rule 108 run on floor 1; pressed in that floor rule (call 2), it gives the same log,
// because rule 109 is no longer called.
INSTANTIATE_TEST_SUITE_P(
    Points, EngineStopTest,
    ::testing::Values(StopCase{"loading", 0, {}},
                      // After the project rule: exactly the first floor rule on the first floor.
                      StopCase{"project", 1, {"project 103", "floor 108 1"}},
                      StopCase{"firstFloorRule", 2, {"project 103", "floor 108 1"}},
                      StopCase{"secondFloorRule", 3, {"project 103", "floor 108 1", "floor 109 1"}},
                      StopCase{"secondFloor", 5, {"project 103", "floor 108 1", "floor 109 1", "floor 108 2",
                                                  "floor 109 2"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineTest, ARecheckExaminesOnlyTheFloorsAndTypesOfThePreviousFindings) {
  Floors(3);
  Rules({}, {}, {108, 109});
  Select({1, 2, 3}, {103, 108, 109});
  CCheckResultMap previous;
  ComIdErrorInfo old;
  old.floorId = 2;
  old.comId = 102;
  old.handle = AcDbHandle(0x7FFF);  // not the entity's handle any more
  // Type 108 has one old finding on floor 2, type 109 has an empty list and type 103 has none. Of
  // the three selected types and floors only rule 108 on floor 2 remains, and it finds nothing
  // because the handle does not match.
  previous.Merge(108, CheckFindingList{old});
  previous.Merge(109, CheckFindingList{});
  CCheckRegistry::Instance()->SetRecheckResults(1, previous);
  CCheckRegistry::Instance()->Run(&progress_, results_);
  EXPECT_EQ(log_, std::vector<std::string>{"floor 108 2"});
  EXPECT_EQ(results_.CountOf(108), 0) << "the entity of the old finding carries another handle";

  // With the entity's own handle the finding is found again.
  log_.clear();
  // Rewriting the drawing returns the handles of its entities; the single one is put into the old
  // finding, so that component and handle now both match.
  const AcDbHandle handle = WriteFloorDrawing(2, {102})[0];
  CCheckResultMap again;
  old.handle = handle;
  again.Merge(108, CheckFindingList{old});
  CCheckRegistry::Instance()->SetRecheckResults(1, again);
  CCheckResultMap results;
  CCheckRegistry::Instance()->Run(&progress_, results);
  ASSERT_EQ(results.CountOf(108), 1);
  EXPECT_EQ(results.Get(108)->GetAt(0).handle, handle);
}

TEST_F(EngineTest, OpenFloorDatabaseKeepsACopyOpenAndThePruningKeepsTheFloorAndTheNext) {
  Floors(4);
  std::vector<int> openCounts;
  std::vector<bool> sameTwice;
  Rules([&](TestRule& r) {
    r.onCall = [&] {
      CCheckRegistry* engine = CCheckRegistry::Instance();
      // Floor 4 is requested at each floor and twice in a row: the second request must return the
      // same pointer and not open the copy again. The values are stored and compared after the
      // run.
      AcDbDatabase* a = engine->OpenFloorDatabase(4);
      sameTwice.push_back(a != nullptr && a == engine->OpenFloorDatabase(4));
      openCounts.push_back(engine->OpenDatabaseCount());
    };
  });
  Select({1, 2, 3, 4}, {108});
  CCheckRegistry::Instance()->Run(&progress_, results_);
  EXPECT_EQ(sameTwice, (std::vector<bool>{true, true, true, true}));
  // Floor 1 (and floor 4 opened by the rule), floor 2 (4 again), floor 3 with
  // 4 its next floor, floor 4 alone.
  EXPECT_EQ(openCounts, (std::vector<int>{2, 2, 2, 1}));
  EXPECT_EQ(CCheckRegistry::Instance()->OpenDatabaseCount(), 0) << "closed at the end of the run";
  // The value -5 cannot come from a floor of this project, so finding it unchanged shows that a
  // failed lookup leaves the output alone. Floor 4 fails as the last floor, floor 99 as an unknown
  // one.
  int next = -5;
  EXPECT_TRUE(CCheckRegistry::Instance()->GetNextFloorId(2, next));
  EXPECT_EQ(next, 3);
  next = -5;
  EXPECT_FALSE(CCheckRegistry::Instance()->GetNextFloorId(4, next));
  EXPECT_FALSE(CCheckRegistry::Instance()->GetNextFloorId(99, next));
  EXPECT_EQ(next, -5);
}

TEST_F(EngineTest, ADatabaseTheDrawingControlKeepsIsNeitherSavedNorDeleted) {
  Floors(2);
  Rules();
  Select({1, 2}, {108});
  // Run once so that the copies exist, then open floor 2's copy as a document.
  CCheckRegistry::Instance()->Run(&progress_, results_);
  // The second run now meets a copy that is already open as the current document, whose database
  // is also the working database. The engine must use the floor without taking over that database.
  ASSERT_EQ(acDocManager->appContextOpenDocument(Wide(CopyDir() / "floor_2.dwg")), Acad::eOk);
  AcDbDatabase* documentDb = acDocManager->curDocument()->database();
  ASSERT_EQ(acdbHostApplicationServices()->workingDatabase(), documentDb);
  log_.clear();
  CCheckResultMap results;
  CCheckRegistry::Instance()->Run(&progress_, results);
  EXPECT_EQ(log_, (std::vector<std::string>{"floor 108 1", "floor 108 2"}));
  // Still alive and usable (ASan reports a use after free otherwise).
  AcArray<AcDbObjectId> ids;
  // Reads through the pointer taken before the run; the one entity found is the component drawn on
  // floor 2.
  SLPubFun::GetAllCustomEnt(documentDb, ids);
  EXPECT_EQ(ids.length(), 1);
  EXPECT_EQ(acDocManager->curDocument()->database(), documentDb);
}

// An opening drawn without its wall as host: the run refreshes the copy's
// relations and writes the copy back, so that the floor rules, which read
// the copy again (or get the database the refresh worked on), see the wall;
// the floor's own drawing is not touched. A re-check refreshes nothing.
TEST_F(EngineTest, RefreshedRelationsReachTheRulesThroughTheCopyAndTheDrawingKeepsItsOwn) {
  Floors(2);
  // Answers for the first opening it meets and demands both a nonzero result and a non-null host
  // id. A database without an opening is a test failure, so that a plain false means an opening
  // without host.
  const auto hostedIn = [](AcDbDatabase* db) {
    AcArray<AcDbObjectId> ids;
    SLPubFun::GetAllCustomEnt(db, ids);
    for (const AcDbObjectId& id : ids) {
      TQzAcDbOpenAcTion<CQzAcEntity> e(id);
      AcDbObjectId host;
      if (e && CQzAcDwhEnt::cast(e.Get())) return e->GetHostObjId(host) != 0 && !host.isNull();
    }
    ADD_FAILURE() << "no opening";
    return false;
  };
  const auto openingHosted = [&](const fs::path& file) {
    // Built without a default drawing, as readDwgFile requires, and without being tied to a
    // document.
    AcDbDatabase db(false, true);
    EXPECT_EQ(db.readDwgFile(Wide(file)), Acad::eOk);
    return hostedIn(&db);
  };
  {
    AcDbDatabase db(false, true);
    const fs::path file = ProjectDir() / "floor_1.dwg";
    ASSERT_EQ(db.readDwgFile(Wide(file)), Acad::eOk);
    auto* wall = new CQzAcWall();
    // The wall runs from x 0 to 6000 at y 2000 and the door from 1000 to 2000 on the same line, so
    // the door lies within the wall and a refresh can relate the two.
    wall->SetCentLine(AcGePoint3d(0, 2000, 0), AcGePoint3d(6000, 2000, 0));
    wall->SetQH(240);
    wall->SetComType(304);
    auto* door = new CQzAcDwhEnt();
    door->SetCentLine(AcGePoint3d(1000, 2000, 0), AcGePoint3d(2000, 2000, 0));
    door->SetComType(601);
    AcDbObjectId id;
    ASSERT_EQ(CGUtilDb::append(wall, id, &db), 1);
    ASSERT_EQ(CGUtilDb::append(door, id, &db), 1);
    ASSERT_EQ(db.saveAs(Wide(file), false), Acad::eOk);
  }
  // The starting point has to be an opening without host; if the drawing were saved with the
  // relation, a true result later would prove nothing about the refresh.
  ASSERT_FALSE(openingHosted(ProjectDir() / "floor_1.dwg"));
  std::vector<bool> seen, seenInDatabase;
  Rules([&](TestRule& r) {
    r.onCall = [&] {
      // Two views are recorded: the copy as it stands on disk, read into a database of its own,
      // and the database the engine itself hands out. Both must show the relation while the rule
      // is running.
      seen.push_back(openingHosted(CopyDir() / "floor_1.dwg"));
      seenInDatabase.push_back(hostedIn(CCheckRegistry::Instance()->OpenFloorDatabase(1)));
    };
  });
  Select({1}, {108});
  CCheckRegistry::Instance()->Run(&progress_, results_);
  EXPECT_EQ(seen, std::vector<bool>{true});
  EXPECT_EQ(seenInDatabase, std::vector<bool>{true});
  EXPECT_FALSE(openingHosted(ProjectDir() / "floor_1.dwg")) << "the drawing keeps its own relations";

  CCheckResultMap previous;
  // The first run's finding on floor 1 becomes the previous result, so the re-check calls rule 108
  // on that floor again. The first copy had the relation written back; a false now shows that the
  // copy was made anew from the drawing.
  previous.CopyFrom(results_);
  CCheckRegistry::Instance()->SetRecheckResults(1, previous);
  seen.clear();
  seenInDatabase.clear();
  CCheckResultMap again;
  CCheckRegistry::Instance()->Run(&progress_, again);
  EXPECT_EQ(seen, std::vector<bool>{false}) << "a re-check examines the copy as it is";
  EXPECT_EQ(seenInDatabase, std::vector<bool>{false});
}

TEST_F(EngineTest, AFloorWhoseCopyFailsIsSkippedNotExaminedInAnOlderCopy) {
  Floors(2);
  Rules();
  Select({1, 2}, {108});
  CCheckRegistry::Instance()->Run(&progress_, results_);
  ASSERT_EQ(results_.CountOf(108), 2);
  // Floor 2's drawing changes, and its next copy fails: the stale copy in the
  // folder still holds component 102.
  WriteFloorDrawing(2, {999});
  // Returning true makes the copy fail, here only for a target whose name contains floor_2, so
  // floor 1 is copied as usual.
  QzMfc::Fun::SetCopySimFileFault([](const CString&, const CString& target) { return target.Find(L"floor_2") >= 0; });
  log_.clear();
  CCheckResultMap results;
  CCheckRegistry::Instance()->Run(&progress_, results);
  EXPECT_EQ(log_, std::vector<std::string>{"floor 108 1"});
  EXPECT_EQ(results.CountOf(108), 1);
  EXPECT_EQ(CCheckRegistry::Instance()->Context().drawingComponents, (AcArray<int>{101}));
  // The old file still lies in the folder, so the engine must refuse by the failed copy and not by
  // whether the file exists.
  EXPECT_EQ(CCheckRegistry::Instance()->OpenFloorDatabase(2), nullptr);
}

TEST_F(EngineTest, TheEndOfRunStepRunsWhenARuleThrows) {
  Floors(2);
  // Only the floor rule gets the throwing hook. The project rule has finished and been merged by
  // then, which is why its one finding is still in the map below.
  Rules([](TestRule& r) { r.onCall = [] { throw std::runtime_error("rule fault"); }; });
  Select({1, 2}, {103, 108});
  EXPECT_THROW(CCheckRegistry::Instance()->Run(&progress_, results_), std::runtime_error);
  // The exception leaves Run, yet the rules are destroyed, the databases closed and the context's
  // component pointer reset before the caller sees it.
  EXPECT_EQ(TestRule::alive, 0);
  EXPECT_EQ(CCheckRegistry::Instance()->OpenDatabaseCount(), 0);
  EXPECT_EQ(CCheckRegistry::Instance()->Context().components, nullptr);
  EXPECT_EQ(results_.CountOf(103), 1) << "what was merged before stays";
}

TEST_F(EngineTest, ARunWithoutProgressWindowReportsNothingAndRuns) {
  Floors(1);
  Rules();
  Select({1});
  CCheckRegistry::Instance()->Run(nullptr, results_);
  EXPECT_EQ(results_.CountOf(108), 1);
}

TEST_F(EngineTest, AReplacedRuleIsDestroyedAndEachRunHasFreshRules) {
  std::vector<std::string> log;
  CCheckRegistry* engine = CCheckRegistry::Instance();
  EXPECT_EQ(engine->RegisterFloorRule(108, new TestRule(108, log)), 1);
  EXPECT_EQ(TestRule::alive, 1);
  // A second registration under the same type replaces the first and destroys it: the live count
  // stays 1 and the type is listed once.
  EXPECT_EQ(engine->RegisterFloorRule(108, new TestRule(108, log)), 1);
  EXPECT_EQ(TestRule::alive, 1) << "the first rule object went";
  EXPECT_EQ(engine->FloorRuleTypes(), std::vector<int>{108});
  Floors(1);
  int made = 0;
  // The registrar is called once per run, so two runs make two rules. The live count of 0 at the
  // end covers these and the rule registered by hand above.
  CCheckRegistry::SetRuleRegistrar([&] {
    ++made;
    CCheckRegistry::Instance()->RegisterFloorRule(108, new TestRule(108, log));
  });
  Select({1}, {108});
  engine->Run(&progress_, results_);
  engine->Run(&progress_, results_);
  EXPECT_EQ(made, 2);
  EXPECT_EQ(TestRule::alive, 0);
}

TEST_F(EngineTest, TheRuleTableHoldsTheTwentyEightRegistrationsInRunOrder) {
  std::vector<int> floor, project;
  // The rows are split by map while the table order is kept: 22 floor rows and 6 project rows.
  // Types 121 and 106 stand in both lists, so a type alone does not identify a row.
  for (const auto& row : modelcheck::CloudRuleTable())
    (row.map == modelcheck::RuleMap::Floor ? floor : project).push_back(row.type);
  EXPECT_EQ(floor, (std::vector<int>{108, 109, 110, 111, 112, 113, 114, 115, 133, 134, 116, 117, 118, 119, 120, 135,
                                     123, 124, 125, 126, 121, 106}));
  EXPECT_EQ(project, (std::vector<int>{121, 106, 122, 104, 103, 105}));
  // Rows without a built class register nothing.
  RegisterCloudRules();
  int built = 0;
  // Adds 1 for each floor row that has a make function. The floor types listed above do not
  // repeat, so this sum equals the number of registered types.
  for (const auto& row : modelcheck::CloudRuleTable()) built += row.make != nullptr && row.map == modelcheck::RuleMap::Floor;
  EXPECT_EQ(static_cast<int>(CCheckRegistry::Instance()->FloorRuleTypes().size()), built);
}

TEST_F(EngineTest, ARunHandsTheDrawingComponentsToTheDataChecksAndARefreshChecksAgainInTheOtherOrder) {
  Floors(2);
  WriteConfig("[CheckKZDJ]\nKZModeComType=201\n");
  AddParm(101, L"KZDJ", L"2");
  AddParm(102, L"KZDJ", L"2");
  AddComponent(103, 2, 201, L"KZ9");  // in no drawing
  AddParm(103, L"KZDJ", L"2");
  Rules();
  CloudCheckSelection selection;
  // Type 108 belongs to the engine and type 1 to the data checks, so one selection drives both
  // halves. The project rule is registered too, but its type 103 is not selected.
  selection.checkTypes = {1, 108};
  selection.floors = {1, 2};
  selection.comTypes = {201};
  qzplat::ManualClock clock;
  // While this object lives, the manual clock records the requested sleeps, which makes the single
  // pause of 1000 visible to the test.
  qzplat::ScopedClock scoped(clock);
  RunCloudCheck(selection, &progress_, results_);
  EXPECT_EQ(clock.Sleeps(), std::vector<DWORD>{1000});
  std::vector<int> order;
  for (const Report& r : progress_.reports) order.push_back(r.type);
  // Two reports of 108 come from the two floors. Component 103 has the same parameter value as the
  // others but is in no drawing, so check 1 counts only 2.
  EXPECT_EQ(order, (std::vector<int>{108, 108, 1})) << "the engine first, then the data checks";
  EXPECT_EQ(results_.CountOf(1), 2) << "only the components of the drawings";
  EXPECT_EQ(results_.CountOf(108), 2);

  // The refresh of everything found: the data checks first, a stop the run
  // left set cleared, and what still holds found again.
  selection.recheck = 1;
  selection.subset.CopyFrom(results_);
  progress_.reports.clear();
  // If the refresh did not clear this flag first, it would end early and the three reports
  // expected below would not come.
  progress_.stop = true;
  CCheckResultMap again;
  RunCloudCheckRefresh(selection, &progress_, again);
  order.clear();
  for (const Report& r : progress_.reports) order.push_back(r.type);
  EXPECT_EQ(order, (std::vector<int>{1, 108, 108}));
  EXPECT_EQ(again.CountOf(1), 2);
  EXPECT_EQ(again.CountOf(108), 2);
  EXPECT_EQ(clock.Sleeps().size(), 1u) << "no pause in a refresh";
}

}  // namespace
}  // namespace mctest
