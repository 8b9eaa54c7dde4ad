#include <gtest/gtest.h>

#include "host/host_ui_driver.h"
#include "host/line_input.h"
#include "host/message_box_buttons.h"
#include "platform_test_support.h"

namespace {

using qzhost::HostUiDriver;
using qztest::ConsoleTest;
using HostUiDriverTest = ConsoleTest;

TEST_F(HostUiDriverTest, AnAnswerLineAnswersTheBoxAndTheTranscriptShowsAll) {
  qztest::LinesInput* input = Type({L"msgbox no", L"NEXT"});
  HostUiDriver driver(nullptr);
  EXPECT_EQ(driver.MessageBox(L"是否保存修改过的数据", L"", MB_YESNO), IDNO);
  EXPECT_EQ(Transcript(),
            L"\n[msgbox] caption=\"\" flags=0x4"
            L"\n[msgbox] 是否保存修改过的数据"
            L"\n[msgbox] answer=no");
  EXPECT_EQ(input->Left(), 1u);  // the answer line was taken, the next one stays
}

struct DefaultCase {
  UINT flags;
  int expected;
};

TEST_F(HostUiDriverTest, WithoutAnAnswerLineTheDefaultButtonIsTaken) {
  const DefaultCase cases[] = {
      {MB_OK, IDOK},
      {MB_YESNO | MB_ICONQUESTION, IDYES},
      {MB_YESNOCANCEL | 0x200, IDCANCEL},  // the third button is the default
      {MB_OKCANCEL | 0x100, IDCANCEL},
  };
  for (const DefaultCase& c : cases) {
    qztest::LinesInput* input = Type({L"HOSTCOMMANDS"});
    HostUiDriver driver(nullptr);
    EXPECT_EQ(driver.MessageBox(L"t", L"c", c.flags), c.expected) << c.flags;
    EXPECT_EQ(input->Left(), 1u);
  }
}

TEST_F(HostUiDriverTest, AWordThatIsNoButtonOfTheBoxIsNotedAndTheDefaultTaken) {
  Type({L"msgbox yes"});
  HostUiDriver driver(nullptr);
  EXPECT_EQ(driver.MessageBox(L"删除出错!", L"", MB_OK), IDOK);
  EXPECT_NE(Transcript().find(L"\"yes\" 不是此消息框的按钮"), std::wstring::npos);
}

TEST_F(HostUiDriverTest, AMultiLineTextKeepsOneTagPerLine) {
  Type({});
  HostUiDriver driver(nullptr);
  driver.MessageBox(L"第一行\n第二行", L"标题", MB_OK);
  EXPECT_EQ(Transcript(),
            L"\n[msgbox] caption=\"标题\" flags=0x0\n[msgbox] 第一行\n[msgbox] 第二行\n[msgbox] answer=ok");
}

TEST(MessageBoxButtonsTest, WordsMatchOnlyTheBoxesButtons) {
  EXPECT_EQ(qzhost::ButtonForWord(MB_YESNOCANCEL, L"Cancel"), std::optional<int>(IDCANCEL));
  EXPECT_EQ(qzhost::ButtonForWord(MB_YESNO, L"cancel"), std::nullopt);
  EXPECT_EQ(qzhost::ButtonForWord(0x2, L"retry"), std::optional<int>(IDRETRY));
}

TEST(ScriptLinesTest, CommentsLineEndsAndTheByteOrderMarkGo) {
  const auto lines = qzhost::ScriptLines("\xEF\xBB\xBF#! project=project_quota\r\nHFXJC\r\n  # note\n\nmsgbox ok\n");
  EXPECT_EQ(lines, (std::deque<std::wstring>{L"HFXJC", L"", L"msgbox ok"}));
}

}  // namespace
