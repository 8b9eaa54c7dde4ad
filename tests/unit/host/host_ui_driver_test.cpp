#include <gtest/gtest.h>

#include <optional>

#include "host/command_prompt.h"
#include "host/host_ui_driver.h"
#include "host/line_input.h"
#include "host/message_box_prompt.h"
#include "platform/ui/message_box_answers.h"
#include "platform/text/encoding.h"
#include "platform/win/winuser.h"
#include "platform_test_support.h"

namespace {

using qzhost::HostUiDriver;
using qzplat::AnswerForm;
using qzplat::MessageBoxReply;
using qztest::ConsoleTest;
using HostUiDriverTest = ConsoleTest;
using Kind = MessageBoxReply::Kind;

// What the unanswered handler saw; it throws so that MessageBox does not return.
struct Unanswered {
  std::wstring text;
  UINT flags;
};
HostUiDriver::Unanswered Thrower() {
  return [](const std::wstring& text, UINT flags) { throw Unanswered{text, flags}; };
}

struct MatchCase {
  const char* what;
  UINT flags;
  std::optional<std::wstring> line;  // nothing: the end of the input
  AnswerForm form;
  Kind kind;
  int answer;
};

TEST(MessageBoxAnswerMatching, OnlyAWholeButtonNameOfThisBoxAnswersIt) {
  const AnswerForm S = AnswerForm::Script, T = AnswerForm::Typed;
  const MatchCase cases[] = {
      {"exact", MB_YESNO, L"msgbox yes", S, Kind::Answer, IDYES},
      {"case", MB_YESNO, L"MsgBox NO", S, Kind::Answer, IDNO},
      {"blanks", MB_YESNOCANCEL, L"  msgbox\t  cancel  ", S, Kind::Answer, IDCANCEL},
      {"a prefix of the word", MB_YESNO, L"msgbox ye", S, Kind::Refused, 0},
      {"one letter", MB_YESNO, L"msgbox y", S, Kind::Refused, 0},
      {"a misspelt word", MB_YESNOCANCEL, L"msgbox cancle", S, Kind::Refused, 0},
      {"another box's answer", MB_OK, L"msgbox yes", S, Kind::Refused, 0},
      {"cancel to a yes/no box", MB_YESNO, L"msgbox cancel", S, Kind::Refused, 0},
      {"a button number", MB_OK, L"msgbox 1", S, Kind::Refused, 0},
      {"two words", MB_YESNO, L"msgbox yes no", S, Kind::Refused, 0},
      {"the prefix alone", MB_YESNO, L"msgbox", S, Kind::Refused, 0},
      {"a script's bare word", MB_YESNO, L"yes", S, Kind::Refused, 0},
      {"a command", MB_OK, L"HOSTCOMMANDS", S, Kind::Refused, 0},
      {"a dialog action", MB_OK, L"ok", S, Kind::Refused, 0},
      {"a script's empty line", MB_OK, L"", S, Kind::Refused, 0},
      {"end of a script", MB_YESNO, std::nullopt, S, Kind::EndOfInput, 0},
      {"typed word", MB_YESNO, L"No", T, Kind::Answer, IDNO},
      {"typed with the prefix", MB_OKCANCEL, L"msgbox cancel", T, Kind::Answer, IDCANCEL},
      {"typed prefix of the word", MB_OKCANCEL, L"canc", T, Kind::Refused, 0},
      {"typed Enter takes the default shown", MB_YESNOCANCEL | MB_DEFBUTTON3, L"  ", T, Kind::Answer, IDCANCEL},
      {"end of typing", MB_OK, std::nullopt, T, Kind::EndOfInput, 0},
  };
  for (const MatchCase& c : cases) {
    const MessageBoxReply reply = qzplat::MatchMessageBoxLine(c.flags, c.line ? &*c.line : nullptr, c.form);
    EXPECT_EQ(reply.kind, c.kind) << c.what;
    EXPECT_EQ(reply.answer, c.answer) << c.what;
  }
}

TEST(MessageBoxAnswerMatching, TheOfferedAnswersAndTheDefaultFollowTheStyle) {
  EXPECT_EQ(qzplat::OfferedAnswers(MB_YESNOCANCEL, AnswerForm::Script), L"msgbox yes / msgbox no / msgbox cancel");
  EXPECT_EQ(qzplat::OfferedAnswers(0x2, AnswerForm::Typed), L"abort/retry/ignore");
  EXPECT_EQ(qzplat::DefaultButtonOf(MB_OKCANCEL | MB_DEFBUTTON2), IDCANCEL);
  EXPECT_EQ(qzplat::DefaultButtonOf(MB_YESNO | 0x200), IDYES);  // no third button: the first
  EXPECT_FALSE(qzplat::IsQuestion(MB_OK | MB_ICONWARNING));
  EXPECT_TRUE(qzplat::IsQuestion(0x5));
}

TEST_F(HostUiDriverTest, AnAnswerLineAnswersTheBoxAndTheTranscriptShowsAll) {
  qztest::LinesInput* input = Type({L"msgbox no", L"NEXT"});
  HostUiDriver driver(nullptr, Thrower());
  EXPECT_EQ(driver.MessageBox(L"是否保存修改过的数据", L"", MB_YESNO), IDNO);
  EXPECT_EQ(Transcript(),
            L"\n[msgbox] caption=\"\" flags=0x4"
            L"\n[msgbox] 是否保存修改过的数据"
            L"\n[msgbox] answer=no");
  EXPECT_EQ(input->Left(), 1u);  // the answer line was taken, the next one stays
}

TEST_F(HostUiDriverTest, ALineThatIsNoAnswerIsRefusedAndTheBoxWaitsForTheNext) {
  // Neither the misspelt answer nor the command after it is taken or left to run.
  qztest::LinesInput* input = Type({L"msgbox yse", L"@3999 click 371", L"msgbox no", L"NEXT"});
  HostUiDriver driver(nullptr, Thrower());
  EXPECT_EQ(driver.MessageBox(L"是否保存修改过的数据", L"", MB_YESNOCANCEL), IDNO);
  EXPECT_EQ(Transcript(),
            L"\n[msgbox] caption=\"\" flags=0x3"
            L"\n[msgbox] 是否保存修改过的数据"
            L"\n[msgbox] \u201Cmsgbox yse\u201D 不是此消息框的回答，请回答: msgbox yes / msgbox no / msgbox cancel"
            L"\n[msgbox] \u201C@3999 click 371\u201D 不是此消息框的回答，请回答: msgbox yes / msgbox no / msgbox cancel"
            L"\n[msgbox] answer=no");
  EXPECT_EQ(input->Left(), 1u);
}

TEST_F(HostUiDriverTest, TheEndOfTheInputLeavesAQuestionUnanswered) {
  const UINT styles[] = {MB_YESNO, MB_YESNOCANCEL | MB_DEFBUTTON3, MB_OKCANCEL};
  for (UINT flags : styles) {
    Reset();
    Type({L"msgbox maybe"});
    HostUiDriver driver(nullptr, Thrower());
    try {
      driver.MessageBox(L"是否保存修改过的数据\n第二行", L"", flags);
      ADD_FAILURE() << "answered at the end of the input: " << flags;
    } catch (const Unanswered& u) {
      EXPECT_EQ(u.text, L"是否保存修改过的数据\n第二行");
      EXPECT_EQ(u.flags, flags);
    }
    EXPECT_EQ(Transcript().find(L"answer="), std::wstring::npos) << flags;
  }
  const std::wstring error = qzhost::UnansweredQuestionText(L"是否保存修改过的数据\n第二行", MB_YESNO);
  EXPECT_NE(error.find(L"\u201C是否保存修改过的数据\u201D"), std::wstring::npos) << qzplat::WideToUtf8(error);
  EXPECT_NE(error.find(L"msgbox yes / msgbox no"), std::wstring::npos);
}

TEST_F(HostUiDriverTest, TheEndOfTheInputTakesTheOnlyButtonOfANotice) {
  Type({});
  HostUiDriver driver(nullptr, Thrower());
  EXPECT_EQ(driver.MessageBox(L"删除出错!", L"", MB_OK | MB_ICONWARNING), IDOK);
  EXPECT_NE(Transcript().find(L"answer=ok"), std::wstring::npos);
}

TEST_F(HostUiDriverTest, AtATerminalTheWordIsTypedAndEnterTakesTheDefault) {
  qztest::LinesInput* input = Type({L"maybe", L"", L"NEXT"}, false);
  HostUiDriver driver(nullptr, Thrower());
  EXPECT_EQ(driver.MessageBox(L"t", L"c", MB_YESNOCANCEL | MB_DEFBUTTON2), IDNO);
  EXPECT_NE(Transcript().find(L"[msgbox] 回答 [yes/no/cancel] <no>: "), std::wstring::npos);
  EXPECT_NE(Transcript().find(L"\u201Cmaybe\u201D 不是此消息框的回答，请回答: yes/no/cancel"), std::wstring::npos);
  EXPECT_EQ(input->Left(), 1u);
}

TEST_F(HostUiDriverTest, AMultiLineTextKeepsOneTagPerLine) {
  Type({L"msgbox ok"});
  HostUiDriver driver(nullptr, Thrower());
  driver.MessageBox(L"第一行\n第二行", L"标题", MB_OK);
  EXPECT_EQ(Transcript(),
            L"\n[msgbox] caption=\"标题\" flags=0x0\n[msgbox] 第一行\n[msgbox] 第二行\n[msgbox] answer=ok");
}

TEST_F(HostUiDriverTest, AtTheCommandPromptACancelAndAStrayAnswerRunNothing) {
  bool ran = false;
  qzplat::CommandLine::Instance().AddBuiltIn(L"MSGBOX", [&](const std::vector<std::wstring>&) { ran = true; });
  Type({});
  HostUiDriver driver(nullptr, Thrower());
  qzhost::RunPromptLine(L" ^C ", driver);
  EXPECT_EQ(Transcript(), L"\n*取消*");
  qzhost::RunPromptLine(L"msgbox ok", driver);
  EXPECT_NE(Transcript().find(L"没有等待回答的消息框，\u201Cmsgbox ok\u201D未被采用。"), std::wstring::npos);
  EXPECT_FALSE(ran);
  EXPECT_EQ(Transcript().find(L"未知命令"), std::wstring::npos);
}

TEST(ScriptLinesTest, CommentsLineEndsAndTheByteOrderMarkGo) {
  const auto lines = qzhost::ScriptLines("\xEF\xBB\xBF#! project=project_quota\r\nHFXJC\r\n  # note\n\nmsgbox ok\n");
  EXPECT_EQ(lines, (std::deque<std::wstring>{L"HFXJC", L"", L"msgbox ok"}));
}

}  // namespace
