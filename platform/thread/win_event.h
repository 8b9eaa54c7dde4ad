// Event objects of the kernel, within this process.
#pragma once
#include "platform/thread/win_handle.h"

// A new event: manual-reset events stay signalled until ResetEvent;
// auto-reset ones release one wait and reset themselves. Security and name
// are not used: events here are never shared with another process.
HANDLE CreateEventW(LPSECURITY_ATTRIBUTES attributes, BOOL manualReset, BOOL initialState,
                    LPCWSTR name);
inline HANDLE CreateEvent(LPSECURITY_ATTRIBUTES attributes, BOOL manualReset, BOOL initialState,
                          LPCWSTR name) {
  return CreateEventW(attributes, manualReset, initialState, name);
}
// FALSE for a handle that is not an open event.
BOOL SetEvent(HANDLE event);
BOOL ResetEvent(HANDLE event);
