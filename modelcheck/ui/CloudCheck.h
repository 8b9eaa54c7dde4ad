// The model-check driver (TOOL_CLOUDCHECK): one instance, made on first use
// and kept until DestroyCloudCheck, with the module-wide objects of the
// model check: the module table, the progress window (230), the result
// window (237) and the engine.
//
// A run: the start page picks the selection, then one worker thread runs
// the engine, pauses a second and runs the data rule runner, reporting to
// the progress window; the hand-over of its findings to the result window
// runs on the user-interface thread. A refresh re-checks the findings under
// one row of the result window on the user-interface thread.
//
// One run at a time: while a worker runs, the command, the result window's
// re-check, refresh and close are refused with a message; the module's
// unload asks the run to stop and waits for the worker, running the window
// calls it sends meanwhile. The worker catches what its run throws: the run
// ends, the findings made so far are shown, and the message says so.
#pragma once
#include <functional>

#include "modelcheck/datarules/CloudCheckRun.h"
#include "modelcheck/engine/CheckResultMap.h"
#include "modelcheck/engine/CloudCheckProgress.h"
#include "platform/collections/acarray.h"
#include "platform/thread/win_thread.h"
#include "platform/win/windef.h"

class CDlgCloudCheckProgress;
class CDlgCloudResult;
class NDataModelDataSet;

class CCloudCheck {
 public:
  static CCloudCheck* Instance();
  virtual ~CCloudCheck();

  // Saves the current drawing, resets, loads the module table (0 when it
  // cannot be read), shows the start page and on its OK starts the run.
  virtual int Run();
  // The start page, modal; on OK its selection becomes the driver's.
  virtual BOOL ShowStartDialog();
  // Resets or makes the two windows and starts the worker; FALSE when a
  // run is under way or the worker cannot start.
  virtual BOOL StartCheck();
  virtual void Reset() { SetRecheckMode(0); }

  // 0 also empties the re-check subset.
  void SetRecheckMode(int recheck);
  // Non-zero: the next run checks again only subset (a copy sharing its
  // lists); 0 empties it.
  void SetRecheckResults(int recheck, const CCheckResultMap& subset);
  // A new full run over the driver's selection; the result window's
  // "重新检查". 0 when refused.
  int RestartCheck();
  // The refresh of the result window's "刷新": saves the drawing, then
  // RunCheckSync. 0 when refused.
  int RefreshCheck();
  // Data runner, then engine, on this thread over the re-check subset; the
  // findings merged into the result window, which is shown. When the run
  // does not end (stopped, or failed), the subset goes back unchanged.
  void RunCheckSync();

  AcArray<int> checkTypes;
  AcArray<int> floors;
  AcArray<int> comTypes;
  int recheck = 0;
  CCheckResultMap recheckSubset;

 protected:
  CCloudCheck();

 private:
  friend UINT CloudCheckThreadProc(LPVOID param);
  CloudCheckSelection CopySelection() const;
};

// The worker: the run over the driver's selection, then the hand-over.
UINT CloudCheckThreadProc(LPVOID param);
// Into the result window: merged after a refresh (less what the window
// still holds, CloudRefreshFindings.h), in place of the shown findings after
// a run; then its view reloaded. Nothing without a window.
void FillCloudResultDlg(const CCheckResultMap& results);
// Destroys the windows, the module table, the driver and the engine, in
// that order, after a run under way has ended.
void DestroyCloudCheck();

// The result window's close: DestroyCloudCheck runs once the close's
// handler has returned (posted to the user-interface thread).
void PostCloudCheckClose();

// True from the start of a worker until its hand-over is done.
bool IsCloudCheckRunning();
// When a run is under way: the message that refuses the request, and true.
bool RefuseWhileCloudCheckRuns();
inline constexpr const wchar_t* kCloudCheckBusyMessage = L"模型检查正在进行，请等检查结束后再操作。";
// Asks a run under way to stop and waits for its worker, running the
// user-interface thread's queue meanwhile.
void WaitForCloudCheckRun(bool askToStop);

// The module-wide objects, or null.
CDlgCloudCheckProgress* CloudCheckProgressWindow();
CDlgCloudResult* CloudCheckResultWindow();
const NDataModelDataSet* CloudCheckModuleSet();

// What a run does: the engine and the data rule runner by default.
class ICloudCheckRuns {
 public:
  virtual ~ICloudCheckRuns() = default;
  // The worker's run.
  virtual void Full(const CloudCheckSelection& selection, ICloudCheckProgress* progress, CCheckResultMap& results) = 0;
  // The refresh's run.
  virtual void Refresh(const CloudCheckSelection& selection, ICloudCheckProgress* progress,
                       CCheckResultMap& results) = 0;
};
// Tests: their own runs (null restores the engine's).
void SetCloudCheckRuns(ICloudCheckRuns* runs);
// Starts the worker: true when started; thread, when not null, is the
// thread to wait for (its object not deleting itself). Tests may run the
// procedure at once and give no thread. Empty restores AfxBeginThread.
using CloudCheckLauncher = std::function<bool(AFX_THREADPROC proc, LPVOID param, CWinThread*& thread)>;
void SetCloudCheckLauncher(CloudCheckLauncher launcher);
