/*
 * Keeps time as a counter that moves only through Sleep or Advance. Both change it under the wait
 * hub's lock and then report the change, so every timed wait looks at its deadline again.
 */
#include "platform/thread/manual_clock.h"

#include <mutex>

#include "platform/thread/wait_hub.h"

namespace qzplat {

ManualClock::ManualClock(SleepMode mode, std::uint64_t startMs) : mode_(mode), now_(startMs) {}

void ManualClock::Sleep(DWORD milliseconds) {
  WaitHub& hub = WaitHub::Instance();
  std::unique_lock<std::mutex> lock(hub.Mutex());
  sleeps_.push_back(milliseconds);
  if (mode_ == SleepMode::AdvanceAtOnce) {
    now_ += milliseconds;
    hub.ChangedLocked();
    return;
  }
  // With the clock at 100, Sleep(50) waits for 150; two Advance(25) calls end it as well as one
  // Advance(50).
  const std::uint64_t until = now_.load() + milliseconds;
  ++sleepers_;
  hub.ChangedLocked();
  hub.WaitLocked(lock, [&] { return now_.load() >= until; }, Deadline::Never());
  --sleepers_;
  hub.ChangedLocked();
}

void ManualClock::Advance(std::uint64_t milliseconds) {
  WaitHub& hub = WaitHub::Instance();
  std::lock_guard<std::mutex> lock(hub.Mutex());
  now_ += milliseconds;
  hub.ChangedLocked();
}

int ManualClock::Sleepers() const {
  std::lock_guard<std::mutex> lock(WaitHub::Instance().Mutex());
  return sleepers_;
}

std::vector<DWORD> ManualClock::Sleeps() const {
  std::lock_guard<std::mutex> lock(WaitHub::Instance().Mutex());
  return sleeps_;
}

}  // namespace qzplat
