#include "app/doc_resource_scope.h"

#include "app/module_globals.h"
#include "platform/acad/docman/doc_manager.h"

CDocResourceScope::CDocResourceScope() : armed_(true) { acDocManager->pushResourceHandle(g_hModuleInstance); }

CDocResourceScope::~CDocResourceScope() { PopNow(); }

void CDocResourceScope::PopNow() {
  if (!armed_) return;
  // Disarmed before the pop, so the destructor's own call after an early PopNow returns at once
  // and the host's stack is popped once per push.
  armed_ = false;
  acDocManager->popResourceHandle();
}
