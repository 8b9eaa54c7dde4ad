// Menus: loading from the resource script, greying, and the pick the UI
// driver makes in a pop-up, returned or sent to the owner.
#include <gtest/gtest.h>

#include <vector>

#include "tests/unit/mfc/test_dialogs.h"

namespace {

// A grid-like control with the editor grids' right-click menu: the menu's
// commands come to the control and go on to its parent.
class MenuGrid : public CWnd {
 public:
  // While true, the paste item stays greyed as the resource has it; false enables it before the
  // menu opens.
  bool greyPaste = true;
  std::vector<UINT> commands;

 protected:
  // Loads the menu anew for each click, so a state set for one pop-up does not carry over to the
  // next. The sub-menu belongs to the loaded menu, so that one is destroyed only after tracking
  // has ended.
  void OnRButtonDown(UINT, CPoint) {
    CMenu menu;
    if (!menu.LoadMenu(IDR_POPUP)) return;
    CMenu* popup = menu.GetSubMenu(0);
    popup->EnableMenuItem(ID_CUT, MF_BYCOMMAND | MF_GRAYED);
    if (!greyPaste) popup->EnableMenuItem(ID_PASTE, MF_BYCOMMAND | MF_ENABLED);
    ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
    CPoint at;
    ::GetCursorPos(&at);
    // Without TPM_RETURNCMD the pick comes back to this window as WM_COMMAND, and the message map
    // takes it to OnCommandOf.
    popup->TrackPopupMenu(TPM_LEFTALIGN, at.x, at.y, this);
    menu.DestroyMenu();
  }
  void OnCommandOf(UINT id) {
    // The id is recorded before it goes on, so the control's record holds even if no parent is
    // there. The lParam of 0 marks it as a menu command.
    commands.push_back(id);
    if (CWnd* parent = GetParent()) parent->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
  }
  // This id has its own map entry, whose handler gets no id, so the wrapper supplies it.
  void OnCopyFloors() { OnCommandOf(ID_COPY_FLOORS); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(MenuGrid, CWnd)
  ON_WM_RBUTTONDOWN()
  ON_COMMAND_RANGE(ID_ADD, ID_PASTE, &MenuGrid::OnCommandOf)
  ON_COMMAND(ID_COPY_FLOORS, &MenuGrid::OnCopyFloors)
END_MESSAGE_MAP()

class GridDialog : public CDialog {
 public:
  GridDialog() : CDialog(IDD_CONTROLS) {}
  MenuGrid grid;
  std::vector<UINT> heard;

 protected:
  // Ties the member to the control that the template created, so the control's messages go through
  // MenuGrid's map.
  void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, IDC_GRID, grid); }
  BOOL OnCommand(WPARAM w, LPARAM l) override {
    // A control's notification carries its window handle in lParam; only commands without one are
    // recorded here.
    if (l == 0) heard.push_back(LOWORD(w));
    return CDialog::OnCommand(w, l);
  }
};

class MenuTest : public uitest::UiTest {};

TEST_F(MenuTest, ARightClickMenuHandsThePickedCommandOn) {
  // The template names this window class, so it must be registered before the dialog creates its
  // controls.
  uitest::EnsureGridClass();
  GridDialog d;
  // The steps are queued before DoModal, which returns only once the dialog has closed. Each Menu
  // step answers the pop-up that the right click before it opened.
  ui.ExpectDialog(IDD_CONTROLS)
      .Do(L"rclick 1022")
      .Menu(ID_ADD)
      .Do(L"rclick 1022")
      .Menu(ID_COPY_FLOORS)  // in the pop-up "更多"
      .Cancel();
  EXPECT_EQ(d.DoModal(), IDCANCEL);
  // Escape on a dialog without a Cancel button still sends IDCANCEL.
  EXPECT_EQ(d.heard, (std::vector<UINT>{ID_ADD, ID_COPY_FLOORS, IDCANCEL}));
}

TEST_F(MenuTest, AGreyedItemCannotBeChosen) {
  uitest::EnsureGridClass();
  GridDialog d;
  // The cut item is greyed by the handler, the paste item by the resource; both picks must be
  // refused.
  ui.ExpectDialog(IDD_CONTROLS).Do(L"rclick 1022").Menu(ID_CUT).Do(L"rclick 1022").Menu(ID_PASTE).Cancel();
  EXPECT_EQ(d.DoModal(), IDCANCEL);
  EXPECT_TRUE(d.grid.commands.empty());
  const auto failures = ui.TakeFailures();
  ASSERT_EQ(failures.size(), 2u);
  // rfind from position 0 can match only at the start, so this compares a prefix and leaves the
  // rest of the text open.
  EXPECT_EQ(failures[0].rfind(L"dialog 102: menu item 32788 \"剪切\" is greyed\nmenu\n  32769 \"添加\"\n  ----\n  32788 \"剪切\" [greyed]\n", 0), 0u)
      << qzplat::WideToUtf8(failures[0]);
  EXPECT_NE(failures[1].find(L"menu item 32789 \"粘贴\" is greyed"), std::wstring::npos);
}

TEST_F(MenuTest, TrackPopupMenuReturnsThePickOrSendsIt) {
  CMenu menu;
  ASSERT_TRUE(menu.LoadMenu(IDR_POPUP));
  CMenu* popup = menu.GetSubMenu(0);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->GetMenuItemCount(), 5);
  EXPECT_EQ(popup->GetMenuItemID(1), 0u);  // the separator
  EXPECT_EQ(popup->GetMenuState(ID_PASTE, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED);
  // The call returns the state before the change, so enabling a greyed item gives MF_GRAYED; an
  // unknown id gives -1.
  EXPECT_EQ(popup->EnableMenuItem(ID_PASTE, MF_BYCOMMAND | MF_ENABLED), MF_GRAYED);
  EXPECT_EQ(popup->EnableMenuItem(4711, MF_BYCOMMAND | MF_GRAYED), static_cast<UINT>(-1));
  EXPECT_EQ(popup->CheckMenuItem(ID_ADD, MF_BYCOMMAND | MF_CHECKED), MF_UNCHECKED);
  CString text;
  popup->GetMenuString(ID_COPY_FLOORS, text, MF_BYCOMMAND);  // found inside the nested pop-up
  EXPECT_EQ(text, CString(L"复制至楼层..."));

  MenuGrid owner;
  ASSERT_TRUE(owner.CreateEx(0, nullptr, L"", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, nullptr, nullptr));
  ui.ExpectMenu(ID_PASTE);
  // With TPM_RETURNCMD the result is the picked id itself, and the owner is sent no command.
  EXPECT_EQ(popup->TrackPopupMenu(TPM_RETURNCMD, 0, 0, &owner), static_cast<BOOL>(ID_PASTE));
  EXPECT_TRUE(owner.commands.empty());
  ui.ExpectMenu(ID_ADD);
  ASSERT_TRUE(owner.m_hWnd);
  CWnd parent;  // the grid hands commands to its parent
  ASSERT_TRUE(parent.CreateEx(0, nullptr, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
  owner.SetParent(&parent);
  EXPECT_TRUE(popup->TrackPopupMenu(TPM_LEFTALIGN, 0, 0, &owner));
  EXPECT_EQ(owner.commands, std::vector<UINT>{ID_ADD});
  // With nothing scripted the menu is dismissed, and that is a failure.
  EXPECT_EQ(popup->TrackPopupMenu(TPM_RETURNCMD, 0, 0, &owner), 0);
  EXPECT_EQ(ui.TakeFailures().size(), 1u);
}

TEST_F(MenuTest, TheModulesMenu210LoadsFromItsScript) {
  auto* module = reinterpret_cast<HINSTANCE>(0x4242);
  qzplat::res::SetResourceScript(module, qzplat::Utf8ToWide(std::string(QZ_SOURCE_DIR) + "/resources/qzeditother.rc"));
  const HINSTANCE previous = AfxGetResourceHandle();
  AfxSetResourceHandle(module);
  CMenu menu;
  const BOOL loaded = menu.LoadMenu(210);
  // The handle is put back before the assertion, because a failing ASSERT leaves the test at once
  // and later tests would load from the wrong module.
  AfxSetResourceHandle(previous);
  ASSERT_TRUE(loaded);
  CString title;
  menu.GetMenuString(0, title, MF_BYPOSITION);
  EXPECT_EQ(title, CString(L"编辑其他项目"));
  EXPECT_EQ(menu.GetSubMenu(0)->GetMenuItemID(5), 221u);
  EXPECT_EQ(menu.GetSubMenu(1)->GetMenuItemCount(), 3);
}

}  // namespace
