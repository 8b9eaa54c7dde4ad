/*
 * Forwards sleeping and tick reads to whichever clock is current at each call.
 */
#include "platform/thread/win_time.h"

#include "platform/thread/clock.h"

void Sleep(DWORD milliseconds) { qzplat::CurrentClock().Sleep(milliseconds); }

DWORD GetTickCount() { return static_cast<DWORD>(qzplat::CurrentClock().NowMs()); }

ULONGLONG GetTickCount64() { return qzplat::CurrentClock().NowMs(); }
