/*
 * Hands work from other threads to one bound thread through a single queue. Invoke queues pointers
 * into its own stack frame and blocks until Pump has run the work or a shutdown has failed it;
 * Post queues a function the item owns. Queue, binding and replies change under the wait hub's
 * lock, which is released while work runs, so work may call back into this class.
 */
#include "platform/thread/ui_thread.h"

#include <chrono>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/thread/wait_hub.h"
#include "platform/thread/win_handle.h"

namespace qzplat {
namespace {

// How often PumpUntil looks at a condition that changes without telling the hub.
constexpr std::chrono::milliseconds kConditionPoll{5};

// The answer to one Invoke; lives on the waiting caller's stack.
struct Reply {
  bool done = false;
  bool failed = false;  // shut down before the work started
  std::exception_ptr error;
};

// Either sent and reply are both set (Invoke) or both are null and posted holds the work (Post).
struct Item {
  std::function<void()> posted;
  const std::function<void()>* sent = nullptr;  // the waiting caller's work
  Reply* reply = nullptr;
};

}  // namespace

UiThreadUnavailable::UiThreadUnavailable()
    : std::runtime_error("the user-interface thread is not running; the call was not made") {}

// Everything here is guarded by the wait hub's lock.
struct UiThread::State {
  bool bound = false;
  std::thread::id owner;
  std::uint64_t binding = 0;  // counts bindings, so a late thread end leaves a newer one alone
  std::deque<Item> queue;

  // Both tests are needed: a shutdown clears bound but leaves the old owner id in place.
  bool IsOwnerLocked() const { return bound && owner == std::this_thread::get_id(); }
};

// Shuts the binding down when the bound thread ends.
struct UiThreadExitGuard {
  std::uint64_t binding = 0;
  ~UiThreadExitGuard() {
    if (binding) UiThread::Instance().ShutdownBinding(binding);
  }
};

namespace {
thread_local UiThreadExitGuard t_exitGuard;
}  // namespace

UiThread::UiThread() : state_(new State) {}

UiThread& UiThread::Instance() {
  static UiThread* instance = [] {
    // Binds through the new object directly, because calling Instance() here would re-enter the
    // initialisation of its own static.
    auto* ui = new UiThread;
    ui->BindToCurrentThread();
    return ui;
  }();
  return *instance;
}

void UiThread::BindToCurrentThread() {
  std::uint64_t binding = 0;
  {
    WaitHub& hub = WaitHub::Instance();
    std::lock_guard<std::mutex> lock(hub.Mutex());
    state_->bound = true;
    state_->owner = std::this_thread::get_id();
    // Counts from 1, which leaves 0 free to mean no binding in the exit guard and whichever
    // binding is current in ShutdownBinding.
    binding = ++state_->binding;
    hub.ChangedLocked();
  }
  // Using the thread-local guard here is what makes its destructor run when this thread ends.
  // Binding the same thread again just overwrites the number.
  t_exitGuard.binding = binding;
}

bool UiThread::IsCurrent() const {
  std::lock_guard<std::mutex> lock(WaitHub::Instance().Mutex());
  return state_->IsOwnerLocked();
}

bool UiThread::IsRunning() const {
  std::lock_guard<std::mutex> lock(WaitHub::Instance().Mutex());
  return state_->bound;
}

void UiThread::Invoke(const std::function<void()>& work) {
  if (!TryInvoke(work)) throw UiThreadUnavailable();
}

bool UiThread::TryInvoke(const std::function<void()>& work) {
  WaitHub& hub = WaitHub::Instance();
  std::unique_lock<std::mutex> lock(hub.Mutex());
  if (!state_->bound) return false;
  if (state_->IsOwnerLocked()) {
    // The hub's mutex is not recursive, so work that posts or invokes would deadlock if it ran
    // under the lock. Here an exception from work reaches the caller directly.
    lock.unlock();
    work();
    return true;
  }
  Reply reply;
  // Plain pointers are enough, since this frame stays alive until the reply is done or failed.
  state_->queue.push_back(Item{{}, &work, &reply});
  hub.ChangedLocked();
  hub.WaitLocked(lock, [&] { return reply.done || reply.failed; }, Deadline::Never());
  if (reply.failed) return false;
  lock.unlock();
  if (reply.error) std::rethrow_exception(reply.error);
  return true;
}

bool UiThread::Post(std::function<void()> work) {
  WaitHub& hub = WaitHub::Instance();
  std::lock_guard<std::mutex> lock(hub.Mutex());
  if (!state_->bound) return false;
  state_->queue.push_back(Item{std::move(work), nullptr, nullptr});
  hub.ChangedLocked();
  return true;
}

int UiThread::Pump() {
  WaitHub& hub = WaitHub::Instance();
  std::unique_lock<std::mutex> lock(hub.Mutex());
  if (!state_->IsOwnerLocked())
    throw std::logic_error("UiThread::Pump called off the user-interface thread");
  // With three items queued and the first posting a fourth, limit is 3 and the fourth stays for
  // the next Pump.
  const std::size_t limit = state_->queue.size();
  int ran = 0;
  // Work may pump itself (a modal loop), so the queue can run dry early.
  while (static_cast<std::size_t>(ran) < limit && !state_->queue.empty()) {
    Item item = std::move(state_->queue.front());
    // Taken off the queue before it runs, so a nested Pump cannot run it twice and a shutdown
    // meanwhile cannot mark a started Invoke as failed.
    state_->queue.pop_front();
    ++ran;
    lock.unlock();
    if (item.sent) {
      std::exception_ptr error;
      try {
        (*item.sent)();
      } catch (...) {
        error = std::current_exception();
      }
      lock.lock();
      item.reply->error = error;
      // The caller cannot wake fully until the lock is released, so its reply is still alive here;
      // after that, neither reply nor sent may be touched.
      item.reply->done = true;
      hub.ChangedLocked();
    } else {
      // An exception from here leaves with the lock released and the item already gone from the
      // queue.
      item.posted();
      item.posted = nullptr;  // its captures go before the lock is taken again
      lock.lock();
    }
  }
  return ran;
}

void UiThread::PumpUntil(const std::function<bool()>& done) { PumpUntil(done, INFINITE); }

bool UiThread::PumpUntil(const std::function<bool()>& done, DWORD milliseconds) {
  WaitHub& hub = WaitHub::Instance();
  const Deadline deadline = Deadline::After(milliseconds);
  for (;;) {
    std::uint64_t seen = 0;
    {
      std::lock_guard<std::mutex> lock(hub.Mutex());
      // Read before pumping, so that a change made during Pump or done() shows up as a different
      // number below and leads to another round instead of a sleep.
      seen = hub.GenerationLocked();
    }
    Pump();
    // Called without the lock, because the condition may itself take it, as HasQueuedWork does.
    if (done()) return true;
    std::unique_lock<std::mutex> lock(hub.Mutex());
    if (!state_->queue.empty() || hub.GenerationLocked() != seen) continue;
    if (deadline.Passed()) {
      lock.unlock();
      // The condition may have come true since the check above, so it gets a last look before a
      // time-out is reported.
      return done();
    }
    hub.WaitOnceLocked(lock, deadline, kConditionPoll);
  }
}

bool UiThread::HasQueuedWork() const {
  std::lock_guard<std::mutex> lock(WaitHub::Instance().Mutex());
  return !state_->queue.empty();
}

void UiThread::Wake() { WaitHub::Instance().Changed(); }

void UiThread::Shutdown() { ShutdownBinding(0); }

void UiThread::ShutdownBinding(std::uint64_t binding) {
  // Declared ahead of the lock so that it is destroyed after it: a capture's destructor may need
  // the lock itself.
  std::vector<std::function<void()>> dropped;  // destroyed after the lock
  WaitHub& hub = WaitHub::Instance();
  std::lock_guard<std::mutex> lock(hub.Mutex());
  // If binding 1 has been replaced by 2, the end of the first thread passes 1 and changes nothing.
  if (!state_->bound || (binding != 0 && binding != state_->binding)) return;
  state_->bound = false;
  for (Item& item : state_->queue) {
    if (item.sent)
      item.reply->failed = true;
    else
      dropped.push_back(std::move(item.posted));
  }
  state_->queue.clear();
  hub.ChangedLocked();
}

}  // namespace qzplat
