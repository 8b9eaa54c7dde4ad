/*
 * Checks that a resource scope pushes the module's resource handle on construction and pops it
 * exactly once, whether by an early PopNow, at the end of the block or while an exception unwinds.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "common/DocResourceScope.h"
#include "common/ModuleGlobals.h"
#include "platform/acad/docman/doc_manager.h"
#include "platform/afx_module/module_registry.h"

namespace {

TEST(DocResourceScopeTest, OnePopFollowsEachPushOnEveryPath) {
  HINSTANCE saved = g_hModuleInstance;
  g_hModuleInstance = qzplat::RegisterModule(L"scope_test.arx");
  // Depth and error count are shared by the process, so the checks compare with these starting
  // values and don't assume zero.
  const int depth = acDocManager->qzResourceDepth();
  const int errors = acDocManager->qzResourcePopErrors();
  {
    CDocResourceScope scope;
    EXPECT_EQ(acDocManager->qzResourceDepth(), depth + 1);
    EXPECT_EQ(acDocManager->qzCurrentResourceHandle(), g_hModuleInstance);
    scope.PopNow();
    EXPECT_EQ(acDocManager->qzResourceDepth(), depth);
    scope.PopNow();  // disarmed: no second pop
  }
  EXPECT_EQ(acDocManager->qzResourceDepth(), depth);
  try {
    CDocResourceScope scope;
    throw std::runtime_error("a dialog failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(acDocManager->qzResourceDepth(), depth);
  // A surplus pop might leave the depth unchanged and show up here as an error instead, so both
  // numbers are compared.
  EXPECT_EQ(acDocManager->qzResourcePopErrors(), errors);
  qzplat::UnregisterModule(g_hModuleInstance);
  g_hModuleInstance = saved;
}

}  // namespace
