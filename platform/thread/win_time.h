// The kernel's time functions, read from the replaceable clock.
#pragma once
#include "platform/win/windef.h"

// Suspends the calling thread; Sleep(0) gives up the rest of its time slice.
void Sleep(DWORD milliseconds);
// Milliseconds of the clock, wrapping after about 49.7 days as on the target.
DWORD GetTickCount();
ULONGLONG GetTickCount64();
