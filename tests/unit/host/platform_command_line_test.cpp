#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/acad/ed/acut_printf.h"
#include "platform/acad/ed/editor_input.h"
#include "platform/acad/rx/structured_exception.h"
#include "platform_test_support.h"

namespace {

using qzplat::CommandLine;

std::vector<std::wstring>& Log() {
  static std::vector<std::wstring> log;
  return log;
}

// FIRST sends SECOND and THIRD and notes the queue while it still runs;
// SECOND sends FOURTH, which must come after THIRD.
void First() {
  Log().push_back(L"first");
  CommandLine::Instance().Send(L"SECOND", true);
  CommandLine::Instance().Send(L"THIRD", false);
  Log().push_back(L"queued " + std::to_wstring(CommandLine::Instance().QueuedCount()));
}
void Second() {
  Log().push_back(L"second");
  CommandLine::Instance().Send(L"FOURTH", true);
}
void Third() { Log().push_back(L"third"); }
void Fourth() { Log().push_back(L"fourth"); }
void Faulty() { throw qzplat::HostFault(EXCEPTION_ACCESS_VIOLATION); }
void Throwing() { throw std::runtime_error("boom"); }
void AsksTwice() {
  ACHAR a[kAcedTextBufferSize], b[kAcedTextBufferSize];
  acedGetString(0, L"\nA: ", a);
  acedGetString(0, L"\nB: ", b);
  Log().push_back(std::wstring(a) + L"|" + b);
}
void ShowsName() {
  resbuf rb{};
  acedGetVar(L"CMDNAMES", &rb);
  Log().push_back(rb.resval.rstring);
  acutDelString(rb.resval.rstring);
}

class CommandLineTest : public qztest::ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    Log().clear();
    const std::pair<const wchar_t*, AcRxFunctionPtr> commands[] = {
        {L"FIRST", &First},   {L"SECOND", &Second},     {L"THIRD", &Third},
        {L"FOURTH", &Fourth}, {L"FAULTY", &Faulty},     {L"THROWING", &Throwing},
        {L"ASKS", &AsksTwice}, {L"SHOWNAME", &ShowsName}};
    for (const auto& [name, fn] : commands) acedRegCmds->addCommand(L"TESTA", name, name, 0, fn);
  }
};

TEST_F(CommandLineTest, SentCommandsRunAfterTheCurrentOneInTheOrderSent) {
  CommandLine::Instance().Execute(L"FIRST");
  EXPECT_EQ(Log(), (std::vector<std::wstring>{L"first", L"queued 2", L"second", L"third", L"fourth"}));
  EXPECT_EQ(CommandLine::Instance().QueuedCount(), 0u);
  // Echoed texts show as typed; THIRD was sent without echo.
  EXPECT_EQ(Transcript(), L"\n命令: SECOND\n命令: FOURTH");
}

TEST_F(CommandLineTest, TextSentBetweenCommandsWaitsForRunQueued) {
  CommandLine::Instance().Send(L"THIRD", true);
  EXPECT_TRUE(Log().empty());
  CommandLine::Instance().RunQueued();
  EXPECT_EQ(Log(), (std::vector<std::wstring>{L"third"}));
}

TEST_F(CommandLineTest, AnUnknownNameIsReportedAndTheQueueGoesOn) {
  CommandLine::Instance().Send(L"plan c", true);
  CommandLine::Instance().Send(L"THIRD", false);
  CommandLine::Instance().RunQueued();
  EXPECT_EQ(Transcript(), L"\n命令: plan c\n未知命令\u201CPLAN\u201D。");
  EXPECT_EQ(Log(), (std::vector<std::wstring>{L"third"}));
}

TEST_F(CommandLineTest, NamesMatchRegardlessOfCaseAndPrefix) {
  CommandLine::Instance().Execute(L"third");
  CommandLine::Instance().Execute(L"_Third");
  EXPECT_EQ(Log(), (std::vector<std::wstring>{L"third", L"third"}));
}

TEST_F(CommandLineTest, AnExceptionLeavingABodyIsReportedAndTheHostGoesOn) {
  for (const wchar_t* name : {L"FAULTY", L"THROWING"}) {
    qzplat::HostConsole::Instance().ClearTranscript();
    CommandLine::Instance().Send(L"THIRD", false);
    CommandLine::Instance().Execute(name);
    EXPECT_NE(Transcript().find(L"因未处理的异常而中止"), std::wstring::npos) << name;
    EXPECT_FALSE(CommandLine::Instance().IsCommandActive());
  }
  EXPECT_EQ(Log(), (std::vector<std::wstring>{L"third", L"third"}));
  EXPECT_NE(Transcript().find(L"boom"), std::wstring::npos);
}

TEST_F(CommandLineTest, WordsAfterTheNameAnswerPromptsAndLeftoversAreDropped) {
  Type({L"typed"});
  CommandLine::Instance().Execute(L"ASKS one");
  CommandLine::Instance().Execute(L"ASKS x y z");
  EXPECT_EQ(Log(), (std::vector<std::wstring>{L"one|typed", L"x|y"}));
  EXPECT_FALSE(qzplat::HostConsole::Instance().HasFedAhead());
}

TEST_F(CommandLineTest, BuiltInsComeFirstAndGetTheirWordsAsArguments) {
  std::vector<std::wstring> got;
  CommandLine::Instance().AddBuiltIn(L"THIRD", [&](const std::vector<std::wstring>& args) { got = args; });
  CommandLine::Instance().Execute(L"third a b");
  EXPECT_EQ(got, (std::vector<std::wstring>{L"a", L"b"}));
  EXPECT_TRUE(Log().empty());
}

TEST_F(CommandLineTest, CmdnamesNamesTheRunningCommand) {
  CommandLine::Instance().Execute(L"shownAME");
  EXPECT_EQ(Log(), (std::vector<std::wstring>{L"SHOWNAME"}));
  resbuf rb{};
  ASSERT_EQ(acedGetVar(L"CMDNAMES", &rb), RTNORM);
  EXPECT_STREQ(rb.resval.rstring, L"");
  acutDelString(rb.resval.rstring);
}

}  // namespace
