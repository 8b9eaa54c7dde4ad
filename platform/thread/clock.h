// The process's one clock: Sleep, GetTickCount and every timed wait read it.
// Tests replace it with a ManualClock so that a pause such as the model
// check's one second costs no real time.
#pragma once
#include <cstdint>

#include "platform/win/windef.h"

namespace qzplat {

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds since an arbitrary start; never goes back.
  virtual std::uint64_t NowMs() const = 0;
  // Blocks the calling thread for the given clock time.
  virtual void Sleep(DWORD milliseconds) = 0;
  // True when time passes on its own. A timed wait on a clock that does not
  // ends only when the clock is moved (or what it waits for happens).
  virtual bool RunsByItself() const = 0;
};

// Real time: the monotonic clock of the system.
class SystemClock final : public Clock {
 public:
  std::uint64_t NowMs() const override;
  void Sleep(DWORD milliseconds) override;
  bool RunsByItself() const override { return true; }
};

// The clock in force.
Clock& CurrentClock();
// Installs a clock (not owned); nullptr restores the system clock. Replace it
// only while no other thread sleeps or waits on the old one.
void SetClock(Clock* clock);

// Installs a clock for a scope and restores the previous one.
class ScopedClock {
 public:
  explicit ScopedClock(Clock& clock);
  ~ScopedClock();
  ScopedClock(const ScopedClock&) = delete;
  ScopedClock& operator=(const ScopedClock&) = delete;

 private:
  Clock* previous_;
};

}  // namespace qzplat
