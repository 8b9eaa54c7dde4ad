/*
 * Loads real module files from the build's bin directory through the host's dynamic linker and
 * checks what each step leaves behind: registered commands, the list of loaded modules, lock
 * state, exported symbols and console text. The linker and the command registry are shared by the
 * whole process, so the fixture unloads everything after each test. Tests that need a module file
 * skip when it has not been built. The last test feeds the linker modules that fail while loading,
 * and checks that each failure leaves a note and nothing else.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/acad/rx/dynamic_linker.h"
#include "platform/afx_module/module_registry.h"
#include "platform_test_support.h"

namespace {

using qztest::ConsoleTest;

// Built on first use and kept for the whole run, so the returned reference and its c_str() stay
// valid.
const std::wstring& ModulePath() {
  static const std::wstring path = (std::filesystem::path(QZ_BINARY_DIR) / "bin" / "qzeditother.arx").wstring();
  return path;
}

class DynamicLinkerTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    // A skip here keeps the test body from running, but TearDown still follows.
    if (!std::filesystem::exists(ModulePath())) GTEST_SKIP() << "the module is not built";
  }
  void TearDown() override {
    // Takes away whatever a test left loaded, even locked modules, before the console goes down.
    acrxDynamicLinker->unloadAll();
    ConsoleTest::TearDown();
  }
};

TEST_F(DynamicLinkerTest, TheLinkerIsTheRegistryEntry) {
  EXPECT_EQ(acrxDynamicLinker, AcRxDynamicLinker::cast(acrxSysRegistry()->at(L"DynamicLinker")));
}

TEST_F(DynamicLinkerTest, LoadRunsTheModulesEntryAndUnloadTakesItAway) {
  ASSERT_TRUE(acrxDynamicLinker->loadModule(ModulePath().c_str(), true));
  // The whole transcript is compared, so loading may print nothing else. The note appears because
  // the second argument is true; tests that pass false get no such text.
  EXPECT_EQ(Transcript(), L"\nqzeditother.arx 已加载。");
  EXPECT_EQ(acedRegCmds->commandCount(), 13);
  // The module unlocked itself and said it is MDI-aware.
  EXPECT_FALSE(acrxDynamicLinker->isApplicationLocked(L"qzeditother.arx"));
  EXPECT_TRUE(acrxDynamicLinker->isAppMDIAware(L"qzeditother.arx"));
  // Loading a module that is already there succeeds without adding a second entry.
  EXPECT_TRUE(acrxDynamicLinker->loadModule(ModulePath().c_str(), false));  // already there
  EXPECT_EQ(acrxDynamicLinker->loadedModules().size(), 1u);

  // Loaded by full path, unloaded by file name: both name the same module.
  ASSERT_TRUE(acrxDynamicLinker->unloadModule(L"qzeditother.arx", false));
  EXPECT_EQ(acedRegCmds->commandCount(), 0);
  EXPECT_TRUE(acrxDynamicLinker->loadedModules().empty());
}

TEST_F(DynamicLinkerTest, AModuleCanBeLoadedAgainAfterUnload) {
  ASSERT_TRUE(acrxDynamicLinker->loadModule(ModulePath().c_str(), false));
  ASSERT_TRUE(acrxDynamicLinker->unloadModule(ModulePath().c_str(), false));
  ASSERT_TRUE(acrxDynamicLinker->loadModule(ModulePath().c_str(), false));
  // Still 13, not 26: the first unload removed its commands, and the second load registered them
  // anew.
  EXPECT_EQ(acedRegCmds->commandCount(), 13);
}

TEST_F(DynamicLinkerTest, ALockedModuleRefusesToUnloadButGoesAtExit) {
  ASSERT_TRUE(acrxDynamicLinker->loadModule(ModulePath().c_str(), false));
  HINSTANCE module = acrxDynamicLinker->moduleHandle(L"qzeditother.arx");
  ASSERT_NE(module, nullptr);
  // Locking goes by module handle, while unloading goes by name.
  ASSERT_TRUE(acrxDynamicLinker->lockApplication(module));
  EXPECT_FALSE(acrxDynamicLinker->unloadModule(L"qzeditother.arx", false));
  EXPECT_EQ(Transcript(), L"\n应用程序 qzeditother.arx 已锁定，不能卸载。");
  EXPECT_EQ(acedRegCmds->commandCount(), 13);
  // unloadAll passes over the lock that unloadModule respects, so a locked module cannot outlive
  // the host's shutdown.
  acrxDynamicLinker->unloadAll();
  EXPECT_EQ(acedRegCmds->commandCount(), 0);
  EXPECT_FALSE(qzplat::IsRegisteredModule(module));
}

TEST_F(DynamicLinkerTest, ALoadedModulesExportsAreFoundByName) {
  // Looking up a symbol does not load the module; the answer is null until loadModule has run, and
  // again after the unload.
  EXPECT_EQ(acrxDynamicLinker->getSymbolAddress(L"qzeditother.arx", L"qzShowAddQdDialog"), nullptr);  // not loaded
  ASSERT_TRUE(acrxDynamicLinker->loadModule(ModulePath().c_str(), false));
  EXPECT_NE(acrxDynamicLinker->getSymbolAddress(L"qzeditother.arx", L"qzShowAddQdDialog"), nullptr);
  EXPECT_NE(acrxDynamicLinker->getSymbolAddress(ModulePath().c_str(), L"acrxEntryPoint"), nullptr);
  EXPECT_EQ(acrxDynamicLinker->getSymbolAddress(L"qzeditother.arx", L"noSuchExport"), nullptr);
  EXPECT_EQ(acrxDynamicLinker->getSymbolAddress(L"qzeditother.arx", L""), nullptr);
  ASSERT_TRUE(acrxDynamicLinker->unloadModule(L"qzeditother.arx", false));
  EXPECT_EQ(acrxDynamicLinker->getSymbolAddress(L"qzeditother.arx", L"qzShowAddQdDialog"), nullptr);
}

TEST_F(DynamicLinkerTest, UnknownModulesAndIdsAreRefused) {
  // A handle the linker never gave out is refused, and the transcript below shows that this prints
  // nothing.
  EXPECT_FALSE(acrxDynamicLinker->unlockApplication(reinterpret_cast<void*>(1)));
  EXPECT_FALSE(acrxDynamicLinker->unloadModule(L"nothere.arx", false));
  EXPECT_EQ(Transcript(), L"\n未加载应用程序 nothere.arx。");
}

TEST_F(DynamicLinkerTest, AFileThatIsNoModuleIsRefusedWithANote) {
  EXPECT_FALSE(acrxDynamicLinker->loadModule(L"/nonexistent/none.arx", false));
  // Only the beginning is compared, because the reason after the colon comes from the system and
  // its wording varies.
  EXPECT_EQ(Transcript().rfind(L"\n无法加载 none.arx: ", 0), 0u);
  EXPECT_TRUE(acrxDynamicLinker->loadedModules().empty());
}

}  // namespace

namespace {

struct FaultyCase {
  const char* file;
  const wchar_t* note;
};

// Runs without the fixture, so it resets the console itself before each case and once at the end.
TEST(FaultyModuleTest, AModuleThatMisbehavesIsRefusedAndLeavesNothingBehind) {
  const FaultyCase cases[] = {
      {"qzfaulty_version.arx", L"\n无法加载 qzfaulty_version.arx: 模块的接口版本与本程序不符。"},
      {"qzfaulty_throws.arx", L"\nqzfaulty_throws.arx: entry failed\n无法加载 qzfaulty_throws.arx: 模块拒绝了加载。"},
      {"qzfaulty_refuses.arx", L"\n无法加载 qzfaulty_refuses.arx: 模块拒绝了加载。"},
  };
  for (const FaultyCase& c : cases) {
    const std::filesystem::path path = std::filesystem::path(QZ_BINARY_DIR) / "bin" / c.file;
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "the faulty modules are not built";
    qzplat::HostConsole::Instance().Reset();
    EXPECT_FALSE(acrxDynamicLinker->loadModule(path.wstring().c_str(), false)) << c.file;
    // The note appears although the load was asked to be quiet. For the module that throws, the
    // exception's text comes first and the refusal after it.
    EXPECT_EQ(qzplat::HostConsole::Instance().Transcript(), c.note);
    EXPECT_TRUE(acrxDynamicLinker->loadedModules().empty()) << c.file;
    // The module must be gone from the registry as well as from the linker's list, so its handle
    // leads to no path.
    EXPECT_FALSE(qzplat::ModulePath(acrxDynamicLinker->moduleHandle(path.wstring().c_str())).has_value());
  }
  qzplat::HostConsole::Instance().Reset();
}

}  // namespace
