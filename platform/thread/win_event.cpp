/*
 * Implements events as a flag behind a kernel handle. SetEvent and ResetEvent look up the object,
 * change the flag under the wait hub's lock and wake every waiter to test it again.
 */
#include "platform/thread/win_event.h"

#include <mutex>

#include "platform/thread/wait_hub.h"
#include "platform/win/winerror.h"

namespace {

class EventObject final : public qzplat::KernelObject {
 public:
  EventObject(bool manualReset, bool signalled) : manualReset_(manualReset), signalled_(signalled) {}
  bool IsSignalledLocked() const override { return signalled_; }
  // Clearing the flag under the lock that also guards its test lets one SetEvent satisfy one wait.
  void AcquiredLocked() override {
    if (!manualReset_) signalled_ = false;
  }
  void SetLocked(bool signalled) { signalled_ = signalled; }

 private:
  const bool manualReset_;
  bool signalled_;
};

BOOL SetState(HANDLE event, bool signalled) {
  // The lookup takes the hub's lock itself, so it must come before the lock below. A handle to
  // another kind of object gives null too.
  auto object = qzplat::FindHandleOf<EventObject>(event);
  if (!object) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  qzplat::WaitHub& hub = qzplat::WaitHub::Instance();
  std::lock_guard<std::mutex> lock(hub.Mutex());
  object->SetLocked(signalled);
  hub.ChangedLocked();
  return TRUE;
}

}  // namespace

HANDLE CreateEventW(LPSECURITY_ATTRIBUTES, BOOL manualReset, BOOL initialState, LPCWSTR) {
  return qzplat::OpenHandle(std::make_shared<EventObject>(manualReset != FALSE, initialState != FALSE));
}

BOOL SetEvent(HANDLE event) { return SetState(event, true); }

BOOL ResetEvent(HANDLE event) { return SetState(event, false); }
