// Kernel handles: every waitable object (events, threads) sits behind a
// HANDLE drawn from one table. Handle values are never reused, so a closed
// or made-up handle fails cleanly instead of reaching another object.
#pragma once
#include <memory>

#include "platform/win/windef.h"

struct SECURITY_ATTRIBUTES {
  DWORD nLength = 0;
  LPVOID lpSecurityDescriptor = nullptr;
  BOOL bInheritHandle = FALSE;
};
using LPSECURITY_ATTRIBUTES = SECURITY_ATTRIBUTES*;
using LPDWORD = DWORD*;

constexpr DWORD INFINITE = 0xFFFFFFFF;

// FALSE for a handle that is not open.
BOOL CloseHandle(HANDLE handle);

namespace qzplat {

// What a handle refers to. State that a wait looks at changes only under
// the wait hub's lock, followed by WaitHub::ChangedLocked.
class KernelObject {
 public:
  virtual ~KernelObject() = default;
  // Lock held: true when a wait on the object would be satisfied now.
  virtual bool IsSignalledLocked() const = 0;
  // Lock held: a wait has been satisfied (an auto-reset event resets here).
  virtual void AcquiredLocked() {}
};

// Opens a new handle on the object.
HANDLE OpenHandle(std::shared_ptr<KernelObject> object);
// The object behind an open handle, or null. The pointer keeps the object
// alive for the caller even if the handle is closed meanwhile.
std::shared_ptr<KernelObject> FindHandle(HANDLE handle);

template <class T>
std::shared_ptr<T> FindHandleOf(HANDLE handle) {
  return std::dynamic_pointer_cast<T>(FindHandle(handle));
}

}  // namespace qzplat
