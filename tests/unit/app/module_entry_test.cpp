/*
 * Drives the module's entry point with load, unload and other messages and checks what each leaves
 * in the host: registered commands, the grid window class, the build stamp and the chain of linked
 * resources. Load attaches the module and sends the load message, and the fixture's teardown
 * unloads it again. Where a test sends the unload message itself, module_ stays set, so teardown
 * sends that message a second time and the entry point has to cope with it.
 */
#include <gtest/gtest.h>

#include "app/CommandTable.h"
#include "common/ModuleGlobals.h"
#include "app_test_support.h"
#include "platform/acad/ed/command_stack.h"
#include "platform/afx_module/acui_init.h"
#include "platform/afx_module/extension_module.h"
#include "platform/win/winuser.h"
#include "suite/qzarxcore/version/QzArxVersion.h"

namespace {

using qztest::ModuleTest;

// The defaulted comparison covers name, group and flags, so whole lists can be compared in one
// step.
struct Registered {
  std::wstring name, group;
  Adesk::Int32 flags;
  bool operator==(const Registered&) const = default;
};

// Lists the whole command stack, not just this module's part, so a command left by another test
// would show up here. It also checks on the way that global and local names agree and that no
// command carries a function code or resource handle.
std::vector<Registered> Registrations() {
  std::vector<Registered> all;
  for (const AcEdCommand* c : acedRegCmds->commandsInOrder()) {
    EXPECT_STREQ(c->globalName(), c->localName());
    EXPECT_EQ(c->functionCode(), -1);
    EXPECT_EQ(c->resourceHandle(), nullptr);
    all.push_back({c->globalName(), c->groupName(), c->commandFlags()});
  }
  return all;
}

bool GridClassRegistered(HINSTANCE module) {
  WNDCLASSW wc;
  return GetClassInfoW(module, L"CGridCtrl", &wc) != FALSE;
}

using ModuleEntryTest = ModuleTest;

TEST_F(ModuleEntryTest, LoadRegistersTheThirteenCommandsInOrder) {
  Load();
  // Order counts as well as content. QYGJJY stands alone in group QZ, and the last two belong to
  // QZEDITOTHER, so unloading has to clear three groups.
  const std::vector<Registered> expected = {
      {L"BJQTXM", L"QZQZ", 3},           {L"QYGJJY", L"QZ", 3},
      {L"HFXJC_F", L"QZQZ", 3},          {L"HFXJC", L"QZQZ", 3},
      {L"GCL_LBZS", L"QZQZ", 3},         {L"QIUCKCOPY", L"QZQZ", 0x200000},
      {L"QZDEWEIHU", L"QZQZ", 0x200000}, {L"QZQDWEIHU", L"QZQZ", 0x200000},
      {L"DOGJOP_BLOCKGJ", L"QZQZ", 0x200000}, {L"QzGjLxChange", L"QZQZ", 0x200000},
      {L"VIEW_REFERENCEGJ", L"QZQZ", 0x200000}, {L"DOCMD_PRIVATEATTRTZ", L"QZEDITOTHER", 3},
      {L"TOOL_CLOUDCHECK", L"QZEDITOTHER", 3},
  };
  EXPECT_EQ(Registrations(), expected);
  const auto build = QzFun::oth::GetArxVersion(L"qzeditother.arx");
  ASSERT_TRUE(build.has_value());
  EXPECT_EQ(build->date, L"Feb  9 2018");
  EXPECT_EQ(build->time, L"16:00:00");
  EXPECT_TRUE(GridClassRegistered(module_));
}

TEST_F(ModuleEntryTest, AFailingOleInitLeavesTheModuleInert) {
  qzplat::SetOleInitFails(true);
  Load();
  EXPECT_TRUE(Registrations().empty());
  EXPECT_FALSE(GridClassRegistered(module_));
  // The entry point still answers 0, and unload finds nothing to remove.
  EXPECT_EQ(qzapp::EntryPoint(AcRx::kUnloadAppMsg, module_), 0);
}

TEST_F(ModuleEntryTest, UnloadLeavesNoCommandOfTheModulesGroups) {
  Load();
  // A command of a foreign group shows that unloading removes the module's own groups and doesn't
  // empty the stack.
  acedRegCmds->addCommand(L"OTHERAPP", L"KEEPME", L"KEEPME", 0, [] {});
  EXPECT_EQ(qzapp::EntryPoint(AcRx::kUnloadAppMsg, module_), 0);
  const auto left = Registrations();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].name, L"KEEPME");
  acedRegCmds->removeGroup(L"OTHERAPP");
}

TEST_F(ModuleEntryTest, AttachLinksTheModulesResourcesAndDetachUnlinksThem) {
  // The count runs on for the whole process, so the test looks for an increase of one.
  const int uiInits = qzplat::AcUiInitCalls();
  Load();
  EXPECT_EQ(qzplat::AcUiInitCalls(), uiInits + 1);
  EXPECT_TRUE(g_extensionModule.bInitialized);
  EXPECT_EQ(g_hModuleResource, module_);
  const auto chain = qzplat::ResourceChain();
  // The module must be linked exactly once; a second link would be left behind after a single
  // detach.
  EXPECT_EQ(std::count(chain.begin(), chain.end(), module_), 1);
  Unload();
  EXPECT_FALSE(g_extensionModule.bInitialized);
  const auto after = qzplat::ResourceChain();
  EXPECT_TRUE(after.empty());
}

TEST_F(ModuleEntryTest, EveryMessageIsAnsweredWithZero) {
  Load();
  for (int message : {int(AcRx::kLoadDwgMsg), int(AcRx::kUnloadDwgMsg), int(AcRx::kSaveMsg), 99})
    EXPECT_EQ(qzapp::EntryPoint(message, module_), 0);
  EXPECT_EQ(Registrations().size(), 13u);
}

}  // namespace
