// Waiting on kernel handles. Time-outs are measured on the replaceable clock.
#pragma once
#include "platform/thread/win_handle.h"

constexpr DWORD WAIT_OBJECT_0 = 0x00000000;
constexpr DWORD WAIT_TIMEOUT = 0x00000102;
constexpr DWORD WAIT_FAILED = 0xFFFFFFFF;

// WAIT_OBJECT_0 once the object is signalled, WAIT_TIMEOUT when the time
// runs out first, WAIT_FAILED for a handle that is not open. As on the
// target it does not pump: the user-interface thread waiting here for a
// worker that sends to it waits for ever. Use WaitForSingleObjectPumping there.
DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds);

namespace qzplat {

// The wait for the user-interface thread: runs queued user-interface work
// while it waits, so a worker's Invoke completes and the worker can end.
// Exceptions of posted work pass out of it. On any other thread it is
// WaitForSingleObject.
DWORD WaitForSingleObjectPumping(HANDLE handle, DWORD milliseconds);

}  // namespace qzplat
