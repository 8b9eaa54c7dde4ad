#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform_test_support.h"

namespace {

void Noop() {}

std::vector<std::wstring> Names() {
  std::vector<std::wstring> names;
  for (const AcEdCommand* c : acedRegCmds->commandsInOrder()) names.push_back(c->globalName());
  return names;
}

using qztest::ConsoleTest;
using CommandStackTest = ConsoleTest;

TEST_F(CommandStackTest, TheRegistryEntryIsTheOneCommandStack) {
  ASSERT_NE(acedRegCmds, nullptr);
  EXPECT_EQ(acedRegCmds, AcEdCommandStack::cast(acrxSysRegistry()->at(L"ACAD_REGISTERED_COMMANDS")));
}

struct AddCase {
  const wchar_t* group;
  const wchar_t* global;
  const wchar_t* local;
  bool withFunction;
  Acad::ErrorStatus expected;
};

TEST_F(CommandStackTest, AddRefusesBadAndDuplicateNames) {
  ASSERT_EQ(acedRegCmds->addCommand(L"TESTA", L"ONE", L"EINS", 0, &Noop), Acad::eOk);
  const AddCase cases[] = {
      {L"TESTA", L"one", L"X1", true, Acad::eDuplicateKey},   // global name, other case
      {L"TESTA", L"X2", L"eins", true, Acad::eDuplicateKey},  // local name taken
      {L"TESTB", L"ONE", L"ONE", true, Acad::eOk},            // another group may hold it
      {L"", L"X3", L"X3", true, Acad::eInvalidInput},
      {L"TESTA", L"", L"X4", true, Acad::eInvalidInput},
      {L"TESTA", L"TWO WORDS", L"X5", true, Acad::eInvalidInput},
      {L"TESTA", L"X6", L"X6", false, Acad::eInvalidInput},
  };
  for (const AddCase& c : cases) {
    AcEdCommand* made = reinterpret_cast<AcEdCommand*>(1);
    EXPECT_EQ(acedRegCmds->addCommand(c.group, c.global, c.local, 0, c.withFunction ? &Noop : nullptr,
                                      nullptr, -1, nullptr, &made),
              c.expected)
        << c.global;
    EXPECT_EQ(made != nullptr, c.expected == Acad::eOk) << c.global;
  }
}

TEST_F(CommandStackTest, LookupIgnoresCaseAndPrefersTheLaterGroup) {
  AcEdCommand* first = nullptr;
  AcEdCommand* second = nullptr;
  acedRegCmds->addCommand(L"TESTA", L"SAME", L"SAME", 1, &Noop, nullptr, -1, nullptr, &first);
  acedRegCmds->addCommand(L"TESTB", L"SAME", L"SAME", 2, &Noop, nullptr, -1, nullptr, &second);
  EXPECT_EQ(acedRegCmds->lookupGlobalCmd(L"same"), second);
  acedRegCmds->popGroupToTop(L"TESTA");
  EXPECT_EQ(acedRegCmds->lookupGlobalCmd(L"SaMe"), first);
  acedRegCmds->removeGroup(L"TESTA");
  EXPECT_EQ(acedRegCmds->lookupGlobalCmd(L"SAME"), second);
  EXPECT_EQ(acedRegCmds->lookupGlobalCmd(L"OTHER"), nullptr);
}

TEST_F(CommandStackTest, IterationFollowsRegistrationAcrossGroups) {
  acedRegCmds->addCommand(L"TESTA", L"A1", L"A1", 0, &Noop);
  acedRegCmds->addCommand(L"TESTB", L"B1", L"B1", 0, &Noop);
  acedRegCmds->addCommand(L"TESTA", L"A2", L"A2", 0, &Noop);
  EXPECT_EQ(Names(), (std::vector<std::wstring>{L"A1", L"B1", L"A2"}));
  AcEdCommandIterator* it = acedRegCmds->iterator();
  std::vector<std::wstring> groups;
  for (; !it->done(); it->next()) groups.push_back(it->commandGroup());
  delete it;
  EXPECT_EQ(groups, (std::vector<std::wstring>{L"TESTA", L"TESTB", L"TESTA"}));
}

TEST_F(CommandStackTest, RemovingAGroupLeavesNoneOfItsCommands) {
  acedRegCmds->addCommand(L"TESTA", L"A1", L"A1", 0, &Noop);
  acedRegCmds->addCommand(L"TESTB", L"B1", L"B1", 0, &Noop);
  EXPECT_EQ(acedRegCmds->removeGroup(L"testa"), Acad::eOk);
  EXPECT_EQ(acedRegCmds->removeGroup(L"TESTA"), Acad::eKeyNotFound);
  EXPECT_EQ(Names(), (std::vector<std::wstring>{L"B1"}));
  EXPECT_EQ(acedRegCmds->removeCmd(L"TESTB", L"B1"), Acad::eOk);
  EXPECT_EQ(acedRegCmds->commandCount(), 0);
}

}  // namespace
