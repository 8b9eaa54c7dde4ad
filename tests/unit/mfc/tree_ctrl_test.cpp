// The tree control: walking, check states, state masks, the caret and its
// notifications, and a user's clicks.
#include <gtest/gtest.h>

#include <vector>

#include "tests/unit/mfc/ui_test_support.h"

namespace {

// A floor tree as the editor has one: it hears its own selection changes
// and resets the caret's overlay when the mouse goes down.
class FloorTree : public CTreeCtrl {
 public:
  std::vector<HTREEITEM> changedTo;
  std::vector<UINT> actions;
  int mouseDowns = 0;

 protected:
  void OnSelChanged(NMHDR* nm, LRESULT* result) {
    auto* tv = reinterpret_cast<NMTREEVIEW*>(nm);
    changedTo.push_back(tv->itemNew.hItem);
    actions.push_back(tv->action);
    *result = 0;
  }
  void OnLButtonDown(UINT flags, CPoint point) {
    ++mouseDowns;
    if (HTREEITEM caret = GetSelectedItem()) SetItem(caret, TVIF_STATE, nullptr, 0, 0, 0x80, TVIS_OVERLAYMASK, 0);
    CTreeCtrl::OnLButtonDown(flags, point);
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(FloorTree, CTreeCtrl)
  ON_NOTIFY_REFLECT(TVN_SELCHANGED, &FloorTree::OnSelChanged)
  ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

// The tree's parent: notes the check state when the click arrives.
class TreeHost : public CWnd {
 public:
  int parentSelChanged = 0;
  std::vector<int> checkAtClick;
  FloorTree* tree = nullptr;

 protected:
  void OnSel(NMHDR*, LRESULT*) { ++parentSelChanged; }
  void OnClick(NMHDR*, LRESULT* result) {
    UINT flags = 0;
    CPoint p;
    ::GetCursorPos(&p);
    tree->ScreenToClient(&p);
    if (HTREEITEM h = tree->HitTest(p, &flags); h && (flags & TVHT_ONITEMSTATEICON)) checkAtClick.push_back(tree->GetCheck(h));
    *result = 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TreeHost, CWnd)
  ON_NOTIFY(TVN_SELCHANGED, 356, &TreeHost::OnSel)
  ON_NOTIFY(NM_CLICK, 356, &TreeHost::OnClick)
END_MESSAGE_MAP()

class TreeTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ASSERT_TRUE(host.CreateEx(0, nullptr, L"host", WS_POPUP | WS_VISIBLE, 0, 0, 400, 400, nullptr, nullptr));
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_LINESATROOT, CRect(0, 0, 200, 300), &host, 356));
    host.tree = &tree;
    a = tree.InsertItem(L"A");
    a1 = tree.InsertItem(L"A1", a);
    a2 = tree.InsertItem(L"A2", a);
    b = tree.InsertItem(L"B");
    c = tree.InsertItem(L"  首层  ");
  }
  TreeHost host;
  FloorTree tree;
  HTREEITEM a{}, a1{}, a2{}, b{}, c{};
};

TEST_F(TreeTest, WalksRootsChildrenSiblingsAndVisibleItems) {
  EXPECT_EQ(tree.GetRootItem(), a);
  EXPECT_EQ(tree.GetChildItem(TVI_ROOT), a);
  EXPECT_EQ(tree.GetChildItem(a), a1);
  EXPECT_EQ(tree.GetNextSiblingItem(a1), a2);
  EXPECT_EQ(tree.GetNextSiblingItem(a2), nullptr);
  EXPECT_EQ(tree.GetParentItem(a2), a);
  EXPECT_EQ(tree.GetParentItem(a), nullptr);
  EXPECT_EQ(tree.GetPrevSiblingItem(b), a);
  EXPECT_TRUE(tree.ItemHasChildren(a));
  EXPECT_FALSE(tree.ItemHasChildren(b));
  // A closed item's children are not visible.
  EXPECT_EQ(tree.GetFirstVisibleItem(), a);
  EXPECT_EQ(tree.GetNextVisibleItem(a), b);
  EXPECT_TRUE(tree.Expand(a, TVE_EXPAND));
  EXPECT_EQ(tree.GetNextVisibleItem(a), a1);
  EXPECT_EQ(tree.GetNextVisibleItem(a2), b);
  EXPECT_EQ(tree.GetNextVisibleItem(c), nullptr);
  EXPECT_FALSE(tree.Expand(b, TVE_EXPAND));  // nothing to open
  EXPECT_EQ(tree.GetCount(), 5u);
}

TEST_F(TreeTest, CheckBoxesAreStateImages) {
  // Items made before the style have no box; later ones a clear one.
  EXPECT_EQ(tree.GetCheck(a), -1);
  tree.ModifyStyle(0, TVS_CHECKBOXES);
  HTREEITEM d = tree.InsertItem(L"D");
  EXPECT_EQ(tree.GetCheck(d), 0);
  EXPECT_TRUE(tree.SetCheck(d));
  EXPECT_EQ(tree.GetCheck(d), 1);
  EXPECT_EQ(tree.GetItemState(d, TVIS_STATEIMAGEMASK), INDEXTOSTATEIMAGEMASK(2));
  tree.SetCheck(d, FALSE);
  EXPECT_EQ(tree.GetItemState(d, TVIS_STATEIMAGEMASK) >> 12, 1u);
}

TEST_F(TreeTest, SetItemChangesOnlyTheBitsOfTheStateMask) {
  tree.SetItemState(b, TVIS_BOLD | INDEXTOOVERLAYMASK(3), TVIS_BOLD | TVIS_OVERLAYMASK);
  tree.SetItem(b, TVIF_STATE, nullptr, 0, 0, 0x80, TVIS_OVERLAYMASK, 0);
  EXPECT_EQ(tree.GetItemState(b, TVIS_OVERLAYMASK), 0u);
  EXPECT_EQ(tree.GetItemState(b, TVIS_BOLD), TVIS_BOLD);
  tree.SetItemData(b, 42);
  EXPECT_EQ(tree.GetItemData(b), 42u);
  EXPECT_EQ(tree.GetItemText(c), CString(L"  首层  "));
}

TEST_F(TreeTest, ACaretChangeIsToldToTheTreeItself) {
  EXPECT_TRUE(tree.SelectItem(b));
  EXPECT_TRUE(tree.SelectItem(b));  // no change, no notification
  EXPECT_EQ(tree.GetSelectedItem(), b);
  EXPECT_EQ(tree.changedTo, std::vector<HTREEITEM>{b});
  EXPECT_EQ(host.parentSelChanged, 0);  // reflected: the parent's entry does not run
  // A user's click on a label: the tree's own mouse handler runs first.
  tree.SetItemState(b, INDEXTOOVERLAYMASK(2), TVIS_OVERLAYMASK);
  EXPECT_EQ(tree.PerformUiAction({L"select", {L"首层"}}), L"");  // blanks around texts are ignored
  EXPECT_EQ(tree.mouseDowns, 1);
  EXPECT_EQ(tree.GetItemState(b, TVIS_OVERLAYMASK), 0u);
  EXPECT_EQ(tree.GetSelectedItem(), c);
  EXPECT_EQ(tree.actions.back(), TVC_BYMOUSE);
  // Selecting a hidden child opens its parent.
  tree.SelectItem(a2);
  EXPECT_EQ(tree.GetItemState(a, TVIS_EXPANDED), TVIS_EXPANDED);
}

TEST_F(TreeTest, DeletingTheCaretMovesItAndDeletingAllClearsIt) {
  tree.SelectItem(a);
  tree.changedTo.clear();
  tree.DeleteItem(a);  // the next sibling takes the caret
  EXPECT_EQ(tree.GetSelectedItem(), b);
  EXPECT_EQ(tree.changedTo, std::vector<HTREEITEM>{b});
  EXPECT_EQ(tree.GetItemText(a1), CString());  // the children went too
  tree.DeleteAllItems();
  EXPECT_EQ(tree.GetSelectedItem(), nullptr);
  EXPECT_EQ(tree.GetCount(), 0u);
  EXPECT_EQ(tree.changedTo.size(), 1u);
}

TEST_F(TreeTest, AClickOnACheckBoxArrivesBeforeTheBoxChanges) {
  tree.ModifyStyle(0, TVS_CHECKBOXES);
  HTREEITEM d = tree.InsertItem(L"D");
  EXPECT_EQ(tree.PerformUiAction({L"check", {L"D", L"1"}}), L"");
  EXPECT_EQ(tree.GetCheck(d), 1);
  EXPECT_EQ(host.checkAtClick, std::vector<int>{0});
  EXPECT_EQ(tree.PerformUiAction({L"check", {L"D", L"0"}}), L"");
  EXPECT_EQ(tree.GetCheck(d), 0);
  EXPECT_EQ(tree.PerformUiAction({L"check", {L"B"}}), L"项 \"B\" 没有复选框");
}

TEST_F(TreeTest, UserActionsNeedVisibleItems) {
  EXPECT_EQ(tree.PerformUiAction({L"select", {L"A/A2"}}), L"项 \"A/A2\" 在未展开的项之下，请先展开");
  EXPECT_EQ(tree.PerformUiAction({L"expand", {L"A"}}), L"");
  EXPECT_EQ(tree.PerformUiAction({L"select", {L"A/#1"}}), L"");
  EXPECT_EQ(tree.GetSelectedItem(), a2);
  EXPECT_EQ(tree.PerformUiAction({L"select", {L"Z"}}), L"树中没有项 \"Z\"");
  qzplat::UiDescription d;
  tree.DescribeForUi(d);
  EXPECT_EQ(d.lines, (std::vector<std::wstring>{L"- \"A\"", L"    \"A1\"", L"    \"A2\" (selected)", L"  \"B\"",
                                                L"  \"  首层  \""}));
}

}  // namespace
