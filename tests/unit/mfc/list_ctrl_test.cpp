// The list control: rows, sub-items, item data, check boxes and hit tests,
// with the notifications a parent gets.
#include <gtest/gtest.h>

#include <vector>

#include "tests/unit/mfc/ui_test_support.h"

namespace {

// Builds a live parent window with a check-box list of three columns and three rows, and checks
// both what the list answers and what it tells the parent. ListHost turns the notifications of
// child id 290 into vectors, so a test can compare them in order. ListTest creates the host first,
// then the list as its child, and fills the rows before each test. The tests drive the list by its
// own methods, by points in its client area, or by the action words of the UI driver.
class ListHost : public CWnd {
 public:
  std::vector<std::pair<int, UINT>> changed;  // row, new state
  std::vector<int> clicks;

 protected:
  void OnChanged(NMHDR* nm, LRESULT*) {
    auto* lv = reinterpret_cast<NMLISTVIEW*>(nm);
    changed.emplace_back(lv->iItem, lv->uNewState);
  }
  void OnClick(NMHDR* nm, LRESULT*) { clicks.push_back(reinterpret_cast<NMITEMACTIVATE*>(nm)->iItem); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ListHost, CWnd)
  ON_NOTIFY(LVN_ITEMCHANGED, 290, &ListHost::OnChanged)
  ON_NOTIFY(NM_CLICK, 290, &ListHost::OnClick)
END_MESSAGE_MAP()

class ListTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ASSERT_TRUE(host.CreateEx(0, nullptr, L"", WS_POPUP | WS_VISIBLE, 0, 0, 600, 400, nullptr, nullptr));
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 560, 300), &host, 290));
    list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | LVS_EX_CHECKBOXES);
    list.InsertColumn(0, L"序号", LVCFMT_LEFT, 50);
    list.InsertColumn(1, L"规则名称", LVCFMT_LEFT, 260);
    list.InsertColumn(2, L"结果统计", LVCFMT_LEFT, 250);
    for (int i = 0; i < 3; ++i) {
      const int row = list.InsertItem(i, std::to_wstring(i + 1).c_str());
      list.SetItemText(row, 1, (L"规则" + std::to_wstring(i)).c_str());
      // Row i carries 100 + i, so rows 0, 1 and 2 hold 100, 101 and 102; the tests find and print
      // rows by these values.
      list.SetItemData(row, static_cast<DWORD_PTR>(100 + i));
    }
    // Filling the rows may already have notified the host. Clearing here lets a test count only
    // the changes it makes itself.
    host.changed.clear();
  }
  ListHost host;
  CListCtrl list;
};

TEST_F(ListTest, RowsHoldTextsDataAndChecks) {
  EXPECT_EQ(list.GetItemCount(), 3);
  EXPECT_EQ(list.GetItemText(1, 1), CString(L"规则1"));
  EXPECT_EQ(list.GetItemText(1, 2), CString());
  // The columns are 0 to 2, so sub-item 3 has no place and the text is refused.
  EXPECT_FALSE(list.SetItemText(1, 3, L"past the columns"));
  EXPECT_EQ(list.GetItemData(2), 102u);
  LVFINDINFO find;
  find.flags = LVFI_PARAM;
  find.lParam = 101;
  EXPECT_EQ(list.FindItem(&find), 1);
  EXPECT_EQ(list.GetCheck(0), FALSE);
  list.SetCheck(0);  // a program's change is told as well
  EXPECT_EQ(list.GetCheck(0), TRUE);
  ASSERT_EQ(host.changed.size(), 1u);
  // State images count from 1: 1 is the empty box, 2 the checked one. The macro shifts the index
  // left by 12 bits, so 2 becomes 0x2000.
  EXPECT_EQ(host.changed[0], std::make_pair(0, INDEXTOSTATEIMAGEMASK(2)));
  list.DeleteItem(0);
  EXPECT_EQ(list.GetItemText(0, 0), CString(L"2"));
}

TEST_F(ListTest, HitTestsFollowTheLayout) {
  // The header is 20 pixels high and rows 16; the check box leads column 0.
  UINT flags = 0;
  // y = 44 is the middle of row 1, which spans 36 to 51.
  EXPECT_EQ(list.HitTest(CPoint(100, 20 + 16 + 8), &flags), 1);
  EXPECT_EQ(flags, LVHT_ONITEMLABEL);
  EXPECT_EQ(list.HitTest(CPoint(8, 20 + 8), &flags), 0);
  EXPECT_EQ(flags, LVHT_ONITEMSTATEICON);
  EXPECT_EQ(list.HitTest(CPoint(100, 10), &flags), -1);
  LVHITTESTINFO info;
  // y = 55 lies in row 2 (52 to 67), and x = 400 is past the first two columns, which end at 50 +
  // 260 = 310.
  info.pt = CPoint(400, 20 + 2 * 16 + 3);
  EXPECT_EQ(list.SubItemHitTest(&info), 2);
  EXPECT_EQ(info.iSubItem, 2);
  // A taller image list makes taller rows.
  CImageList tall;
  tall.Create(1, 25, ILC_COLOR, 1, 1);
  list.SetImageList(&tall, LVSIL_SMALL);
  EXPECT_EQ(list.HitTest(CPoint(100, 20 + 25 + 3)), 1);
  // The list lets go of the image list while the local still exists; the list itself lives on
  // until the fixture goes.
  list.SetImageList(nullptr, LVSIL_SMALL);
}

TEST_F(ListTest, AUsersClickSelectsOrChecksAndIsThenTold) {
  // "#1" names a row by its index from 0, while a plain word names it by its first text.
  EXPECT_EQ(list.PerformUiAction({L"click", {L"#1", L"规则名称"}}), L"");
  EXPECT_EQ(list.GetSelectionMark(), 1);
  EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 1);
  EXPECT_EQ(host.clicks, std::vector<int>{1});
  EXPECT_EQ(list.PerformUiAction({L"check", {L"3"}}), L"");  // the row whose first text is "3"
  EXPECT_EQ(list.GetCheck(2), TRUE);
  EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 1);  // a click on the box does not select
  EXPECT_EQ(host.clicks, (std::vector<int>{1, 2}));
  EXPECT_EQ(list.PerformUiAction({L"click", {L"9"}}), L"列表中没有行 \"9\"");
  qzplat::UiDescription d;
  list.DescribeForUi(d);
  ASSERT_EQ(d.lines.size(), 4u);
  EXPECT_EQ(d.lines[0], L"columns: \"序号\" | \"规则名称\" | \"结果统计\"");
  EXPECT_EQ(d.lines[2], L"#1 [ ] \"2\" | \"规则1\" | \"\" data=101 (selected)");
  EXPECT_EQ(d.lines[3], L"#2 [x] \"3\" | \"规则2\" | \"\" data=102");
}

}  // namespace
