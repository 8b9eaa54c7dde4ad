// The model-check driver on fake runs: a run replaces the shown findings and
// a refresh merges them; the worker runs on its own thread and hands over on
// this one; one run at a time (the command, re-check, refresh and close are
// refused while a worker runs); the worker survives a throwing run; the
// unload stops a run and waits for it; the close ends everything once its
// handler has returned. Built and run under ThreadSanitizer too.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <stdexcept>

#include "modelcheck/engine/CheckRegistry.h"
#include "modelcheck/engine/ui/DlgCloudCheckProgress.h"
#include "modelcheck/ui/CloudCheck.h"
#include "modelcheck/ui/DlgCloudResult.h"
#include "platform/res/module_resources.h"
#include "platform/thread/clock.h"
#include "platform/thread/ui_thread.h"
#include "platform/ui/scripted_ui_driver.h"
#include "platform/ui/ui_lines.h"
#include "resources/resource.h"
#include "suite/qzgrid/CVirtualGridCtrl.h"
#include "suite/qzprojdata/gridface/CGridFaceManager.h"
#include "suite/qzquantui/uifunction/CCAD_UIWinhook.h"
#include "suite/qzlogic/SLPubFun.h"
#include "suite/qzshared/text/qzcommon_text.h"
#include "ui_fixture.h"

namespace mcui {
namespace {

// The message is made from the name, so calls with the same arguments give equal findings. The
// merging tests depend on this.
ComIdErrorInfo Finding(int type, int floor, int comId, int comType, const wchar_t* name) {
  ComIdErrorInfo f;
  f.checkType = type;
  f.floorId = floor;
  f.comId = comId;
  f.comType = comType;
  f.comName = name;
  f.message = CString(name) + L"有误";
  return f;
}

// Runs that the test scripts: what each gives, and what each was given.
class FakeRuns : public ICloudCheckRuns {
 public:
  // Called on the worker's thread, or on the test's own with the inline launcher. It records the
  // call first, then runs the test's script, which may fill the results, block or throw.
  void Full(const CloudCheckSelection& s, ICloudCheckProgress* p, CCheckResultMap& r) override {
    {
      // Held for the recording only. The script below can go on until the test releases it, and
      // must not keep the lock all that time.
      std::lock_guard<std::mutex> lock(mutex);
      fullCalls.push_back(Copy(s));
      hooksOnWorker = CCAD_UIWinhook::LiveOnThisThread();
      onUiThread = qzplat::UiThread::Instance().IsCurrent();
    }
    // As the engine does: the run's selection stays in its context.
    CCheckRegistry::Instance()->Context().SetSelection(s.checkTypes, s.floors, s.comTypes);
    if (full) full(s, p, r);
  }
  // Runs inside the click that asks for it, on the test's thread: tests read refreshCalls as soon
  // as the click returns. So it takes no lock.
  void Refresh(const CloudCheckSelection& s, ICloudCheckProgress* p, CCheckResultMap& r) override {
    refreshCalls.push_back(Copy(s));
    if (refresh) refresh(s, p, r);
  }
  // Goes field by field, with the subset through CopyFrom. A field added to the selection must be
  // added here too, or the recorded calls will lack it.
  static CloudCheckSelection Copy(const CloudCheckSelection& s) {
    CloudCheckSelection c;
    c.checkTypes = s.checkTypes;
    c.floors = s.floors;
    c.comTypes = s.comTypes;
    c.recheck = s.recheck;
    c.subset.CopyFrom(s.subset);
    return c;
  }
  std::function<void(const CloudCheckSelection&, ICloudCheckProgress*, CCheckResultMap&)> full, refresh;
  std::mutex mutex;
  std::vector<CloudCheckSelection> fullCalls, refreshCalls;
  // These two start out as the opposite of what a run on a worker leaves, so the first test cannot
  // pass on values that no run has written.
  int hooksOnWorker = 0;
  bool onUiThread = true;
};

class DriverTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    // Must come before any run: the worker hands its results to the bound thread, and FakeRuns
    // asks the same object whether it is on that thread.
    qzplat::UiThread::Instance().BindToCurrentThread();
    qzplat::res::SetResourceScript(nullptr,
                                   qzplat::Utf8ToWide(std::string(QZ_SOURCE_DIR) + "/resources/qzeditother.rc"));
    CGridFaceManager::Instance()->SetFaceFolders(
        {qzplat::Utf8ToWide(std::string(QZ_SOURCE_DIR) + "/resources/gridfaces")});
    CVirtualGridCtrl::RegisterWindowClass(nullptr);
    // Floor ids and names differ: id 3 is the floor shown as "2 层", id 2 the one named "1".
    AddFloor(2, 1, L"1");
    AddFloor(3, 2, L"2");
    // Three check types on two floors. An unchanged start page selects them all, which is what the
    // first test expects the run to be given.
    WriteModuleTable({{108, L"重复构件", 3, 3, 3, 1}, {109, L"缺少依附构件", 3, 2, 3, 1, 0}, {130, L"未套清单", 5, 2, 1, 1}});
    SetCloudCheckRuns(&runs);
  }
  // DestroyCloudCheck comes first, since it stops a worker that may still be using runs and the
  // script's captures. Only then is the pointer to runs taken back. The scripted dialogs are
  // verified after that, so that what the closing shows is counted too.
  void TearDown() override {
    DestroyCloudCheck();
    SetCloudCheckRuns(nullptr);
    SetCloudCheckLauncher(nullptr);
    EXPECT_TRUE(ui.Verify()) << qzplat::WideToUtf8(ui.Report());
    ProjectFixture::TearDown();
  }
  // TOOL_CLOUDCHECK with "开始检查", then waits for the worker.
  int RunAndWait() {
    // The answer is scripted before Run, because the start page is shown and closed within that
    // call.
    ui.ExpectDialog(IDD_DLG_CLOUDCHECK).Click(IDOK);
    const int started = CCloudCheck::Instance()->Run();
    WaitForCloudCheckRun(false);
    return started;
  }
  // Valid only once a run has made the result window and until the close or DestroyCloudCheck
  // removes it.
  static CDlgCloudResult& Window() { return *CloudCheckResultWindow(); }
  // Lists the findings in the order shown and skips the grouping rows, such as those of floors.
  // Rows count from 1 but kinds from 0, hence the r - 1.
  static std::vector<CString> Names() {
    std::vector<CString> names;
    const CCloudResultTree& t = Window().Tree();
    for (int r = 1; r <= t.RowCount(); ++r)
      if (t.kinds[static_cast<std::size_t>(r - 1)] == CCloudResultTree::kFinding) names.push_back(t.rows.GetAsString(L"name", r));
    return names;
  }
  static CString Text(int id) {
    CString text;
    Window().GetDlgItemText(id, text);
    return text;
  }
  // Gives the first row with that name, grouping rows included, or -1. Rows move when findings are
  // taken out and brought back, so look the row up again before each click.
  static int RowOf(const wchar_t* name) {
    const CCloudResultTree& t = Window().Tree();
    for (int r = 1; r <= t.RowCount(); ++r)
      if (t.rows.GetAsString(L"name", r) == name) return r;
    return -1;
  }

  qzplat::ScriptedUiDriver ui;
  FakeRuns runs;
};

TEST_F(DriverTest, ARunReplacesAndARefreshMerges) {
  runs.full = [](const CloudCheckSelection&, ICloudCheckProgress* p, CCheckResultMap& r) {
    r.Merge(108, CheckFindingList{Finding(108, 3, 11, 201, L"KZ1"), Finding(108, 3, 12, 201, L"KZ2")});
    r.Merge(109, CheckFindingList{Finding(109, 2, 13, 304, L"Q1")});
    p->UpdateProgress(108, L"共检测出2项", 1.0);
  };
  ASSERT_EQ(RunAndWait(), 1);
  ASSERT_EQ(runs.fullCalls.size(), 1u);
  EXPECT_FALSE(runs.onUiThread) << "the run is the worker's";
  EXPECT_EQ(runs.hooksOnWorker, 1);
  EXPECT_EQ(runs.fullCalls[0].recheck, 0);
  EXPECT_EQ(runs.fullCalls[0].checkTypes.vec(), (std::vector<int>{108, 109, 130}));
  EXPECT_EQ(runs.fullCalls[0].floors.vec(), (std::vector<int>{2, 3}));
  EXPECT_TRUE(Window().IsWindowVisible());
  EXPECT_FALSE(CloudCheckProgressWindow()->IsWindowVisible());
  EXPECT_EQ(Names(), (std::vector<CString>{L"KZ1", L"KZ2", L"Q1"}));
  EXPECT_EQ(Text(IDC_CLOUDRESULT_TOTAL), L"已检查出 3 项");
  // Both findings of type 108 count as certain, the one of type 109 does not.
  EXPECT_EQ(Text(IDC_CLOUDRESULT_CERTAIN), L"2 项确定错误");

  // "刷新" on KZ2: taken out, checked again; what still holds comes back once.
  runs.refresh = [](const CloudCheckSelection& s, ICloudCheckProgress*, CCheckResultMap& r) {
    // The subset must hold only the ticked KZ2. The check also guards the next line, which uses
    // the list without testing it for null.
    ASSERT_EQ(s.subset.CountOf(108), 1);
    r.Merge(108, *s.subset.Get(108));
  };
  const int kz2 = RowOf(L"KZ2");
  ASSERT_GT(kz2, 0);
  EXPECT_EQ(qzplat::PerformUiLine(Window(), L"click 307 " + std::to_wstring(kz2) + L" 1"), L"");
  EXPECT_EQ(qzplat::PerformUiLine(Window(), L"click 309"), L"");
  ASSERT_EQ(runs.refreshCalls.size(), 1u);
  EXPECT_EQ(runs.refreshCalls[0].recheck, 1);
  // The floors stay those of the whole run, although KZ2 is on floor 3 only.
  EXPECT_EQ(runs.refreshCalls[0].floors.vec(), (std::vector<int>{2, 3}));
  EXPECT_EQ(Names(), (std::vector<CString>{L"KZ1", L"KZ2", L"Q1"}));
  EXPECT_TRUE(Window().IsWindowVisible());

  // A run after it replaces everything, in the same windows.
  CDlgCloudResult* window = &Window();
  // Kept to compare addresses after the next run: the windows must be reused, not made again.
  CDlgCloudCheckProgress* progress = CloudCheckProgressWindow();
  runs.full = [](const CloudCheckSelection&, ICloudCheckProgress*, CCheckResultMap& r) {
    r.Merge(109, CheckFindingList{Finding(109, 2, 14, 305, L"Q2")});
  };
  ASSERT_EQ(RunAndWait(), 1);
  EXPECT_EQ(&Window(), window);
  EXPECT_EQ(CloudCheckProgressWindow(), progress);
  // The second script reports no progress, so a row here could only be left from the first run.
  EXPECT_EQ(progress->Model().Rows().size(), 0u) << "the progress window was reset";
  EXPECT_EQ(Names(), (std::vector<CString>{L"Q2"}));
}

// A refresh takes out the ticked findings, but checking their component again also finds those
// that were not ticked. Refreshing the KL1 finding of B1 brings back KL1 and KL2 while KL2 is
// still held; simply adding them would show B1 three times. For B2 the two findings are equal, so
// dropping all equals would be wrong as well: two must remain.
TEST_F(DriverTest, ARefreshOfOneFindingDoesNotDoubleTheOthersOfItsComponent) {
  // A slab over two beams (two findings of one component), a slab over two
  // beams of one name (two equal findings), and a finding the user ignored.
  auto slab = [](int comId, const wchar_t* name, const wchar_t* beam) {
    ComIdErrorInfo f = Finding(108, 3, comId, 201, name);
    f.message = CString(name) + L"高于" + beam;
    return f;
  };
  const CheckFindingList all{slab(11, L"B1", L"KL1"), slab(11, L"B1", L"KL2"), slab(12, L"B2", L"KL3"),
                             slab(12, L"B2", L"KL3"), slab(13, L"B3", L"KL4")};
  // all is read by reference on the worker's thread. It outlives the run, since RunAndWait returns
  // only after the worker is done.
  runs.full = [&all](const CloudCheckSelection&, ICloudCheckProgress*, CCheckResultMap& r) { r.Merge(108, all); };
  ASSERT_EQ(RunAndWait(), 1);
  const int b3 = RowOf(L"B3");
  ASSERT_GT(b3, 0);
  // Marks B3 as ignored. It leaves the shown names but is still held in the results, as the counts
  // below show.
  qzplat::PerformUiLine(Window(), L"click 307 " + std::to_wstring(b3) + L" method");
  // Each refresh checks the named components again and finds all of theirs.
  runs.refresh = [&all](const CloudCheckSelection& s, ICloudCheckProgress*, CCheckResultMap& r) {
    CheckFindingList again;
    // The outer loop goes over all findings and the inner one stops at the first match, so each is
    // given once even if the subset names its component several times.
    for (int i = 0; i < all.GetSize(); ++i)
      for (int k = 0; k < s.subset.Get(108)->GetSize(); ++k)
        if (all[i].comId == s.subset.Get(108)->GetAt(k).comId) {
          again.Add(all[i]);
          break;
        }
    r.Merge(108, again);
  };
  // Findings brought back stand after those that stayed: compared sorted.
  auto sortedNames = [] {
    std::vector<CString> names = Names();
    std::sort(names.begin(), names.end(), [](const CString& a, const CString& b) { return a.Compare(b) < 0; });
    return names;
  };
  const std::vector<CString> shown{L"B1", L"B1", L"B2", L"B2"};
  for (const wchar_t* name : {L"B1", L"B2"}) {
    qzplat::PerformUiLine(Window(), L"click 307 " + std::to_wstring(RowOf(name)) + L" 1");
    qzplat::PerformUiLine(Window(), L"click 309");
    EXPECT_EQ(sortedNames(), shown) << qzplat::WideToUtf8(name);
    // Four shown findings and the ignored one. A second B3, or a lost one, would not show in the
    // names, only in this count.
    EXPECT_EQ(Window().Results().CountOf(108), 5) << "the ignored B3 is held once";
  }
  // The ignored finding, found again by a refresh of its component, stays ignored.
  ComIdErrorInfo b3Again = all[4];
  // The ticked B1 is not found again, but B3 is, though it was not in the subset. Of the five
  // held, B1 goes and the new B3 falls together with the ignored one: 4 are left.
  runs.refresh = [&b3Again](const CloudCheckSelection&, ICloudCheckProgress*, CCheckResultMap& r) {
    r.Merge(108, CheckFindingList{b3Again});
  };
  qzplat::PerformUiLine(Window(), L"click 307 " + std::to_wstring(RowOf(L"B1")) + L" 1");
  qzplat::PerformUiLine(Window(), L"click 309");
  EXPECT_EQ(sortedNames(), (std::vector<CString>{L"B1", L"B2", L"B2"})) << "the refreshed B1 is fixed; B3 stays ignored";
  EXPECT_EQ(Window().Results().CountOf(108), 4);
}

// The refresh answers with an empty list for rule 108. That may remove only what was taken out,
// KZ1 on floor id 3; KZ2 of the same rule is on floor id 2 and must survive.
TEST_F(DriverTest, TheRemainingFindingsOfARefreshedRuleStay) {
  runs.full = [](const CloudCheckSelection&, ICloudCheckProgress*, CCheckResultMap& r) {
    r.Merge(108, CheckFindingList{Finding(108, 3, 11, 201, L"KZ1"), Finding(108, 2, 12, 201, L"KZ2")});
  };
  ASSERT_EQ(RunAndWait(), 1);
  // The refresh of the floor "2" row finds KZ1 fixed.
  runs.refresh = [](const CloudCheckSelection&, ICloudCheckProgress*, CCheckResultMap& r) { r.Merge(108, {}); };
  const int floorRow = RowOf(L"2 层");
  ASSERT_GT(floorRow, 0);
  qzplat::PerformUiLine(Window(), L"click 307 " + std::to_wstring(floorRow) + L" 1");
  qzplat::PerformUiLine(Window(), L"click 309");
  EXPECT_EQ(Names(), (std::vector<CString>{L"KZ2"}));
}

// The drawing on disk holds component 11; component 12 is added only to the open document. The
// script reads the file while the refresh runs and finds both only if the document was saved
// before.
TEST_F(DriverTest, ARefreshSavesTheCurrentDrawingFirst) {
  WriteFloorDrawing(3, {11});
  ASSERT_EQ(acDocManager->appContextOpenDocument(Wide(ProjectDir() / "floor_3.dwg")), Acad::eOk);
  runs.full = [](const CloudCheckSelection&, ICloudCheckProgress*, CCheckResultMap& r) {
    r.Merge(108, CheckFindingList{Finding(108, 3, 11, 201, L"KZ1")});
  };
  ASSERT_EQ(RunAndWait(), 1);
  // The user draws after the run, then refreshes: the engine reads the file.
  auto* column = new CQzAcPole();
  column->SetInsertPt(AcGePoint3d(5000, 0, 0));
  column->SetSize(400, 400);
  column->SetComId(12);
  AcDbObjectId id;
  ASSERT_EQ(CGUtilDb::append(column, id, acDocManager->curDocument()->database()), 1);
  // Stays 0 if the refresh is never called, so the final check fails then too.
  std::size_t entitiesOnDisk = 0;
  runs.refresh = [&](const CloudCheckSelection&, ICloudCheckProgress*, CCheckResultMap&) {
    // false leaves the database empty, as readDwgFile requires.
    AcDbDatabase db(false, true);
    ASSERT_EQ(db.readDwgFile(Wide(ProjectDir() / "floor_3.dwg")), Acad::eOk);
    AcArray<int> comIds;
    SLPubFun::GetComIdOnDb(&db, comIds);
    entitiesOnDisk = static_cast<std::size_t>(comIds.length());
  };
  qzplat::PerformUiLine(Window(), L"click 307 1 1");
  qzplat::PerformUiLine(Window(), L"click 309");
  EXPECT_EQ(entitiesOnDisk, 2u);
}

TEST_F(DriverTest, ARefreshThatFailsGivesTheFindingsBack) {
  runs.full = [](const CloudCheckSelection&, ICloudCheckProgress*, CCheckResultMap& r) {
    r.Merge(108, CheckFindingList{Finding(108, 3, 11, 201, L"KZ1"), Finding(108, 3, 12, 201, L"KZ2")});
  };
  ASSERT_EQ(RunAndWait(), 1);
  runs.refresh = [](const CloudCheckSelection&, ICloudCheckProgress*, CCheckResultMap& r) {
    // A partial result before the throw. If it were kept along with the findings handed back, KZ1
    // would be shown twice.
    r.Merge(108, CheckFindingList{Finding(108, 3, 11, 201, L"KZ1")});
    throw std::runtime_error("disk");
  };
  // Scripted before the clicks, as the box comes up within the click on 309.
  ui.ExpectMessageBox(IDOK, L"刷新因错误中止");
  qzplat::PerformUiLine(Window(), L"click 307 1 1");
  qzplat::PerformUiLine(Window(), L"click 309");
  // Back once, not twice (in the order they were taken out).
  EXPECT_EQ(Names(), (std::vector<CString>{L"KZ2", L"KZ1"}));
}

// The exception must not leave the worker's thread. Its text goes into the message box, the
// findings merged before it are still shown, and the driver is ready for another run.
TEST_F(DriverTest, TheWorkerSurvivesAThrowingRunAndShowsWhatItFound) {
  runs.full = [](const CloudCheckSelection&, ICloudCheckProgress*, CCheckResultMap& r) {
    r.Merge(108, CheckFindingList{Finding(108, 3, 11, 201, L"KZ1")});
    throw std::runtime_error("rule fault");
  };
  ui.ExpectMessageBox(IDOK, L"模型检查因错误中止：rule fault");
  ASSERT_EQ(RunAndWait(), 1);
  EXPECT_FALSE(IsCloudCheckRunning());
  EXPECT_TRUE(Window().IsWindowVisible());
  EXPECT_EQ(Names(), (std::vector<CString>{L"KZ1"}));
}

// A run that goes on until it is told to stop.
class BlockingRunTest : public DriverTest {
 protected:
  // The script replaces runs.full after the base SetUp. It loops until the stop is requested or
  // the test sets release, and merges its finding after the loop, so a stopped run has a result as
  // well.
  void SetUp() override {
    DriverTest::SetUp();
    runs.full = [this](const CloudCheckSelection&, ICloudCheckProgress* p, CCheckResultMap& r) {
      // Tells the test that the worker is inside the run and the call already recorded.
      started.store(true);
      int reports = 0;
      while (!p->IsStopRequested() && !release.load()) {
        p->UpdateProgress(108, L"共检测出" + qzcommon::CStr(++reports) + L"项", 0.5);
        qzplat::CurrentClock().Sleep(1);
      }
      r.Merge(108, CheckFindingList{Finding(108, 3, 11, 201, L"KZ1")});
    };
  }
  // Returns with the worker inside its loop. The test must then end it by a stop, by release or by
  // DestroyCloudCheck.
  void StartAndWaitForTheRun() {
    ui.ExpectDialog(IDD_DLG_CLOUDCHECK).Click(IDOK);
    ASSERT_EQ(CCloudCheck::Instance()->Run(), 1);
    // Pumps rather than sleeps, so that this thread goes on handling its messages while the worker
    // starts.
    qzplat::UiThread::Instance().PumpUntil([this] { return started.load(); });
    ASSERT_TRUE(IsCloudCheckRunning());
  }
  // Atomic because the test's thread and the worker's both use them without a lock.
  std::atomic<bool> started{false};
  std::atomic<bool> release{false};
};

TEST_F(BlockingRunTest, TheStopButtonEndsTheRun) {
  StartAndWaitForTheRun();
  CDlgCloudCheckProgress* progress = CloudCheckProgressWindow();
  // Waits until a report from the worker has reached the window's model on this thread.
  qzplat::UiThread::Instance().PumpUntil([progress] { return !progress->Model().Rows().empty(); });
  EXPECT_TRUE(progress->IsWindowVisible());
  EXPECT_EQ(qzplat::PerformUiLine(*progress, L"click 394"), L"");
  WaitForCloudCheckRun(false);
  EXPECT_FALSE(IsCloudCheckRunning());
  // Stopping keeps what the run had found so far.
  EXPECT_EQ(Names(), (std::vector<CString>{L"KZ1"}));
}

TEST_F(BlockingRunTest, RequestsDuringARunAreRefused) {
  // A first run leaves a window to click in.
  release.store(true);
  ASSERT_EQ(RunAndWait(), 1);
  // Both flags are reset before the second start. With release left set that run would end by
  // itself, and with started left set the wait would be over before the worker had begun.
  release.store(false);
  started.store(false);
  StartAndWaitForTheRun();
  CDlgCloudResult& window = Window();
  EXPECT_FALSE(window.IsWindowVisible());
  // The command, and each button of the window, called as their handlers are.
  for (int i = 0; i < 2; ++i) ui.ExpectMessageBox(IDOK, kCloudCheckBusyMessage);
  EXPECT_EQ(CCloudCheck::Instance()->Run(), 0);
  EXPECT_EQ(CCloudCheck::Instance()->RestartCheck(), 0);
  for (int id : {IDC_CLOUDRESULT_RECHECK, IDC_CLOUDRESULT_REFRESH, IDC_CLOUDRESULT_CLOSE}) {
    // One box for each button: every refused request has to tell the user, not just the first.
    ui.ExpectMessageBox(IDOK, kCloudCheckBusyMessage);
    // Sent straight to the window, which is hidden during a run; its handlers must refuse by
    // themselves.
    window.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
  }
  EXPECT_EQ(CloudCheckResultWindow(), &window) << "the close was refused";
  // Two calls are the first run and the one still going; no refused request started a third. The
  // worker recorded its call before it set started, so it is not writing the vector now.
  EXPECT_EQ(runs.fullCalls.size(), 2u);
  EXPECT_TRUE(runs.refreshCalls.empty());
  release.store(true);
  WaitForCloudCheckRun(false);
  EXPECT_TRUE(window.IsWindowVisible());
}

// release is never set, so the run can end only because DestroyCloudCheck requests the stop. After
// it returns no window, module table or hook may be left.
TEST_F(BlockingRunTest, TheUnloadStopsTheRunAndWaitsForIt) {
  StartAndWaitForTheRun();
  DestroyCloudCheck();
  EXPECT_FALSE(IsCloudCheckRunning());
  EXPECT_EQ(CloudCheckResultWindow(), nullptr);
  EXPECT_EQ(CloudCheckProgressWindow(), nullptr);
  EXPECT_EQ(CloudCheckModuleSet(), nullptr);
  EXPECT_EQ(CCAD_UIWinhook::Live(), 0);
}

TEST_F(DriverTest, CloseEndsTheModelCheckAfterItsHandler) {
  runs.full = [](const CloudCheckSelection&, ICloudCheckProgress*, CCheckResultMap& r) {
    r.Merge(108, CheckFindingList{Finding(108, 3, 11, 201, L"KZ1")});
  };
  ASSERT_EQ(RunAndWait(), 1);
  // The close hides the window at once but leaves the removal to the message queue, because the
  // handler is still running in the object to be removed. Pump then carries it out.
  EXPECT_EQ(qzplat::PerformUiLine(Window(), L"click 393"), L"");
  ASSERT_NE(CloudCheckResultWindow(), nullptr) << "still there inside the click";
  EXPECT_FALSE(Window().IsWindowVisible());
  qzplat::UiThread::Instance().Pump();
  EXPECT_EQ(CloudCheckResultWindow(), nullptr);
  EXPECT_EQ(CloudCheckModuleSet(), nullptr);
  // The next command starts afresh.
  ASSERT_EQ(RunAndWait(), 1);
  EXPECT_EQ(Names(), (std::vector<CString>{L"KZ1"}));
}

// Leaving the start page must create nothing: no run and no result window.
TEST_F(DriverTest, CancellingTheStartPageRunsNothing) {
  ui.ExpectDialog(IDD_DLG_CLOUDCHECK).Click(IDC_CLOUDSTART_CLOSE);
  EXPECT_EQ(CCloudCheck::Instance()->Run(), 0);
  EXPECT_TRUE(runs.fullCalls.empty());
  EXPECT_EQ(CloudCheckResultWindow(), nullptr);
}

TEST_F(DriverTest, WithoutTheModuleTableNothingIsShown) {
  std::filesystem::remove(SysData() / "sysdata" / "system.qzdb");
  // Closed so that Run cannot read the table through a connection opened earlier.
  qzsuite::libdata::CloseLibraryConnections();
  EXPECT_EQ(CCloudCheck::Instance()->Run(), 0);
  // The failure is reported on the console, with the name of the table that could not be read.
  EXPECT_NE(qzplat::HostConsole::Instance().Transcript().find(L"CloudCheckModule"), std::wstring::npos);
}

// The launcher reports failure without calling the worker. The running state must be taken back,
// or every later request would be refused as busy.
TEST_F(DriverTest, AStartThatFailsLeavesNoRunBehind) {
  SetCloudCheckLauncher([](AFX_THREADPROC, LPVOID, CWinThread*&) { return false; });
  ui.ExpectDialog(IDD_DLG_CLOUDCHECK).Click(IDOK);
  ui.ExpectMessageBox(IDOK, L"无法启动");
  EXPECT_EQ(CCloudCheck::Instance()->Run(), 0);
  EXPECT_FALSE(IsCloudCheckRunning());
}

// The worker's whole body runs before the launcher returns, and there is no thread object. The
// driver has to cope with a run that is over by then, and with the null thread, and still show the
// findings.
TEST_F(DriverTest, AnInlineLauncherRunsTheWorkerHere) {
  SetCloudCheckLauncher([](AFX_THREADPROC proc, LPVOID param, CWinThread*& thread) {
    thread = nullptr;
    proc(param);
    return true;
  });
  runs.full = [](const CloudCheckSelection&, ICloudCheckProgress*, CCheckResultMap& r) {
    r.Merge(109, CheckFindingList{Finding(109, 2, 13, 304, L"Q1")});
  };
  EXPECT_EQ(RunAndWait(), 1);
  EXPECT_TRUE(runs.onUiThread);
  EXPECT_EQ(Names(), (std::vector<CString>{L"Q1"}));
}

}  // namespace
}  // namespace mcui
