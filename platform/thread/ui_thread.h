// The user-interface thread and its message queue.
//
// Windows live on the user-interface thread. A call from another thread that
// must run on it (SendMessage) is queued and waits until the user-interface
// thread has run it, as on the target; PostMessage queues without waiting.
// The user-interface thread runs queued work whenever it pumps: in a modal
// loop, between host commands, and while it waits for a worker, so a wait on
// the user-interface thread cannot deadlock against a worker sending to it.
//
// As on the target, a worker's Invoke waits for as long as the
// user-interface thread does not pump; it fails (UiThreadUnavailable) only
// when there is no user-interface thread: none bound, shut down, or ended.
// Queued work runs in the order it was queued, sent and posted alike.
#pragma once
#include <cstdint>
#include <functional>
#include <stdexcept>

#include "platform/win/windef.h"

namespace qzplat {

// Thrown by Invoke when no user-interface thread will ever run the work.
class UiThreadUnavailable : public std::runtime_error {
 public:
  UiThreadUnavailable();
};

class UiThread {
 public:
  // The thread that first calls Instance() (the host's main thread) becomes
  // the user-interface thread, unless BindToCurrentThread moves it.
  static UiThread& Instance();
  // Makes the calling thread the user-interface thread (again, after a
  // Shutdown). Work already queued stays queued for it. When the bound thread
  // ends, the binding shuts down by itself.
  void BindToCurrentThread();
  bool IsCurrent() const;
  // True while a user-interface thread is bound.
  bool IsRunning() const;

  // Runs work on the user-interface thread and waits for it; runs it at once
  // when called there. Exceptions thrown by work are rethrown in the caller.
  // Throws UiThreadUnavailable when there is no user-interface thread, or when
  // it shuts down before it has started the work.
  void Invoke(const std::function<void()>& work);
  // Invoke that answers false instead of throwing UiThreadUnavailable.
  bool TryInvoke(const std::function<void()>& work);
  // Queues work for the user-interface thread without waiting (also when
  // called there); false, and the work dropped, without a user-interface thread.
  bool Post(std::function<void()> work);
  // Runs everything queued so far (user-interface thread only); returns the
  // count. Work queued meanwhile waits for the next Pump. An exception thrown
  // by posted work leaves Pump; the rest of the queue stays. Off the
  // user-interface thread it throws std::logic_error.
  int Pump();
  // Pumps until done() is true (user-interface thread only), sleeping while
  // there is nothing to run. done() is looked at after every pump, whenever a
  // thread, event, clock or Wake reports a change, and every few milliseconds.
  void PumpUntil(const std::function<bool()>& done);
  // The same with a time-out on the replaceable clock (INFINITE waits for
  // ever); false when the time ran out first.
  bool PumpUntil(const std::function<bool()>& done, DWORD milliseconds);
  // True when work is queued.
  bool HasQueuedWork() const;
  // Makes a pumping PumpUntil look at its condition again at once.
  void Wake();

  // Ends the binding: queued posts are dropped, waiting Invokes fail with
  // UiThreadUnavailable, and new ones fail at once. Work already running
  // finishes normally.
  void Shutdown();

 private:
  UiThread();
  struct State;
  void ShutdownBinding(std::uint64_t binding);
  friend struct UiThreadExitGuard;
  State* state_;  // never freed: workers may outlive main's statics
};

}  // namespace qzplat
