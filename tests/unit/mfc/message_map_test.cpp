// Message maps: lookup by message, id and code, chaining to the base map,
// reflection of notifications to the control, and default processing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/mfc/afxwin.h"

namespace {

// Sends messages to small windows and checks which handler each one reaches and what answer comes
// back. BaseWindow and TestWindow share one log to which most handlers add a line, so a test sees
// which ran and in what order. ReflectingControl and ParentOfReflecting count calls instead, which
// shows whether a notification sent to the parent stops at the control or goes on to the parent's
// own map. SendMessage returns only after the handler has finished, so the checks can follow
// directly.
constexpr UINT WM_TEST_PICK = WM_USER + 2;

class BaseWindow : public CWnd {
 public:
  std::vector<std::string> log;

 protected:
  void OnBaseCommand() { log.push_back("base 100"); }
  void OnBaseOverridden() { log.push_back("base 101"); }
  DECLARE_MESSAGE_MAP()
};

// Command 101 is also in the derived map, which is searched first; 100 is only here and is reached
// through the chain.
BEGIN_MESSAGE_MAP(BaseWindow, CWnd)
  ON_COMMAND(100, &BaseWindow::OnBaseCommand)
  ON_COMMAND(101, &BaseWindow::OnBaseOverridden)
END_MESSAGE_MAP()

class TestWindow : public BaseWindow {
 public:
  // The value -1 stays until a WM_SIZE has been handled.
  int sizeCx = -1, sizeCy = -1;

 protected:
  void OnOverridden() { log.push_back("derived 101"); }
  void OnEditChange() { log.push_back("en_change 200"); }
  void OnClicked200() { log.push_back("clicked 200"); }
  void OnRange(UINT id) { log.push_back("range " + std::to_string(id)); }
  // The answer goes out through the result pointer, and the sender gets it as the return value of
  // SendMessage.
  void OnGridEdit(NMHDR* nm, LRESULT* result) {
    log.push_back("notify " + std::to_string(nm->idFrom));
    *result = 7;
  }
  LRESULT OnPick(WPARAM w, LPARAM l) {
    log.push_back("pick " + std::to_string(w) + " " + std::to_string(l));
    return 42;
  }
  LRESULT OnKeepFocus(WPARAM, LPARAM) { return 1; }
  void OnSize(UINT type, int cx, int cy) {
    // The base handler runs first, so the default processing of the message still takes place.
    CWnd::OnSize(type, cx, cy);
    sizeCx = cx;
    sizeCy = cy;
  }
  DECLARE_MESSAGE_MAP()
};

// Id 200 has two entries that differ only in the notification code, so a lookup must compare both.
// The range includes both ends: 300, 301 and 302.
BEGIN_MESSAGE_MAP(TestWindow, BaseWindow)
  ON_COMMAND(101, &TestWindow::OnOverridden)
  ON_EN_CHANGE(200, &TestWindow::OnEditChange)
  ON_BN_CLICKED(200, &TestWindow::OnClicked200)
  ON_COMMAND_RANGE(300, 302, &TestWindow::OnRange)
  ON_NOTIFY(65352, 204, &TestWindow::OnGridEdit)
  ON_MESSAGE(WM_TEST_PICK, &TestWindow::OnPick)
  ON_MESSAGE(0x7101, &TestWindow::OnKeepFocus)
  ON_WM_SIZE()
END_MESSAGE_MAP()

// A control that takes its own TVN_SELCHANGED, as a tree class does.
class ReflectingControl : public CWnd {
 public:
  int reflected = 0;
  bool letParentSee = false;

 protected:
  // A plain reflected handler has no return value, so the notification counts as handled and the
  // parent's map is not tried.
  void OnSelChanged(NMHDR*, LRESULT* result) {
    ++reflected;
    *result = 0;
  }
  // TRUE ends the notification here; FALSE lets it go on to the parent. The call is counted in
  // both cases.
  BOOL OnClick(NMHDR*, LRESULT*) {
    ++reflected;
    return letParentSee ? FALSE : TRUE;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ReflectingControl, CWnd)
  ON_NOTIFY_REFLECT(TVN_SELCHANGED, &ReflectingControl::OnSelChanged)
  ON_NOTIFY_REFLECT_EX(NM_CLICK, &ReflectingControl::OnClick)
END_MESSAGE_MAP()

class ParentOfReflecting : public CWnd {
 public:
  // Both map entries lead to one handler, so this is the sum of the two notification codes.
  int seen = 0;

 protected:
  void OnChildNotify(NMHDR*, LRESULT*) { ++seen; }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ParentOfReflecting, CWnd)
  ON_NOTIFY(TVN_SELCHANGED, 7, &ParentOfReflecting::OnChildNotify)
  ON_NOTIFY(NM_CLICK, 7, &ParentOfReflecting::OnChildNotify)
END_MESSAGE_MAP()

class MessageMapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(window.CreateEx(0, nullptr, L"test", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr));
  }
  TestWindow window;
};

TEST_F(MessageMapTest, CommandsGoByIdAndNotificationCode) {
  struct Case {
    WPARAM wParam;
    const char* expected;
  } cases[] = {
      {MAKEWPARAM(100, 0), "base 100"},          // found in the base class's map
      {MAKEWPARAM(101, 0), "derived 101"},       // the derived map wins
      {MAKEWPARAM(200, EN_CHANGE), "en_change 200"},
      {MAKEWPARAM(200, BN_CLICKED), "clicked 200"},
      {MAKEWPARAM(301, 0), "range 301"},
  };
  // The log is emptied for each case, so a size of 1 also proves that no second handler ran, such
  // as the base one for 101.
  for (const Case& c : cases) {
    window.log.clear();
    window.SendMessage(WM_COMMAND, c.wParam, 0);
    ASSERT_EQ(window.log.size(), 1u) << c.expected;
    EXPECT_EQ(window.log[0], c.expected);
  }
  window.log.clear();
  window.SendMessage(WM_COMMAND, MAKEWPARAM(200, EN_KILLFOCUS), 0);  // no entry for this code
  window.SendMessage(WM_COMMAND, MAKEWPARAM(303, 0), 0);              // past the range
  EXPECT_TRUE(window.log.empty());
}

TEST_F(MessageMapTest, NotifyUserMessageAndKeepFocusAnswers) {
  NMHDR nm;
  nm.idFrom = 204;
  nm.code = 65352;
  // The map finds the entry by the code and the id together; the same code with id 241 below gets
  // the default answer 0.
  EXPECT_EQ(window.SendMessage(WM_NOTIFY, 204, reinterpret_cast<LPARAM>(&nm)), 7);
  nm.idFrom = 241;  // another grid: not in the map
  EXPECT_EQ(window.SendMessage(WM_NOTIFY, 241, reinterpret_cast<LPARAM>(&nm)), 0);
  EXPECT_EQ(window.SendMessage(WM_TEST_PICK, 5, 9), 42);
  EXPECT_EQ(window.SendMessage(0x7101, 0, 0), 1);
  // Two lines are enough: the notification from 241 found no handler, and the 0x7101 handler
  // answers without logging.
  EXPECT_EQ((std::vector<std::string>{"notify 204", "pick 5 9"}), window.log);
}

TEST_F(MessageMapTest, SizeMessagesAreUnpackedAndReachTheDefault) {
  // SWP_NOMOVE makes the two zeros for the position count for nothing; only the size changes.
  window.SetWindowPos(nullptr, 0, 0, 321, 123, SWP_NOMOVE | SWP_NOZORDER);
  EXPECT_EQ(window.sizeCx, 321);
  EXPECT_EQ(window.sizeCy, 123);
  // WM_CLOSE is not in the map: the default processing destroys the window.
  window.SendMessage(WM_CLOSE);
  EXPECT_EQ(window.m_hWnd, nullptr);
}

TEST(MessageReflection, TheControlTakesItsNotificationFirst) {
  ParentOfReflecting parent;
  ASSERT_TRUE(parent.CreateEx(0, nullptr, L"parent", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr));
  ReflectingControl control;
  // The child id 7 must match the parent's ON_NOTIFY entries, or the parent could not see the
  // second notification.
  ASSERT_TRUE(control.Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &parent, 7));
  NMHDR nm;
  // The handle tells the parent which control to offer the notification to first.
  nm.hwndFrom = control.m_hWnd;
  nm.idFrom = 7;
  nm.code = TVN_SELCHANGED;
  parent.SendMessage(WM_NOTIFY, 7, reinterpret_cast<LPARAM>(&nm));
  EXPECT_EQ(control.reflected, 1);
  EXPECT_EQ(parent.seen, 0);
  // The _EX form may let the parent see it as well.
  nm.code = NM_CLICK;
  control.letParentSee = true;
  parent.SendMessage(WM_NOTIFY, 7, reinterpret_cast<LPARAM>(&nm));
  // The counter runs on from the first notification: 1 + 1 = 2.
  EXPECT_EQ(control.reflected, 2);
  EXPECT_EQ(parent.seen, 1);
}

TEST(WindowBasics, HandlesMapBackAndDieWithTheirWindow) {
  auto* w = new CWnd;
  ASSERT_TRUE(w->CreateEx(0, nullptr, L"caption", WS_POPUP, 10, 20, 100, 50, nullptr, nullptr));
  // The handle is kept aside, since the object cannot be read after the delete.
  HWND h = w->m_hWnd;
  EXPECT_EQ(CWnd::FromHandle(h), w);
  CString text;
  w->GetWindowText(text);
  EXPECT_EQ(text, CString(L"caption"));
  CRect r;
  w->GetWindowRect(&r);
  // The rectangle holds edges, not sizes: right is 10 + 100 = 110 and bottom is 20 + 50 = 70.
  EXPECT_EQ(r, CRect(10, 20, 110, 70));
  delete w;
  EXPECT_FALSE(::IsWindow(h));
  EXPECT_EQ(CWnd::FromHandle(h), nullptr);
  EXPECT_EQ(::SendMessage(h, WM_GETTEXTLENGTH), 0);  // a stale handle answers nothing
}

}  // namespace
