/*
 * Runs the model check and shows its findings, using module-wide pointers to the driver, module
 * table, two windows and worker. StartCheck prepares the windows, raises g_running and launches
 * CloudCheckThreadProc, which copies the driver's selection, runs the check and passes the
 * findings to HandOver on the user-interface thread. RefreshCheck instead runs on the calling
 * thread and merges what it finds. DestroyCloudCheck must outwait the worker before it frees
 * anything, since the worker uses the driver and the progress window.
 */
#include "modelcheck/ui/CloudCheck.h"

#include "modelcheck/ui/CloudCheckLastResults.h"

#include <atomic>
#include <exception>
#include <memory>

#include "common/DocResourceScope.h"
#include "modelcheck/engine/CheckRegistry.h"
#include "modelcheck/engine/CloudCheckModules.h"
#include "modelcheck/engine/ui/DlgCloudCheckProgress.h"
#include "modelcheck/ui/DlgCloudCheck.h"
#include "modelcheck/ui/CloudCheckLastResults.h"
#include "modelcheck/ui/CloudRefreshFindings.h"
#include "modelcheck/ui/DlgCloudResult.h"
#include "platform/acad/ed/acut_printf.h"
#include "platform/afx_module/acad_frame.h"
#include "platform/mfc/ui_call.h"
#include "platform/thread/ui_thread.h"
#include "platform/thread/win_wait.h"
#include "platform/win/winuser.h"
#include "resources/resource.h"
#include "suite/qzprojdata/messagebox/UIFunction_MessageBox.h"
#include "suite/qzquantui/floordwg/CFloorDwg_Control.h"
#include "suite/qzquantui/uifunction/CCAD_UIWinhook.h"

namespace {

CCloudCheck* g_driver = nullptr;
std::unique_ptr<CDataSet_CloudCheck> g_modules;
CDlgCloudCheckProgress* g_progress = nullptr;
CDlgCloudResult* g_result = nullptr;
// The worker of the run under way (or just ended), to wait for.
CWinThread* g_worker = nullptr;
std::atomic<bool> g_running{false};
// Set while DestroyCloudCheck waits: the hand-over then fills nothing.
std::atomic<bool> g_destroying{false};
// The result window's close posted its DestroyCloudCheck, not yet run.
bool g_closePosted = false;
// True inside the posted close, so that DestroyCloudCheck does not pump the queue again from
// within its own queued call.
bool g_inPostedClose = false;

class EngineRuns final : public ICloudCheckRuns {
 public:
  void Full(const CloudCheckSelection& s, ICloudCheckProgress* p, CCheckResultMap& r) override {
    RunCloudCheck(s, p, r);
  }
  void Refresh(const CloudCheckSelection& s, ICloudCheckProgress* p, CCheckResultMap& r) override {
    RunCloudCheckRefresh(s, p, r);
  }
};

EngineRuns g_engineRuns;
ICloudCheckRuns* g_runs = &g_engineRuns;

bool DefaultLaunch(AFX_THREADPROC proc, LPVOID param, CWinThread*& thread) {
  // Started suspended so that auto-delete is off before the thread can end; otherwise a quick run
  // could delete the object while g_worker still has to wait on it.
  thread = AfxBeginThread(proc, param, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED, nullptr);
  if (!thread) return false;
  thread->m_bAutoDelete = FALSE;  // kept, so that the unload can wait for it
  thread->ResumeThread();
  return true;
}

CloudCheckLauncher& Launcher() {
  static CloudCheckLauncher launcher = DefaultLaunch;
  return launcher;
}

CString WhatOf(const std::exception& e) { return CString(e.what()); }

void ShowResultWindow() {
  if (!g_result || !g_result->m_hWnd) return;
  g_result->ShowWindow(SW_SHOW);
  g_result->CenterWindow(nullptr);
  g_result->Undock();
}

// The worker's last steps, on the user-interface thread.
void HandOver(const CCheckResultMap& results, const CString& failure) {
  if (g_destroying.load()) return;
  // Kept first, so the results stay available to other readers even when there is no result window
  // to fill.
  cloudcheck::KeepLastResults(results);
  FillCloudResultDlg(results);
  if (g_progress && g_progress->m_hWnd) g_progress->ShowWindow(SW_HIDE);
  ShowResultWindow();
  if (!failure.IsEmpty())
    UIFunction::QZMessageBox(L"模型检查因错误中止：" + failure + L"。已显示中止前检查出的结果。", L"", 0);
}

// A worker that has ended is deleted (user-interface thread).
void ReapWorker() {
  // g_running drops shortly before the thread procedure returns, so the handle is still waited on
  // before the object is deleted.
  if (!g_worker || g_running.load()) return;
  qzplat::WaitForSingleObjectPumping(g_worker->m_hThread, INFINITE);
  delete g_worker;
  g_worker = nullptr;
}

// Clears only the pointer passed in. Callers pass a CDialog copy of a more derived global pointer
// and must therefore null the global themselves.
void DestroyDialog(CDialog*& window) {
  if (!window) return;
  if (window->m_hWnd) window->DestroyWindow();
  delete window;
  window = nullptr;
}

}  // namespace

// ----------------------------------------------------------------- state

bool IsCloudCheckRunning() { return g_running.load(); }

bool RefuseWhileCloudCheckRuns() {
  if (!g_running.load()) return false;
  UIFunction::QZMessageBox(kCloudCheckBusyMessage, L"", 0);
  return true;
}

// Returns at once when there is neither a run nor a worker object left. A worker that has already
// ended is still waited for and deleted here.
void WaitForCloudCheckRun(bool askToStop) {
  if (!g_running.load() && !g_worker) return;
  // SendMessage returns only after the window has handled the stop click, so the request is in
  // place before the wait begins.
  if (askToStop && g_running.load() && g_progress && g_progress->m_hWnd)
    g_progress->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CLOUDCHECK_STOP, BN_CLICKED), 0);
  if (g_worker) {
    // The wait has to pump: the worker calls into the user-interface thread for its hand-over, and
    // a plain wait there would leave both threads waiting for each other.
    qzplat::WaitForSingleObjectPumping(g_worker->m_hThread, INFINITE);
    delete g_worker;
    g_worker = nullptr;
  } else if (qzplat::UiThread::Instance().IsCurrent()) {
    // Used when the launcher gave no thread object. The worker's Wake, sent after it clears
    // g_running, lets this condition be tested again.
    qzplat::UiThread::Instance().PumpUntil([] { return !g_running.load(); });
  }
}

CDlgCloudCheckProgress* CloudCheckProgressWindow() { return g_progress; }
CDlgCloudResult* CloudCheckResultWindow() { return g_result; }
const NDataModelDataSet* CloudCheckModuleSet() { return g_modules.get(); }

void SetCloudCheckRuns(ICloudCheckRuns* runs) { g_runs = runs ? runs : &g_engineRuns; }

void SetCloudCheckLauncher(CloudCheckLauncher launcher) {
  Launcher() = launcher ? std::move(launcher) : CloudCheckLauncher(DefaultLaunch);
}

// ---------------------------------------------------------------- driver

CCloudCheck* CCloudCheck::Instance() {
  if (!g_driver) g_driver = new CCloudCheck;
  return g_driver;
}

CCloudCheck::CCloudCheck() { Reset(); }

CCloudCheck::~CCloudCheck() = default;

void CCloudCheck::SetRecheckMode(int value) {
  recheck = value;
  if (!value) recheckSubset.RemoveAll();
}

void CCloudCheck::SetRecheckResults(int value, const CCheckResultMap& subset) {
  recheck = value;
  if (value)
    recheckSubset.CopyFrom(subset);
  else
    recheckSubset.RemoveAll();
}

// Gives a run its own selection, so later changes to the driver's arrays do not reach it. The
// subset is filled only for a re-check.
CloudCheckSelection CCloudCheck::CopySelection() const {
  CloudCheckSelection s;
  s.checkTypes = checkTypes;
  s.floors = floors;
  s.comTypes = comTypes;
  s.recheck = recheck;
  if (recheck) s.subset.CopyFrom(recheckSubset);
  return s;
}

int CCloudCheck::Run() {
  if (RefuseWhileCloudCheckRuns()) return 0;
  CFloorDwg_Control::Instance()->SaveCurDocument();
  SetRecheckMode(0);
  Reset();
  // Loaded once and kept until DestroyCloudCheck. A failed load leaves the pointer null, so the
  // next command tries again.
  if (!g_modules) g_modules = LoadCloudCheckModules();
  if (!g_modules) {
    acutPrintf(L"\n模型检查规则表(CloudCheckModule)无法读取，检查未进行。");
    return 0;
  }
  if (!ShowStartDialog()) return 0;
  return StartCheck();
}

BOOL CCloudCheck::ShowStartDialog() {
  if (!g_modules) return FALSE;
  CDocResourceScope resources;
  CDlgCloudCheck page(nullptr);
  page.SetModuleDataSet(g_modules.get());
  // Cancelling returns before the assignments, so the driver keeps its earlier selection.
  if (page.DoModal() != IDOK) return FALSE;
  checkTypes = page.CheckTypes();
  floors = page.FloorIds();
  comTypes = page.ComTypes();
  return TRUE;
}

BOOL CCloudCheck::StartCheck() {
  if (RefuseWhileCloudCheckRuns()) return FALSE;
  // The last run's thread object is released here, before g_worker is overwritten with the new
  // one.
  ReapWorker();
  {
    CDocResourceScope resources;
    // A live window is reused. If only the object is left after its window was destroyed, it is
    // deleted and both are made anew.
    if (g_progress && g_progress->m_hWnd) {
      g_progress->ResetForRun(g_modules.get(), checkTypes);
    } else {
      delete g_progress;
      g_progress = new CDlgCloudCheckProgress(g_modules.get(), checkTypes, nullptr);
      if (!g_progress->Create(IDD_DLG_CLOUDCHECKPROGRESS, acedGetAcadFrame())) {
        acutPrintf(L"\n模型检查进度窗口无法打开: %s", qzplat::LastDialogError().c_str());
        CDialog* d = g_progress;
        DestroyDialog(d);
        g_progress = nullptr;
        return FALSE;
      }
    }
    // Stays hidden until the worker shows it at the start of its run.
    g_progress->ShowWindow(SW_HIDE);
    g_progress->CenterWindow(nullptr);

    if (g_result && g_result->m_hWnd) {
      g_result->ShowWindow(SW_HIDE);
      g_result->CenterWindow(nullptr);
      g_result->Undock();
    } else {
      delete g_result;
      g_result = new CDlgCloudResult(nullptr);
      g_result->SetModuleDataSet(g_modules.get());
      if (!g_result->Create(IDD_DLG_CLOUDRESULT, acedGetAcadFrame())) {
        acutPrintf(L"\n模型检查结果窗口无法打开: %s", qzplat::LastDialogError().c_str());
        CDialog* d = g_result;
        DestroyDialog(d);
        g_result = nullptr;
        return FALSE;
      }
      g_result->ShowWindow(SW_HIDE);
      g_result->CenterWindow(nullptr);
    }
  }
  // Raised before the launch because a launcher may run the procedure at once, and that clears the
  // flag at its end; raising it afterwards would leave it set for good.
  g_running.store(true);
  CWinThread* thread = nullptr;
  if (!Launcher()(CloudCheckThreadProc, this, thread)) {
    g_running.store(false);
    UIFunction::QZMessageBox(L"模型检查无法启动。", L"", 0);
    return FALSE;
  }
  g_worker = thread;
  return TRUE;
}

// Repeats the check with the types, floors and component types already in the driver, without the
// start page.
int CCloudCheck::RestartCheck() {
  if (RefuseWhileCloudCheckRuns()) return 0;
  SetRecheckMode(0);
  CFloorDwg_Control::Instance()->SaveCurDocument();
  return StartCheck();
}

// SetRecheckResults must have supplied the subset beforehand, since RunCheckSync takes its
// selection from the driver.
int CCloudCheck::RefreshCheck() {
  if (RefuseWhileCloudCheckRuns()) return 0;
  // The engine checks the drawing files: what the user changed is saved first.
  CFloorDwg_Control::Instance()->SaveCurDocument();
  Instance()->RunCheckSync();
  return 1;
}

// Merges the new findings only when the run finished without an error or a stop request, so a
// partial result never replaces the chosen findings.
void CCloudCheck::RunCheckSync() {
  CCAD_UIWinhook hook;
  const CloudCheckSelection selection = CopySelection();
  CCheckResultMap results;
  CString failure;
  try {
    g_runs->Refresh(selection, g_progress, results);
  } catch (const std::exception& e) {
    failure = WhatOf(e);
  } catch (...) {
    failure = L"未知错误";
  }
  // Read after the run, because a stopped run returns normally and would otherwise look complete.
  const bool stopped = g_progress && g_progress->IsStopRequested();
  if (failure.IsEmpty() && !stopped) {
    FillCloudResultDlg(results);
  } else {
    // The findings taken out for the re-check go back as they were.
    FillCloudResultDlg(selection.subset);
    UIFunction::QZMessageBox(failure.IsEmpty() ? CString(L"刷新已停止，所选结果保持不变。")
                                               : L"刷新因错误中止：" + failure + L"。所选结果保持不变。",
                             L"", 0);
  }
  ShowResultWindow();
}

UINT CloudCheckThreadProc(LPVOID param) {
  auto* driver = static_cast<CCloudCheck*>(param);
  CCAD_UIWinhook hook;
  const CloudCheckSelection selection = driver->CopySelection();
  CDlgCloudCheckProgress* progress = g_progress;
  CCheckResultMap results;
  CString failure;
  try {
    // Inside the try block, so a failure to reach the user-interface thread is handled like a
    // failed run.
    if (progress) qzplat::CallOnUiThread([&] { progress->ShowWindow(SW_SHOW); });
    g_runs->Full(selection, progress, results);
  } catch (const std::exception& e) {
    failure = WhatOf(e);
  } catch (...) {
    failure = L"未知错误";
  }
  try {
    // The lambda refers to this function's local results and message, so the call must have
    // finished before the function goes on to return.
    qzplat::CallOnUiThread([&] { HandOver(results, failure); });
  } catch (...) {
    // No user-interface thread is left to show anything to.
  }
  // Cleared only after the hand-over, which keeps new requests refused until the findings are in
  // place. Wake must follow the store, or a waiting PumpUntil could test the old value.
  g_running.store(false);
  qzplat::UiThread::Instance().Wake();
  return 0;
}

void FillCloudResultDlg(const CCheckResultMap& results) {
  qzplat::CallOnUiThread([&] {
    if (!g_result || !g_result->m_hWnd) return;
    // The driver's mode decides between merging and replacing. If the window holds A and B and a
    // refresh finds B and C, only C is merged; findings on the ignored list count as held too.
    if (g_driver && g_driver->recheck) {
      g_result->ResetHighLight();
      // What the re-check found again of the findings that stayed is not doubled.
      g_result->MergeResults(FindingsNotHeld(results, g_result->Results(), g_result->IgnoredResults()));
    } else {
      g_result->ClearResults();
      g_result->SetResults(results);
    }
    g_result->ReloadView();
  });
}

void PostCloudCheckClose() {
  g_closePosted = true;
  qzplat::UiThread::Instance().Post([] {
    // If DestroyCloudCheck has run in the meantime it has cleared the flag, and this queued call
    // does nothing.
    if (!g_closePosted) return;
    g_inPostedClose = true;
    DestroyCloudCheck();
    g_inPostedClose = false;
  });
}

void DestroyCloudCheck() {
  // A close still queued runs now, before the module can go away under it.
  if (g_closePosted && !g_inPostedClose && qzplat::UiThread::Instance().IsCurrent())
    qzplat::UiThread::Instance().Pump();
  g_closePosted = false;
  // Set before the wait, because pumping there can run the worker's HandOver, which must not fill
  // windows about to be destroyed.
  g_destroying.store(true);
  WaitForCloudCheckRun(true);
  CDialog* progress = g_progress;
  DestroyDialog(progress);
  g_progress = nullptr;
  CDialog* result = g_result;
  DestroyDialog(result);
  g_result = nullptr;
  // Freed after both windows, which were given a plain pointer to this table.
  g_modules.reset();
  delete g_driver;
  g_driver = nullptr;
  DestroyCheckRegistry();
  g_destroying.store(false);
}
