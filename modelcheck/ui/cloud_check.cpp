#include "modelcheck/ui/cloud_check.h"

#include "common/NotAvailable.h"

namespace {
CCloudCheck* g_cloudCheck = nullptr;
}  // namespace

CCloudCheck* CCloudCheck::Instance() {
  if (!g_cloudCheck) g_cloudCheck = new CCloudCheck;
  return g_cloudCheck;
}

// Until the model check lands, it says so and ends as not confirmed.
int CCloudCheck::Run() {
  PrintCommandNotAvailable(L"TOOL_CLOUDCHECK");
  return 0;
}

void DestroyCloudCheck() {
  delete g_cloudCheck;
  g_cloudCheck = nullptr;
}
