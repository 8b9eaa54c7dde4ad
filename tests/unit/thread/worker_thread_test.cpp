/*
 * Tests worker threads, their handles and exit codes, and their work with the user-interface
 * thread. A worker's Invoke needs that thread to pump, so a test that joins such a worker uses the
 * pumping wait; an endless plain wait would block both. Threads kept by clearing m_bAutoDelete are
 * deleted by the test. The structs given to the procedures live on the test's stack, so a thread
 * must be finished with its struct before the test returns.
 */
#include <atomic>
#include <thread>
#include <vector>

#include "platform/thread/interlocked.h"
#include "platform/thread/manual_clock.h"
#include "platform/thread/win_event.h"
#include "platform/thread/win_thread.h"
#include "platform/thread/win_time.h"
#include "platform/thread/win_wait.h"
#include "platform/win/winerror.h"
#include "tests/unit/thread/ui_thread_fixture.h"

namespace {

// What a test's thread procedure reads and writes.
struct Job {
  UINT result = 0;
  HANDLE go = nullptr;  // when set, the procedure waits for it first
  // Atomic, since a test may read it without a successful wait on the thread before it.
  std::atomic<bool> ran{false};
  DWORD seenThreadId = 0;
};

UINT RunJob(LPVOID param) {
  auto* job = static_cast<Job*>(param);
  job->ran = true;
  job->seenThreadId = GetCurrentThreadId();
  // ran is already true at this point, so a thread held here counts as having run.
  if (job->go) WaitForSingleObject(job->go, INFINITE);
  return job->result;
}

// Started suspended and kept, so the test can wait on it and delete it.
CWinThread* StartKept(AFX_THREADPROC proc, LPVOID param) {
  CWinThread* t = AfxBeginThread(proc, param, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
  if (t) {
    t->m_bAutoDelete = FALSE;
    t->ResumeThread();
  }
  return t;
}

}  // namespace

TEST_F(UiThreadTest, AfxBeginThreadRunsTheProcedureAndKeepsItsExitCode) {
  Job job;
  job.result = 42;
  CWinThread* t = AfxBeginThread(RunJob, &job, THREAD_PRIORITY_BELOW_NORMAL, 0, CREATE_SUSPENDED);
  ASSERT_NE(t, nullptr);
  t->m_bAutoDelete = FALSE;
  EXPECT_EQ(t->GetThreadPriority(), THREAD_PRIORITY_BELOW_NORMAL);
  DWORD code = 0;
  // Until a thread ends, suspended or not, its exit code reads STILL_ACTIVE.
  ASSERT_TRUE(GetExitCodeThread(t->m_hThread, &code));
  EXPECT_EQ(code, STILL_ACTIVE);
  EXPECT_FALSE(job.ran) << "a suspended thread must not run";
  // ResumeThread returns the suspend count from before the call, which is 1 for a thread created
  // suspended.
  EXPECT_EQ(t->ResumeThread(), 1u);
  EXPECT_EQ(WaitForSingleObject(*t, kSafetyMs), WAIT_OBJECT_0);
  ASSERT_TRUE(GetExitCodeThread(t->m_hThread, &code));
  EXPECT_EQ(code, 42u);
  EXPECT_EQ(job.seenThreadId, t->m_nThreadID);
  EXPECT_NE(t->m_nThreadID, GetCurrentThreadId());
  delete t;
}

TEST_F(UiThreadTest, WaitOnARunningThreadTimesOut) {
  HANDLE go = CreateEvent(nullptr, TRUE, FALSE, nullptr);
  Job job;
  job.go = go;
  job.result = 3;
  CWinThread* t = StartKept(RunJob, &job);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(WaitForSingleObject(t->m_hThread, 0), WAIT_TIMEOUT);
  EXPECT_EQ(WaitForSingleObject(t->m_hThread, 5), WAIT_TIMEOUT);
  DWORD code = 0;
  ASSERT_TRUE(GetExitCodeThread(t->m_hThread, &code));
  EXPECT_EQ(code, STILL_ACTIVE);
  SetEvent(go);
  EXPECT_EQ(WaitForSingleObject(t->m_hThread, kSafetyMs), WAIT_OBJECT_0);
  // A thread's end stays signalled for every later wait.
  EXPECT_EQ(WaitForSingleObject(t->m_hThread, 0), WAIT_OBJECT_0);
  delete t;
  // Closed only after the thread has ended, because RunJob waits on this handle.
  CloseHandle(go);
}

namespace {

// sends is set before the thread starts and only read afterwards; the counters are raised by the
// invoked work, wherever that runs.
struct Sender {
  int sends = 0;
  std::atomic<int> servedOnUi{0};
  std::atomic<int> servedElsewhere{0};
};

// Each Invoke returns only when its work has run, so at most one call of this thread is queued at
// a time. The exit code is the number of calls made.
UINT SendToUi(LPVOID param) {
  auto* s = static_cast<Sender*>(param);
  for (int i = 0; i < s->sends; ++i) {
    qzplat::UiThread::Instance().Invoke([s] {
      if (qzplat::UiThread::Instance().IsCurrent())
        ++s->servedOnUi;
      else
        ++s->servedElsewhere;
    });
  }
  return static_cast<UINT>(s->sends);
}

}  // namespace

TEST_F(UiThreadTest, UiThreadWaitingWhilePumpingServesTheWorkerAndJoinsIt) {
  Sender sender;
  sender.sends = 200;
  CWinThread* t = StartKept(SendToUi, &sender);
  ASSERT_NE(t, nullptr);
  // A plain wait does not serve the worker: its first call stays queued.
  ASSERT_TRUE(SpinUntil([&] { return Ui().HasQueuedWork(); }));
  EXPECT_EQ(WaitForSingleObject(t->m_hThread, 0), WAIT_TIMEOUT);
  EXPECT_TRUE(Ui().HasQueuedWork());
  EXPECT_EQ(sender.servedOnUi, 0);

  // Runs the queued calls while it waits for the handle, so all 200 are served on this thread
  // before the worker's end finishes the wait.
  EXPECT_EQ(qzplat::WaitForSingleObjectPumping(t->m_hThread, kSafetyMs), WAIT_OBJECT_0);
  EXPECT_EQ(sender.servedOnUi, 200);
  EXPECT_EQ(sender.servedElsewhere, 0);
  DWORD code = 0;
  ASSERT_TRUE(GetExitCodeThread(t->m_hThread, &code));
  EXPECT_EQ(code, 200u);
  delete t;
}

TEST_F(UiThreadTest, PumpingWaitOffTheUiThreadIsAPlainWait) {
  HANDLE done = CreateEvent(nullptr, TRUE, TRUE, nullptr);
  DWORD result = 0;
  // Pump throws when called off the user-interface thread, so a result of WAIT_OBJECT_0 also shows
  // that the wait did not try to pump here.
  std::thread worker([&] { result = qzplat::WaitForSingleObjectPumping(done, 0); });
  worker.join();
  EXPECT_EQ(result, WAIT_OBJECT_0);
  CloseHandle(done);
}

TEST_F(UiThreadTest, AutoDeleteThreadDeletesItselfAndClosesItsHandle) {
  Job job;
  CWinThread* t = AfxBeginThread(RunJob, &job, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
  ASSERT_NE(t, nullptr);
  // Copied while the thread is suspended, because the object that holds it may be gone right after
  // the resume.
  const HANDLE h = t->m_hThread;
  t->ResumeThread();  // t may be gone from here on
  // The handle closes before the end is signalled, so the wait sees either.
  const DWORD r = WaitForSingleObject(h, kSafetyMs);
  EXPECT_TRUE(r == WAIT_OBJECT_0 || r == WAIT_FAILED) << r;
  DWORD code = 0;
  EXPECT_FALSE(GetExitCodeThread(h, &code));
  EXPECT_FALSE(CloseHandle(h));
  EXPECT_TRUE(job.ran);
}

TEST_F(UiThreadTest, DeletingANeverResumedThreadEndsItWithoutRunning) {
  Job job;
  CWinThread* t = AfxBeginThread(RunJob, &job, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
  ASSERT_NE(t, nullptr);
  t->m_bAutoDelete = FALSE;
  // Ends the suspended thread without entering RunJob, so nothing uses job after the test returns.
  delete t;
  EXPECT_FALSE(job.ran);
}

namespace {

struct StoppableRun {
  // Written by one thread and polled by another, so both sides go through the Interlocked
  // functions.
  LONG stop = 0;
  int reported = 0;  // touched on the user-interface thread only
};

// Polls the stop flag between steps, reports each step to the user-interface
// thread and pauses between them, as the model check's worker does.
UINT RunUntilStopped(LPVOID param) {
  auto* run = static_cast<StoppableRun*>(param);
  UINT steps = 0;
  // Exchanging 0 for 0 changes nothing and returns the current value, which makes this an atomic
  // read.
  while (InterlockedCompareExchange(&run->stop, 0, 0) == 0) {
    qzplat::UiThread::Instance().Invoke([run] { ++run->reported; });
    ++steps;
    Sleep(1000);
  }
  return steps;
}

}  // namespace

TEST_F(UiThreadTest, WorkerStopsAtTheStopFlagItPolls) {
  qzplat::ManualClock clock;
  qzplat::ScopedClock scoped(clock);
  StoppableRun run;
  CWinThread* t = StartKept(RunUntilStopped, &run);
  ASSERT_NE(t, nullptr);
  Ui().PumpUntil([&] { return run.reported >= 3; });
  // The stop button's side: set the flag on the user-interface thread.
  InterlockedExchange(&run.stop, 1);
  // The worker may be inside another Invoke when the flag is set, so this wait must pump too. That
  // is why the step count may go past 3 and is compared with run.reported.
  ASSERT_EQ(qzplat::WaitForSingleObjectPumping(t->m_hThread, kSafetyMs), WAIT_OBJECT_0);
  DWORD steps = 0;
  ASSERT_TRUE(GetExitCodeThread(t->m_hThread, &steps));
  EXPECT_EQ(steps, static_cast<DWORD>(run.reported));
  EXPECT_GE(steps, 3u);
  // Each step paused one clock second, without waiting one.
  EXPECT_EQ(clock.NowMs(), 1000u * steps);
  delete t;
}

TEST(KernelHandles, BadHandlesFailCleanly) {
  HANDLE closed = CreateEvent(nullptr, TRUE, TRUE, nullptr);
  ASSERT_TRUE(CloseHandle(closed));
  for (HANDLE h : {static_cast<HANDLE>(nullptr), INVALID_HANDLE_VALUE, closed}) {
    // Cleared first, so that the error read below can only come from the failed wait.
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(WaitForSingleObject(h, 0), WAIT_FAILED);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    EXPECT_EQ(qzplat::WaitForSingleObjectPumping(h, 0), WAIT_FAILED);
    EXPECT_FALSE(SetEvent(h));
    EXPECT_FALSE(CloseHandle(h));
    DWORD code = 0;
    EXPECT_FALSE(GetExitCodeThread(h, &code));
  }
  EXPECT_EQ(AfxBeginThread(nullptr, nullptr), nullptr);
}

// A valid handle is not enough: exit codes belong to threads, setting and resetting to events,
// while a wait accepts both kinds.
TEST(KernelHandles, HandlesOfOneKindRefuseTheOthersOperations) {
  HANDLE event = CreateEvent(nullptr, TRUE, FALSE, nullptr);
  DWORD code = 0;
  EXPECT_FALSE(GetExitCodeThread(event, &code));
  Job job;
  CWinThread* t = StartKept(RunJob, &job);
  ASSERT_NE(t, nullptr);
  EXPECT_FALSE(SetEvent(t->m_hThread));
  EXPECT_FALSE(ResetEvent(t->m_hThread));
  EXPECT_EQ(WaitForSingleObject(t->m_hThread, kSafetyMs), WAIT_OBJECT_0);
  delete t;
  CloseHandle(event);
}
