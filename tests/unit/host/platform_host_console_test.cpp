#include <gtest/gtest.h>

#include "platform/acad/ed/acut_printf.h"
#include "platform_test_support.h"

namespace {

using qztest::ConsoleTest;
using HostConsoleTest = ConsoleTest;

TEST_F(HostConsoleTest, AScriptAnswerIsEchoedAndTheNextNoteStartsANewLine) {
  Type({L"BJQTXM"});
  auto& console = qzplat::HostConsole::Instance();
  EXPECT_EQ(console.Prompt(L"\n命令: "), std::optional<std::wstring>(L"BJQTXM"));
  acutPrintf(L"\n%s 层 %d", L"首层", 2);
  console.EndLine();
  EXPECT_EQ(Transcript(), L"\n命令: BJQTXM\n首层 层 2\n");
}

TEST_F(HostConsoleTest, ATerminalAnswerEndedItsLineSoOneNewlineIsNotRepeated) {
  Type({L"BJQTXM"}, false);
  std::wstring shown;
  auto& console = qzplat::HostConsole::Instance();
  console.SetSink([&](const std::wstring& s) { shown += s; });
  console.Prompt(L"\n命令: ");
  acutPrintf(L"\nnote\n");
  EXPECT_EQ(shown, L"\n命令: note\n");  // what the terminal gets after the typed line
  EXPECT_EQ(Transcript(), L"\n命令: BJQTXM\nnote\n");
}

TEST_F(HostConsoleTest, AnswersFedAheadComeFirstAndCanBeDropped) {
  Type({L"typed"});
  auto& console = qzplat::HostConsole::Instance();
  console.FeedAhead({L"a", L"b"});
  EXPECT_EQ(console.Prompt(L"?"), std::optional<std::wstring>(L"a"));
  EXPECT_EQ(console.DropFedAhead(), 1u);
  EXPECT_EQ(console.Prompt(L"?"), std::optional<std::wstring>(L"typed"));
  EXPECT_EQ(console.Prompt(L"?"), std::nullopt);
}

TEST_F(HostConsoleTest, PrintfTakesWideStringsAndSurvivesMissingArguments) {
  acutPrintf(L"%s=%d%%", L"数量", 3);
  acutPrintf(L" %s|%d", L"only");
  EXPECT_EQ(Transcript(), L"数量=3% only|0");
}

}  // namespace
