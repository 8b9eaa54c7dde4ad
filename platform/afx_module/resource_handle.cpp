#include "platform/afx_module/resource_handle.h"

namespace {
HINSTANCE g_resource = nullptr;
}  // namespace

HINSTANCE AfxGetResourceHandle() { return g_resource; }
void AfxSetResourceHandle(HINSTANCE resource) { g_resource = resource; }
