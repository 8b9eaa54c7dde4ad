#include "platform/afx_module/ole_init.h"

namespace {
bool g_fails = false;
int g_calls = 0;
}  // namespace

BOOL AfxOleInit() {
  ++g_calls;
  return g_fails ? FALSE : TRUE;
}

namespace qzplat {
void SetOleInitFails(bool fails) { g_fails = fails; }
int OleInitCalls() { return g_calls; }
}  // namespace qzplat
