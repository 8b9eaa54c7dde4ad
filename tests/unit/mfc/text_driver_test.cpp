// The text rendering of windows and the host's text window driver, fed
// with lines as the host's script feeds it.
#include <gtest/gtest.h>

#include <deque>

#include "tests/unit/mfc/test_dialogs.h"
#include "host/text_window_driver.h"
#include "platform/ui/ui_render.h"

namespace {

using uitest::ValueDialog;

TEST(UiRender, ADialogRendersAsDeterministicText) {
  uitest::UseTestResources();
  qzplat::ScriptedUiDriver ui;
  ValueDialog d;
  // The value is set before Create, because the dialog copies its members into the controls while
  // it is being set up.
  d.value = 1.5;
  // Create makes the window without showing it, hence the "[hidden]" in the expected text.
  ASSERT_TRUE(d.Create(IDD_VALUE));
  d.GetDlgItem(IDCANCEL)->EnableWindow(FALSE);
  EXPECT_EQ(qzplat::WideToUtf8(qzplat::RenderWindow(d)),
            "dialog 100 \"回填土厚度\" 240x90 [hidden]\n"
            "  static 1001 \"回填土厚度:\"\n"
            "  edit 1002 \"1.5\" [focus]\n"
            "  static 1003 \"mm\"\n"
            "  button 1 \"确定\" [default]\n"
            "  button 2 \"取消\" [disabled]\n");
}

// A console of queued lines, with what the driver printed.
struct FakeConsole {
  std::deque<std::wstring> lines;
  std::wstring printed;
  // The reader gives nullopt at the end of the input, which differs from an empty line. The
  // function holds a pointer to this console, so the console must outlive the driver that gets it.
  qzhost::TextWindowDriver::ReadLine Reader() {
    return [this](const std::wstring& prompt) -> std::optional<std::wstring> {
      printed += prompt;
      if (lines.empty()) return std::nullopt;
      std::wstring line = lines.front();
      lines.pop_front();
      printed += line;
      return line;
    };
  }
  qzhost::TextWindowDriver::Print Printer() {
    return [this](const std::wstring& text) { printed += text; };
  }
};

class TextDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    uitest::UseTestResources();
    qzplat::SetUiDriver(&driver);
  }
  // The driver is taken out before the fixture's members are destroyed, so no pointer to it is
  // left behind.
  void TearDown() override { qzplat::SetUiDriver(nullptr); }
  // Declared before the driver, whose initializer uses it; members are destroyed in reverse order,
  // so it also outlives the driver.
  FakeConsole console;
  qzhost::TextWindowDriver driver{console.Reader(), console.Printer()};
};

TEST_F(TextDriverTest, TypedLinesActOnAModalDialog) {
  // The unknown control only prints an error. "abc" and "ok" bring up the message box about a
  // number; "no" is refused there and the next "ok" closes it. "msgbox ok" then finds no box, and
  // after "3" the last "ok" ends the dialog.
  console.lines = {L"click 9999", L"set 1002 abc", L"ok", L"no", L"ok", L"show", L"msgbox ok", L"set 1002 \"3\"", L"ok"};
  ValueDialog d;
  EXPECT_EQ(d.DoModal(), IDOK);
  EXPECT_DOUBLE_EQ(d.value, 3);
  const std::string out = qzplat::WideToUtf8(console.printed);
  EXPECT_NE(out.find("[window] dialog 100 已打开\ndialog 100 \"回填土厚度\" 240x90 [modal]\n"), std::string::npos) << out;
  EXPECT_NE(out.find("[window] 错误: 没有控件 9999"), std::string::npos);
  EXPECT_NE(out.find("[msgbox] 请输入一个数字。"), std::string::npos);
  EXPECT_NE(out.find("[msgbox] “no” 不是此消息框的回答，请回答: ok"), std::string::npos);  // "no" is not a button of it
  EXPECT_NE(out.find("[window] 错误: 没有等待回答的消息框，“msgbox ok”未被采用"), std::string::npos);
  EXPECT_NE(out.find("[window] dialog 100 已关闭"), std::string::npos);
  EXPECT_TRUE(console.lines.empty());
}

TEST_F(TextDriverTest, TheEndOfTheInputCancelsTheDialog) {
  // Nothing closes the dialog after this line, so the next read finds the queue empty.
  console.lines = {L"set 1002 7"};
  ValueDialog d;
  EXPECT_EQ(d.DoModal(), IDCANCEL);
  EXPECT_NE(console.printed.find(L"输入已结束，对话框已取消"), std::wstring::npos);
}

TEST_F(TextDriverTest, ModelessWindowsTakeLinesAddressedToThem) {
  uitest::OuterDialog d;
  ASSERT_TRUE(d.Create(IDD_OUTER));
  d.ShowWindow(SW_SHOW);
  EXPECT_NE(console.printed.find(L"[window] dialog 101 已显示，用 \"@101 <动作>\" 操作它"), std::wstring::npos);
  // False means that the line is not addressed to a window, so the caller can treat it as a
  // command of its own.
  EXPECT_FALSE(driver.HandleCommandLine(L"BJQTXM"));
  EXPECT_TRUE(driver.HandleCommandLine(L"@101 choose 1014 \"梁\""));
  CString combo;
  d.GetDlgItemText(IDC_COMBO, combo);
  EXPECT_EQ(combo, CString(L"梁"));
  // The print-out is emptied so that the search below sees only what "show" writes.
  console.printed.clear();
  EXPECT_TRUE(driver.HandleCommandLine(L"@101 show"));
  EXPECT_NE(console.printed.find(L"      * #2 \"梁\""), std::wstring::npos) << qzplat::WideToUtf8(console.printed);
  // The "@" claims the line even when no such window is open: the result is still true and the
  // error is printed.
  EXPECT_TRUE(driver.HandleCommandLine(L"@4711 click 1"));
  EXPECT_NE(console.printed.find(L"错误: 没有打开的窗口 4711"), std::wstring::npos);
  d.DestroyWindow();
  EXPECT_NE(console.printed.find(L"[window] dialog 101 已关闭"), std::wstring::npos);
}

TEST_F(TextDriverTest, APopupMenuTakesAnItemByIdOrText) {
  CMenu menu;
  ASSERT_TRUE(menu.LoadMenu(IDR_POPUP));
  CWnd owner;
  ASSERT_TRUE(owner.CreateEx(0, nullptr, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
  // Four lines serve three menus. The first names a greyed item, so the same menu goes on and
  // takes the second line.
  console.lines = {L"粘贴", L"复制至楼层...", L"menu 32769", L""};
  // 221 is the id of the item in the nested pop-up, found by its text.
  EXPECT_EQ(menu.GetSubMenu(0)->TrackPopupMenu(TPM_RETURNCMD, 0, 0, &owner), 221);
  EXPECT_NE(console.printed.find(L"错误: 该菜单项已变灰，不能选择"), std::wstring::npos);
  EXPECT_EQ(menu.GetSubMenu(0)->TrackPopupMenu(TPM_RETURNCMD, 0, 0, &owner), static_cast<BOOL>(ID_ADD));
  EXPECT_EQ(menu.GetSubMenu(0)->TrackPopupMenu(TPM_RETURNCMD, 0, 0, &owner), 0);  // an empty line dismisses it
}

}  // namespace
