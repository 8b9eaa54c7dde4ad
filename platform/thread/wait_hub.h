// The one lock and condition behind every wait of the threading layer: the
// user-interface queue, kernel objects, thread ends and the manual clock all
// change state under it and wake every waiter, who then looks again. A
// handful of threads make one shared condition cheaper than getting a web of
// separate ones right, and a pumping wait can watch the queue and an object
// at the same time.
#pragma once
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>

#include "platform/win/windef.h"

namespace qzplat {

// A point in the replaceable clock's time after which a wait gives up.
class Deadline {
 public:
  static Deadline Never() { return Deadline(); }
  // INFINITE gives Never.
  static Deadline After(DWORD milliseconds);
  bool IsNever() const { return !at_; }
  bool Passed() const;
  // Clock milliseconds left (0 once passed); only for a deadline that is set.
  std::uint64_t Remaining() const;

 private:
  std::optional<std::uint64_t> at_;
};

class WaitHub {
 public:
  static WaitHub& Instance();

  std::mutex& Mutex() { return mutex_; }
  // With the lock held: something changed; every waiter looks again.
  void ChangedLocked();
  // Takes the lock for ChangedLocked.
  void Changed();
  // Counts the changes so far (lock held); a waiter compares it to see that
  // something happened while it was not looking.
  std::uint64_t GenerationLocked() const { return generation_; }

  // With the lock held: waits until ready() (called with the lock held) is
  // true or the deadline passes; false on time-out. pollEvery bounds each
  // real-time wait, for conditions that change without telling the hub.
  bool WaitLocked(std::unique_lock<std::mutex>& lock, const std::function<bool()>& ready,
                  const Deadline& deadline,
                  std::optional<std::chrono::milliseconds> pollEvery = std::nullopt);
  // With the lock held: blocks once, until a change, the deadline or
  // pollEvery of real time, whichever comes first (or spuriously).
  void WaitOnceLocked(std::unique_lock<std::mutex>& lock, const Deadline& deadline,
                      std::optional<std::chrono::milliseconds> pollEvery = std::nullopt);

 private:
  WaitHub() = default;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::uint64_t generation_ = 0;
};

}  // namespace qzplat
