#include "platform/afx_module/acui_init.h"

namespace {
int g_calls = 0;
}  // namespace

void InitAcUiDLL() { ++g_calls; }

namespace qzplat {
int AcUiInitCalls() { return g_calls; }
}  // namespace qzplat
