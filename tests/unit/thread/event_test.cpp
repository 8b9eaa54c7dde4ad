/*
 * Checks how events release waits: a manual-reset event stays signalled until it is reset, an
 * auto-reset one is used up by the wait it releases. A table of step strings drives the cases that
 * need one thread. The tests after it use a second thread, to wake one waiter of two and to let a
 * timed wait run out on the installed clock.
 */
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "platform/thread/manual_clock.h"
#include "platform/thread/win_event.h"
#include "platform/thread/win_wait.h"
#include "tests/unit/thread/ui_thread_fixture.h"

namespace {

struct EventCase {
  // Becomes part of the test's name, so it must be unique in the table and hold no spaces or
  // punctuation.
  const char* name;
  bool manualReset;
  bool initial;
  // 'S' SetEvent, 'R' ResetEvent, 'o' a wait(0) that succeeds, 't' one that times out.
  const char* steps;
};

class EventStates : public ::testing::TestWithParam<EventCase> {};

}  // namespace

// Signals are not counted: in "tSotSSot" the two sets in a row release one wait, and the next one
// times out.
TEST_P(EventStates, WaitsFollowTheEventsState) {
  const EventCase& c = GetParam();
  HANDLE e = CreateEvent(nullptr, c.manualReset, c.initial, nullptr);
  ASSERT_NE(e, nullptr);
  int i = 0;
  for (const char* s = c.steps; *s; ++s, ++i) {
    switch (*s) {
      case 'S': EXPECT_TRUE(SetEvent(e)); break;
      case 'R': EXPECT_TRUE(ResetEvent(e)); break;
      case 'o': EXPECT_EQ(WaitForSingleObject(e, 0), WAIT_OBJECT_0) << "step " << i; break;
      case 't': EXPECT_EQ(WaitForSingleObject(e, 0), WAIT_TIMEOUT) << "step " << i; break;
    }
  }
  EXPECT_TRUE(CloseHandle(e));
}

INSTANTIATE_TEST_SUITE_P(
    Kernel, EventStates,
    ::testing::Values(EventCase{"ManualStaysSignalledUntilReset", true, false, "tSoooRt"},
                      EventCase{"ManualInitiallySet", true, true, "ooRtSo"},
                      EventCase{"AutoReleasesOneWait", false, false, "tSotSSot"},
                      EventCase{"AutoInitiallySet", false, true, "ot"},
                      EventCase{"AutoResetBeforeAnyWait", false, true, "Rt"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Events, AutoResetEventWakesOneOfTwoWaiters) {
  HANDLE e = CreateEvent(nullptr, FALSE, FALSE, nullptr);
  std::atomic<int> woken{0};
  std::vector<std::thread> waiters;
  for (int i = 0; i < 2; ++i)
    waiters.emplace_back([&] {
      if (WaitForSingleObject(e, INFINITE) == WAIT_OBJECT_0) ++woken;
    });
  // Works even if no waiter has reached its wait yet, because the event stays signalled until one
  // takes it.
  SetEvent(e);
  ASSERT_TRUE(SpinUntil([&] { return woken.load() == 1; }));
  // The one release was used up by that waiter.
  EXPECT_EQ(WaitForSingleObject(e, 0), WAIT_TIMEOUT);
  EXPECT_EQ(woken, 1);
  SetEvent(e);
  for (auto& w : waiters) w.join();
  EXPECT_EQ(woken, 2);
  CloseHandle(e);
}

TEST(Events, TimedWaitEndsWhenTheReplacedClockPassesItsDeadline) {
  qzplat::ManualClock clock;
  qzplat::ScopedClock scoped(clock);
  HANDLE e = CreateEvent(nullptr, TRUE, FALSE, nullptr);
  // Time moves only because this thread moves it.
  std::atomic<bool> stop{false};
  std::thread ticker([&] {
    while (!stop) {
      clock.Advance(1);
      std::this_thread::yield();
    }
  });
  EXPECT_EQ(WaitForSingleObject(e, 500), WAIT_TIMEOUT);
  EXPECT_GE(clock.NowMs(), 500u);
  // The ticker uses stop and clock by reference, so it must be joined before they go out of scope.
  stop = true;
  ticker.join();
  CloseHandle(e);
}
