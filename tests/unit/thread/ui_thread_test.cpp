/*
 * Tests the queue through which threads hand work to the user-interface thread. Invoke runs the
 * work directly on that thread and makes any other caller wait until a pump has run it; Post only
 * queues it; Pump and PumpUntil run what is queued. The fixture pumps until the queue is empty
 * after each test, so work that refers to a test's locals must be run or dropped before the test
 * returns.
 */
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/thread/manual_clock.h"
#include "platform/thread/win_event.h"
#include "platform/thread/win_wait.h"
#include "platform/thread/win_time.h"
#include "tests/unit/thread/ui_thread_fixture.h"

using qzplat::UiThreadUnavailable;

TEST_F(UiThreadTest, InvokeOnTheUiThreadRunsAtOnce) {
  bool ran = false;
  Ui().Invoke([&] { ran = true; });
  EXPECT_TRUE(ran);
  EXPECT_FALSE(Ui().HasQueuedWork());
  EXPECT_EQ(Ui().Pump(), 0);
}

TEST_F(UiThreadTest, PostedWorkRunsOnPumpInQueueOrder) {
  std::vector<std::string> order;
  Ui().Post([&] { order.push_back("ui1"); });
  Ui().Post([&] { order.push_back("ui2"); });
  std::thread worker([&] {
    Ui().Post([&] { order.push_back("w1"); });
    Ui().Post([&] { order.push_back("w2"); });
  });
  worker.join();
  Ui().Post([&] { order.push_back("ui3"); });
  EXPECT_TRUE(order.empty()) << "Post must not run work at once";
  EXPECT_EQ(Ui().Pump(), 5);
  EXPECT_EQ(order, (std::vector<std::string>{"ui1", "ui2", "w1", "w2", "ui3"}));
}

// Work that posts itself again would keep a pump running for ever if the pump also took what was
// queued meanwhile.
TEST_F(UiThreadTest, PumpRunsOnlyWhatWasQueuedBeforeIt) {
  int runs = 0;
  std::function<void()> again = [&] {
    ++runs;
    Ui().Post(again);
  };
  Ui().Post(again);
  EXPECT_EQ(Ui().Pump(), 1);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(Ui().HasQueuedWork());
  EXPECT_EQ(Ui().Pump(), 1);
  EXPECT_EQ(runs, 2);
  // The queued work refers to the locals runs and again, and the pumping loop in TearDown would
  // never come to an end with it.
  Ui().Shutdown();  // drops the last re-post
}

TEST_F(UiThreadTest, ExceptionOfPostedWorkLeavesPumpAndKeepsTheRest) {
  bool later = false;
  Ui().Post([] { throw std::runtime_error("posted"); });
  Ui().Post([&] { later = true; });
  // The throwing item has already left the queue when its exception comes out, so the next Pump
  // returns 1 and runs just the second item.
  EXPECT_THROW(Ui().Pump(), std::runtime_error);
  EXPECT_FALSE(later);
  EXPECT_EQ(Ui().Pump(), 1);
  EXPECT_TRUE(later);
}

TEST_F(UiThreadTest, WorkerInvokeRunsOnTheUiThreadAndGetsItsExceptions) {
  struct CheckFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
  };
  const auto uiId = std::this_thread::get_id();
  std::thread::id ranOn;
  std::string caught;
  int caughtInt = 0;
  std::atomic<bool> finished{false};
  std::thread worker([&] {
    Ui().Invoke([&] { ranOn = std::this_thread::get_id(); });
    try {
      Ui().Invoke([] { throw CheckFailed("规则失败"); });
    } catch (const CheckFailed& e) {
      caught = e.what();
    }
    try {
      // An int shows that exceptions not derived from std::exception reach the calling thread too.
      Ui().Invoke([] { throw 7; });
    } catch (int v) {
      caughtInt = v;
    }
    // Set before Wake, so that a PumpUntil woken by it finds its condition true.
    finished = true;
    Ui().Wake();
  });
  // Has to come before the join: each Invoke of the worker waits for this thread to pump, so
  // joining first would hang both.
  ASSERT_TRUE(Ui().PumpUntil([&] { return finished.load(); }, kSafetyMs));
  worker.join();
  EXPECT_EQ(ranOn, uiId);
  EXPECT_EQ(caught, "规则失败");
  EXPECT_EQ(caughtInt, 7);
}

TEST_F(UiThreadTest, WithoutUiThreadInvokeAndPostFailAtOnce) {
  Ui().Shutdown();
  EXPECT_FALSE(Ui().IsRunning());
  EXPECT_FALSE(Ui().IsCurrent());
  bool ran = false;
  EXPECT_THROW(Ui().Invoke([&] { ran = true; }), UiThreadUnavailable);
  // TryInvoke and Post report the missing thread by returning false, where Invoke throws.
  EXPECT_FALSE(Ui().TryInvoke([&] { ran = true; }));
  EXPECT_FALSE(Ui().Post([&] { ran = true; }));
  bool workerThrew = false;
  std::thread worker([&] {
    try {
      Ui().Invoke([&] { ran = true; });
    } catch (const UiThreadUnavailable&) {
      workerThrew = true;
    }
  });
  worker.join();
  EXPECT_TRUE(workerThrew);
  EXPECT_FALSE(ran);
}

TEST_F(UiThreadTest, WaitingInvokeFailsWhenTheUiThreadShutsDown) {
  std::atomic<bool> ran{false};
  std::atomic<bool> threw{false};
  std::thread worker([&] {
    try {
      Ui().Invoke([&] { ran = true; });
    } catch (const UiThreadUnavailable&) {
      threw = true;
    }
  });
  // The worker's call is the only thing that can be queued.
  ASSERT_TRUE(SpinUntil([&] { return Ui().HasQueuedWork(); }));
  // Drops the queued call without running it and ends the worker's wait with an exception. Without
  // it the join would hang, as nothing here pumps.
  Ui().Shutdown();
  worker.join();
  EXPECT_TRUE(threw);
  EXPECT_FALSE(ran);
}

TEST_F(UiThreadTest, ShutdownDropsPostedWork) {
  bool ran = false;
  ASSERT_TRUE(Ui().Post([&] { ran = true; }));
  Ui().Shutdown();
  // Bound again so that Pump is allowed, and to show that the dropped work does not come back with
  // a new binding.
  Ui().BindToCurrentThread();
  EXPECT_EQ(Ui().Pump(), 0);
  EXPECT_FALSE(ran);
}

TEST_F(UiThreadTest, BindingEndsWithItsThreadButNotALaterOne) {
  // Takes the binding over from the test's thread, then ends and leaves no user-interface thread
  // at all.
  std::thread gone([&] { Ui().BindToCurrentThread(); });
  gone.join();
  EXPECT_FALSE(Ui().IsRunning());
  EXPECT_THROW(Ui().Invoke([] {}), UiThreadUnavailable);

  // A thread bound earlier that ends after the binding moved leaves it alone.
  std::atomic<bool> bound{false};
  std::atomic<bool> release{false};
  std::thread earlier([&] {
    Ui().BindToCurrentThread();
    bound = true;
    while (!release) std::this_thread::yield();
  });
  ASSERT_TRUE(SpinUntil([&] { return bound.load(); }));
  Ui().BindToCurrentThread();
  release = true;
  earlier.join();
  EXPECT_TRUE(Ui().IsRunning());
  EXPECT_TRUE(Ui().IsCurrent());
}

TEST_F(UiThreadTest, PumpOffTheUiThreadIsRefused) {
  bool refused = false;
  std::thread worker([&] {
    try {
      Ui().Pump();
    } catch (const std::logic_error&) {
      refused = true;
    }
  });
  worker.join();
  EXPECT_TRUE(refused);
}

TEST_F(UiThreadTest, PumpUntilTimesOutOnTheReplacedClock) {
  qzplat::ManualClock clock;
  qzplat::ScopedClock scoped(clock);
  bool ran = false;
  // The posted work moves the clock past the deadline: no real time passes.
  Ui().Post([&] {
    ran = true;
    Sleep(100);
  });
  // The deadline is at 50 and the posted work moves the clock from 0 to 100, so the wait gives up
  // once that work has run.
  EXPECT_FALSE(Ui().PumpUntil([] { return false; }, 50));
  EXPECT_TRUE(ran);
  EXPECT_GE(clock.NowMs(), 100u);
}

TEST_F(UiThreadTest, PumpUntilSeesAConditionChangedWithoutNotice) {
  std::atomic<bool> flag{false};
  // Manual-reset, so the worker gets through even if it starts waiting after the event was set.
  HANDLE asked = CreateEvent(nullptr, TRUE, FALSE, nullptr);
  bool askedOnce = false;
  // The flag changes while PumpUntil sleeps, and nothing tells it: only its
  // poll can find it.
  std::thread worker([&] {
    WaitForSingleObject(asked, INFINITE);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    flag = true;
  });
  EXPECT_TRUE(Ui().PumpUntil(
      [&] {
        if (!askedOnce) SetEvent(asked);  // once: a set event is itself news
        askedOnce = true;
        return flag.load();
      },
      kSafetyMs));
  worker.join();
  CloseHandle(asked);
}
