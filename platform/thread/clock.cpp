/*
 * Supplies real time from the steady clock and holds the process-wide pointer to the clock in
 * force. While that pointer is null, CurrentClock falls back to the system clock, so a ScopedClock
 * can save and restore null without a special case.
 */
#include "platform/thread/clock.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace qzplat {

std::uint64_t SystemClock::NowMs() const {
  using namespace std::chrono;
  return static_cast<std::uint64_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void SystemClock::Sleep(DWORD milliseconds) {
  // Zero still gives other threads a turn.
  if (milliseconds == 0)
    std::this_thread::yield();
  else
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

namespace {

SystemClock& System() {
  static SystemClock* clock = new SystemClock;  // outlives every thread
  return *clock;
}

std::atomic<Clock*> g_clock{nullptr};

}  // namespace

Clock& CurrentClock() {
  Clock* c = g_clock.load();
  return c ? *c : System();
}

void SetClock(Clock* clock) { g_clock.store(clock); }

ScopedClock::ScopedClock(Clock& clock) : previous_(g_clock.load()) { SetClock(&clock); }

ScopedClock::~ScopedClock() { SetClock(previous_); }

}  // namespace qzplat
