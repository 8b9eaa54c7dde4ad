// The user-interface thread and its message queue.
//
// Windows live on the user-interface thread. A call from another thread that
// must run on it (SendMessage) is queued and waits until the user-interface
// thread has run it, as on the target; PostMessage queues without waiting.
// The user-interface thread runs queued work whenever it pumps: in a modal
// loop, between host commands, and while it waits for a worker, so a wait on
// the user-interface thread cannot deadlock against a worker sending to it.
#pragma once
#include <functional>

namespace qzplat {

class UiThread {
 public:
  // The thread that first calls Instance() (the host's main thread) becomes
  // the user-interface thread, unless BindToCurrentThread moves it.
  static UiThread& Instance();
  void BindToCurrentThread();
  bool IsCurrent() const;

  // Runs work on the user-interface thread and waits for it; runs it at once
  // when called there. Exceptions thrown by work are rethrown in the caller.
  void Invoke(const std::function<void()>& work);
  // Queues work for the user-interface thread without waiting.
  void Post(std::function<void()> work);
  // Runs everything queued so far (user-interface thread only); returns the count.
  int Pump();
  // Pumps until done() is true (user-interface thread only).
  void PumpUntil(const std::function<bool()>& done);
};

}  // namespace qzplat
