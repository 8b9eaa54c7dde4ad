// Every test runs with the test's own thread as the user-interface thread
// and leaves no queued work behind.
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/thread/ui_thread.h"
#include "platform/thread/win_handle.h"

// Long enough never to end a passing test, short enough to end a hung one.
constexpr DWORD kSafetyMs = 10000;

// Spins, without pumping, until pred() holds; false after the safety time
// of real time (whatever clock is installed).
template <class Pred>
bool SpinUntil(Pred pred) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kSafetyMs);
  while (!pred()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::yield();
  }
  return true;
}

class UiThreadTest : public ::testing::Test {
 protected:
  static qzplat::UiThread& Ui() { return qzplat::UiThread::Instance(); }
  void SetUp() override { Ui().BindToCurrentThread(); }
  void TearDown() override {
    Ui().BindToCurrentThread();
    while (Ui().Pump() > 0) {
    }
  }
};
