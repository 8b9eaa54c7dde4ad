/*
 * Waits until a handle's object is signalled and takes it in the same step. Check and taking share
 * the wait hub's mutex, so two waiters cannot both take one signal. The pumping wait differs only
 * on the user-interface thread, where queued work runs between checks.
 */
#include "platform/thread/win_wait.h"

#include <mutex>

#include "platform/thread/ui_thread.h"
#include "platform/thread/wait_hub.h"
#include "platform/win/winerror.h"

namespace {

// Lock held: takes the object when it is signalled.
bool TryAcquireLocked(qzplat::KernelObject& object) {
  if (!object.IsSignalledLocked()) return false;
  object.AcquiredLocked();
  return true;
}

}  // namespace

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds) {
  auto object = qzplat::FindHandle(handle);
  if (!object) {
    SetLastError(ERROR_INVALID_HANDLE);
    return WAIT_FAILED;
  }
  const auto deadline = qzplat::Deadline::After(milliseconds);
  qzplat::WaitHub& hub = qzplat::WaitHub::Instance();
  std::unique_lock<std::mutex> lock(hub.Mutex());
  const bool got = hub.WaitLocked(lock, [&] { return TryAcquireLocked(*object); }, deadline);
  return got ? WAIT_OBJECT_0 : WAIT_TIMEOUT;
}

namespace qzplat {

DWORD WaitForSingleObjectPumping(HANDLE handle, DWORD milliseconds) {
  UiThread& ui = UiThread::Instance();
  if (!ui.IsCurrent()) return ::WaitForSingleObject(handle, milliseconds);
  auto object = FindHandle(handle);
  if (!object) {
    SetLastError(ERROR_INVALID_HANDLE);
    return WAIT_FAILED;
  }
  WaitHub& hub = WaitHub::Instance();
  const bool got = ui.PumpUntil(
      [&] {
        // Locked for one check only: the mutex is not recursive, so work run by the pump could not
        // lock it if it were held across the wait.
        std::lock_guard<std::mutex> lock(hub.Mutex());
        return TryAcquireLocked(*object);
      },
      milliseconds);
  return got ? WAIT_OBJECT_0 : WAIT_TIMEOUT;
}

}  // namespace qzplat
