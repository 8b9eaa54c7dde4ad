#include "common/DocResourceScope.h"

#include "common/ModuleGlobals.h"
#include "platform/acad/docman/doc_manager.h"

CDocResourceScope::CDocResourceScope() : armed_(true) { acDocManager->pushResourceHandle(g_hModuleInstance); }

CDocResourceScope::~CDocResourceScope() { PopNow(); }

void CDocResourceScope::PopNow() {
  if (!armed_) return;
  armed_ = false;
  acDocManager->popResourceHandle();
}
