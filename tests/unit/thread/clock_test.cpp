/*
 * Checks that Sleep, the tick counts and a worker's pauses follow whichever clock is installed,
 * with a ManualClock that a ScopedClock puts in place for one test. In AdvanceAtOnce mode a sleep
 * moves the time itself; in WaitForAdvance mode it blocks until the test calls Advance. The clock
 * is declared before its scope, so it outlives the time it is installed.
 */
#include <thread>
#include <vector>

#include "platform/thread/manual_clock.h"
#include "platform/thread/win_thread.h"
#include "platform/thread/win_time.h"
#include "platform/thread/win_wait.h"
#include "tests/unit/thread/ui_thread_fixture.h"

using qzplat::ManualClock;
using qzplat::ScopedClock;

TEST(Clock, ManualClockSleepReturnsAtOnceAndMovesTime) {
  ManualClock clock(ManualClock::SleepMode::AdvanceAtOnce, 5000);
  ScopedClock scoped(clock);
  EXPECT_EQ(GetTickCount64(), 5000u);
  Sleep(1000);
  Sleep(0);
  EXPECT_EQ(GetTickCount64(), 6000u);
  EXPECT_EQ(GetTickCount(), 6000u);
  EXPECT_EQ(clock.Sleeps(), (std::vector<DWORD>{1000, 0}));
}

TEST(Clock, TickCountWrapsLikeTheTarget) {
  // Starts 5 ms short of 2^32: 0xFFFFFFFB plus 10 is 0x100000005, of which GetTickCount keeps the
  // low 32 bits, 5.
  ManualClock clock(ManualClock::SleepMode::AdvanceAtOnce, 0xFFFFFFFFull - 4);
  ScopedClock scoped(clock);
  Sleep(10);
  EXPECT_EQ(GetTickCount(), 5u);
  EXPECT_EQ(GetTickCount64(), 0x100000005ull);
}

TEST(Clock, ScopedClocksRestoreTheClockBefore) {
  ManualClock outer;
  ManualClock inner(ManualClock::SleepMode::AdvanceAtOnce, 77);
  {
    ScopedClock a(outer);
    {
      ScopedClock b(inner);
      EXPECT_EQ(&qzplat::CurrentClock(), &inner);
    }
    EXPECT_EQ(&qzplat::CurrentClock(), &outer);
  }
  EXPECT_NE(dynamic_cast<qzplat::SystemClock*>(&qzplat::CurrentClock()), nullptr);
}

namespace {

UINT PauseOneSecond(LPVOID) {
  Sleep(1000);
  return 1;
}

CWinThread* StartKept(AFX_THREADPROC proc) {
  CWinThread* t = AfxBeginThread(proc, nullptr, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
  if (t) {
    // Cleared while the thread is still suspended; once running, it could end and delete itself
    // before the caller waits on its handle.
    t->m_bAutoDelete = FALSE;
    t->ResumeThread();
  }
  return t;
}

}  // namespace

TEST(Clock, WorkersOneSecondPauseCostsNoRealTime) {
  ManualClock clock;
  ScopedClock scoped(clock);
  CWinThread* t = StartKept(PauseOneSecond);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(WaitForSingleObject(t->m_hThread, INFINITE), WAIT_OBJECT_0);
  EXPECT_EQ(clock.NowMs(), 1000u);
  delete t;
}

TEST(Clock, HeldSleepEndsOnlyWhenTheTestMovesTimeFarEnough) {
  ManualClock clock(ManualClock::SleepMode::WaitForAdvance);
  ScopedClock scoped(clock);
  CWinThread* t = StartKept(PauseOneSecond);
  ASSERT_NE(t, nullptr);
  // Time must not move before the worker sleeps, or its deadline would lie 1000 ms after the later
  // time and 999 + 1 would not reach it.
  ASSERT_TRUE(SpinUntil([&] { return clock.Sleepers() == 1; }));
  clock.Advance(999);
  EXPECT_EQ(WaitForSingleObject(t->m_hThread, 0), WAIT_TIMEOUT);
  EXPECT_EQ(clock.Sleepers(), 1);
  clock.Advance(1);
  EXPECT_EQ(WaitForSingleObject(t->m_hThread, INFINITE), WAIT_OBJECT_0);
  EXPECT_EQ(clock.Sleepers(), 0);
  EXPECT_EQ(clock.Sleeps(), (std::vector<DWORD>{1000}));
  delete t;
}

TEST(Clock, SystemClockNeverGoesBack) {
  qzplat::SystemClock clock;
  const auto first = clock.NowMs();
  clock.Sleep(1);
  EXPECT_GE(clock.NowMs(), first);
}
