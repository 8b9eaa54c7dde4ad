// A clock that moves only when told: by Advance, or by Sleep itself.
#pragma once
#include <atomic>
#include <cstdint>
#include <vector>

#include "platform/thread/clock.h"

namespace qzplat {

class ManualClock final : public Clock {
 public:
  enum class SleepMode {
    // Sleep(ms) moves the clock on by ms and returns at once.
    AdvanceAtOnce,
    // Sleep(ms) blocks until Advance has moved the clock ms past the call.
    WaitForAdvance,
  };

  explicit ManualClock(SleepMode mode = SleepMode::AdvanceAtOnce, std::uint64_t startMs = 0);

  std::uint64_t NowMs() const override { return now_.load(); }
  void Sleep(DWORD milliseconds) override;
  bool RunsByItself() const override { return false; }

  // Moves the clock on and wakes the sleeps and timed waits it ends.
  void Advance(std::uint64_t milliseconds);
  // Threads blocked in Sleep now (WaitForAdvance only).
  int Sleepers() const;
  // Every Sleep asked for, in the order asked.
  std::vector<DWORD> Sleeps() const;

 private:
  const SleepMode mode_;
  std::atomic<std::uint64_t> now_;
  // Guarded by the wait hub's lock.
  int sleepers_ = 0;
  std::vector<DWORD> sleeps_;
};

}  // namespace qzplat
