// Windows belong to the user-interface thread: another thread's call is
// run there and waits for it.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/mfc/afxwin.h"
#include "platform/thread/ui_thread.h"

namespace {

class CountingWindow : public CWnd {
 public:
  std::atomic<bool> handledOnUiThread{false};
  std::atomic<int> posted{0};

 protected:
  LRESULT OnAsk(WPARAM w, LPARAM) {
    handledOnUiThread = qzplat::UiThread::Instance().IsCurrent();
    return static_cast<LRESULT>(w * 2);
  }
  LRESULT OnPosted(WPARAM, LPARAM) {
    ++posted;
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CountingWindow, CWnd)
  ON_MESSAGE(WM_USER + 10, &CountingWindow::OnAsk)
  ON_MESSAGE(WM_USER + 11, &CountingWindow::OnPosted)
END_MESSAGE_MAP()

TEST(UiThreadWindows, AWorkersSendIsHandledOnTheUiThreadAndWaits) {
  ASSERT_TRUE(qzplat::UiThread::Instance().IsCurrent());
  CountingWindow w;
  ASSERT_TRUE(w.CreateEx(0, nullptr, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
  CListCtrl list;
  ASSERT_TRUE(list.Create(WS_CHILD | LVS_REPORT, CRect(0, 0, 100, 100), &w, 290));
  list.InsertColumn(0, L"a", LVCFMT_LEFT, 50);
  std::atomic<bool> done{false};
  LRESULT answer = 0;
  std::thread worker([&] {
    answer = w.SendMessage(WM_USER + 10, 21, 0);
    // A control's operations from the worker run on the user-interface thread too.
    list.InsertItem(0, L"共检测出3项");
    done = true;
  });
  qzplat::UiThread::Instance().PumpUntil([&] { return done.load(); });
  worker.join();
  EXPECT_EQ(answer, 42);
  EXPECT_TRUE(w.handledOnUiThread);
  EXPECT_EQ(list.GetItemText(0, 0), CString(L"共检测出3项"));
  // A post waits for the next pump, also on the user-interface thread.
  w.PostMessage(WM_USER + 11);
  EXPECT_EQ(w.posted, 0);
  qzplat::UiThread::Instance().Pump();
  EXPECT_EQ(w.posted, 1);
}

}  // namespace
