#include "platform/thread/wait_hub.h"

#include <algorithm>

#include "platform/thread/clock.h"
#include "platform/thread/win_handle.h"

namespace qzplat {

Deadline Deadline::After(DWORD milliseconds) {
  Deadline d;
  if (milliseconds != INFINITE) d.at_ = CurrentClock().NowMs() + milliseconds;
  return d;
}

bool Deadline::Passed() const { return at_ && CurrentClock().NowMs() >= *at_; }

std::uint64_t Deadline::Remaining() const {
  const std::uint64_t now = CurrentClock().NowMs();
  return now >= *at_ ? 0 : *at_ - now;
}

WaitHub& WaitHub::Instance() {
  // Never destroyed: threads that outlive main's statics still wait on it.
  static WaitHub* hub = new WaitHub;
  return *hub;
}

void WaitHub::ChangedLocked() {
  ++generation_;
  changed_.notify_all();
}

void WaitHub::Changed() {
  std::lock_guard<std::mutex> lock(mutex_);
  ChangedLocked();
}

bool WaitHub::WaitLocked(std::unique_lock<std::mutex>& lock, const std::function<bool()>& ready,
                         const Deadline& deadline,
                         std::optional<std::chrono::milliseconds> pollEvery) {
  for (;;) {
    if (ready()) return true;
    if (deadline.Passed()) return false;
    WaitOnceLocked(lock, deadline, pollEvery);
  }
}

void WaitHub::WaitOnceLocked(std::unique_lock<std::mutex>& lock, const Deadline& deadline,
                             std::optional<std::chrono::milliseconds> pollEvery) {
  // How long to block in real time: the time left on a running clock; on a
  // manual clock only a change (Advance reports one) ends the wait, unless a
  // poll is asked for.
  std::optional<std::chrono::milliseconds> slice = pollEvery;
  if (!deadline.IsNever() && CurrentClock().RunsByItself()) {
    const auto left = std::chrono::milliseconds(deadline.Remaining());
    slice = slice ? std::min(*slice, left) : left;
  }
  if (slice)
    changed_.wait_for(lock, *slice);
  else
    changed_.wait(lock);
}

}  // namespace qzplat
