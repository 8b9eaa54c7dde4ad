#include "suite/qzquantui/osnap/CHideQZOsnap.h"

#include "platform/acad/ed/system_variables.h"

namespace {
// The bit of OSMODE that suspends the running snaps without losing them.
constexpr short kSnapsSuspended = 0x4000;
}  // namespace

CHideQZOsnap::CHideQZOsnap() {
  resbuf rb{};
  if (acedGetVar(L"OSMODE", &rb) != RTNORM || rb.restype != RTSHORT) return;
  saved_ = true;
  osmode_ = rb.resval.rint;
  rb.resval.rint = static_cast<short>(osmode_ | kSnapsSuspended);
  acedSetVar(L"OSMODE", &rb);
}

CHideQZOsnap::~CHideQZOsnap() {
  if (!saved_) return;
  resbuf rb{};
  rb.restype = RTSHORT;
  rb.resval.rint = osmode_;
  acedSetVar(L"OSMODE", &rb);
}
