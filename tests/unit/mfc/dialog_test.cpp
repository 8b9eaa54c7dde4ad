// Dialogs: controls from the template, modal loops driven by a script
// (nested ones too), data exchange and its validation.
#include <gtest/gtest.h>

#include "platform/afx_module/acad_frame.h"
#include "platform/mfc/host_frame.h"
#include "platform/mfc/window_table.h"
#include "tests/unit/mfc/test_dialogs.h"

namespace {

using uitest::OuterDialog;
using uitest::TextOf;
using uitest::UiTest;
using uitest::ValueDialog;

class DialogTest : public UiTest {};

TEST_F(DialogTest, NestedModalDialogsFollowTheirScripts) {
  OuterDialog outer;
  // Scripts are queued before DoModal, which returns only when the dialog has ended. The first
  // step opens the inner dialog from within the outer one, so the script for IDD_VALUE runs to its
  // end before the outer script goes on with its Check steps.
  ui.ExpectDialog(IDD_OUTER)
      .Click(IDC_OPEN_INNER)
      .Check(IDC_ALL, 1)
      .Check(IDC_RADIO_XH)
      .Choose(IDC_COMBO, L"墙")
      .Ok();
  ui.ExpectDialog(IDD_VALUE)
      .Call([&](CDialog& d) {
        EXPECT_EQ(TextOf(d.GetDlgItem(IDC_VALUE)), L"2.5");  // DDX wrote the value
        // Read from inside the inner dialog, the only time at which the outer one is disabled as
        // its owner.
        outer.ownerDisabledWhileInner = !outer.IsWindowEnabled();
      })
      .SetText(IDC_VALUE, L"1.5")
      .Ok();
  EXPECT_EQ(outer.DoModal(), IDOK);
  EXPECT_EQ(outer.innerResult, IDOK);
  EXPECT_DOUBLE_EQ(outer.innerValue, 1.5);
  EXPECT_TRUE(outer.ownerDisabledWhileInner);
  EXPECT_EQ(outer.all, 1);
  EXPECT_EQ(outer.radio, 1);
  EXPECT_EQ(outer.combo, CString(L"墙"));
  EXPECT_EQ(outer.m_hWnd, nullptr);  // the modal dialog's window is gone
}

TEST_F(DialogTest, ANonNumberKeepsTheDialogOpenWithTheClassLibrarysMessage) {
  // The first Ok fails in the data exchange, the message box is answered, and the remaining steps
  // carry on in the same dialog. The blanks around the second text do not stop it from being read
  // as 2.25.
  ValueDialog d;
  ui.ExpectDialog(IDD_VALUE)
      .SetText(IDC_VALUE, L"abc")
      .Ok()
      .ExpectMessageBox(IDOK, kParseRealPrompt)
      .Call([](CDialog& dialog) {
        // Still true because the refused Ok did not end the modal loop.
        EXPECT_TRUE(dialog.ContinueModal());
        EXPECT_EQ(CWnd::GetFocus(), dialog.GetDlgItem(IDC_VALUE));  // back on the refused value
      })
      .SetText(IDC_VALUE, L" 2.25 ")
      .Ok();
  EXPECT_EQ(d.DoModal(), IDOK);
  EXPECT_DOUBLE_EQ(d.value, 2.25);
  ASSERT_EQ(ui.MessageBoxes().size(), 1u);
  EXPECT_EQ(ui.MessageBoxes()[0].flags, MB_OK | MB_ICONEXCLAMATION);
}

TEST_F(DialogTest, NumbersAreReadAsTheClassLibraryReadsThem) {
  ValueDialog d;
  // Created modeless, so UpdateData can be called directly without a modal loop or a script.
  ASSERT_TRUE(d.Create(IDD_VALUE));
  // accepted says whether the exchange takes the text; value is only compared when it does.
  struct Case {
    const wchar_t* text;
    bool accepted;
    double value;
  } cases[] = {{L"1.5", true, 1.5},  {L"  -3 ", true, -3}, {L"1e3", true, 1000}, {L"0", true, 0},
               {L"0.0", true, 0},    {L"", false, 0},      {L"abc", false, 0},  {L"1.5x", false, 0},
               {L"1 2", false, 0},   {L".5", true, 0.5},
               {L".0", false, 0},    {L"-0", false, 0}};  // a number that reads 0 needs a leading 0
  for (const Case& c : cases) {
    // A value none of the texts gives, so a refused text is seen to leave the member as it was.
    d.value = -99;
    d.SetDlgItemText(IDC_VALUE, c.text);
    // Only a refused text brings up the message box, and it needs an answer queued beforehand.
    if (!c.accepted) ui.ExpectMessageBox(IDOK, kParseRealPrompt);
    EXPECT_EQ(d.UpdateData(TRUE) != FALSE, c.accepted) << qzplat::WideToUtf8(c.text);
    EXPECT_DOUBLE_EQ(d.value, c.accepted ? c.value : -99) << qzplat::WideToUtf8(c.text);
  }
  d.value = 1500;
  // FALSE writes from the member to the control. 1500 appears without decimals, and 0.1 without
  // the digits of its binary approximation.
  d.UpdateData(FALSE);
  EXPECT_EQ(TextOf(d.GetDlgItem(IDC_VALUE)), L"1500");
  d.value = 0.1;
  d.UpdateData(FALSE);
  EXPECT_EQ(TextOf(d.GetDlgItem(IDC_VALUE)), L"0.1");
}

TEST_F(DialogTest, TheAutomaticCheckBoxChangesBeforeTheParentHearsTheClick) {
  OuterDialog d;
  ASSERT_TRUE(d.Create(IDD_OUTER));
  d.ShowWindow(SW_SHOW);
  // PerformUiLine returns an empty string when the step was done and a message when it could not
  // be.
  EXPECT_EQ(qzplat::PerformUiLine(d, L"click 1011"), L"");
  // The handler stores the state of the box as it finds it: 1 after the first click, and 0 after
  // the second one below. A box that changed only after the handler ran would give the opposite
  // values.
  EXPECT_EQ(d.checkSeenInHandler, 1);
  EXPECT_EQ(qzplat::PerformUiLine(d, L"click IDC_ALL"), L"");  // a name of the resource header
  EXPECT_EQ(d.checkSeenInHandler, 0);
  // A program's SetCheck does not click.
  d.checkSeenInHandler = -1;
  static_cast<CButton*>(d.GetDlgItem(IDC_ALL))->SetCheck(BST_CHECKED);
  EXPECT_EQ(d.checkSeenInHandler, -1);
  // Radio buttons of one group clear each other.
  qzplat::PerformUiLine(d, L"click 1013");
  // Control 1013 is IDC_RADIO_XH and 1012 is IDC_RADIO_QD; choosing one has to clear the other.
  EXPECT_EQ(d.IsDlgButtonChecked(IDC_RADIO_XH), BST_CHECKED);
  qzplat::PerformUiLine(d, L"click 1012");
  EXPECT_EQ(d.IsDlgButtonChecked(IDC_RADIO_XH), BST_UNCHECKED);
  EXPECT_EQ(d.GetCheckedRadioButton(IDC_RADIO_QD, IDC_RADIO_XH), IDC_RADIO_QD);
  // A disabled control takes no clicks.
  d.GetDlgItem(IDC_ALL)->EnableWindow(FALSE);
  EXPECT_EQ(qzplat::PerformUiLine(d, L"click 1011"), L"控件 1011 不接受输入: 它已禁用");
}

TEST_F(DialogTest, ControlsAreMadeFromTheTemplate) {
  // The template holds a control of a custom window class, which must be registered before Create
  // or the whole dialog fails.
  uitest::EnsureGridClass();
  CDialog d(IDD_CONTROLS);
  ASSERT_TRUE(d.Create(IDD_CONTROLS));
  // The cast succeeds only if the template's control is wrapped in its own class and not in a
  // plain CWnd.
  EXPECT_NE(dynamic_cast<CTreeCtrl*>(d.GetDlgItem(IDC_TREE)), nullptr);
  EXPECT_NE(dynamic_cast<CListCtrl*>(d.GetDlgItem(IDC_LIST)), nullptr);
  EXPECT_NE(dynamic_cast<CTabCtrl*>(d.GetDlgItem(IDC_TAB)), nullptr);
  EXPECT_NE(dynamic_cast<CProgressCtrl*>(d.GetDlgItem(IDC_PROGRESS)), nullptr);
  EXPECT_NE(dynamic_cast<CListBox*>(d.GetDlgItem(IDC_LISTBOX)), nullptr);
  CWnd* grid = d.GetDlgItem(IDC_GRID);
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->GetClassName(), CString(L"CGridCtrl"));
  EXPECT_EQ(TextOf(grid), L"grid");
  // Dialog units of 宋体 9: 6 pixels per 4 across, 12 per 8 down.
  CRect r;
  d.GetDlgItem(IDC_TREE)->GetWindowRect(&r);
  // GetWindowRect gives screen coordinates, while the expected rectangle is relative to the
  // dialog.
  d.ScreenToClient(&r);
  // Both directions scale by 1.5, so 150 by 135 pixels correspond to 100 by 90 dialog units.
  EXPECT_EQ(r, CRect(10, 10, 10 + 150, 10 + 135));
  d.GetClientRect(&r);
  EXPECT_EQ(r, CRect(0, 0, 450, 300));
  EXPECT_FALSE(d.GetDlgItem(IDC_HIDDEN)->IsWindowVisible());
  // The picture static shows its bitmap resource.
  const HBITMAP bitmap = static_cast<CStatic*>(d.GetDlgItem(IDC_PICTURE))->GetBitmap();
  const qzplat::GdiObjectInfo info = qzplat::DescribeGdiObject(bitmap);
  EXPECT_EQ(info.source, L"BITMAP 300");
  EXPECT_EQ(info.width, 10);
  EXPECT_EQ(info.height, 7);
  // The dialog's own member takes the control over.
  CTreeCtrl tree;
  CDataExchange dx(&d, FALSE);
  // From here the window belongs to tree, and GetDlgItem returns that object in place of the one
  // made from the template.
  DDX_Control(&dx, IDC_TREE, tree);
  EXPECT_EQ(d.GetDlgItem(IDC_TREE), &tree);
  EXPECT_NE(tree.InsertItem(L"首层"), nullptr);
  // tree is declared after d and so is destroyed first, while the window still exists; it has to
  // let go of the window before that.
  tree.UnsubclassWindow();
}

TEST_F(DialogTest, AControlOfAnUnregisteredClassFailsTheDialog) {
  UnregisterClassW(L"CGridCtrl", nullptr);
  CDialog d(IDD_CONTROLS);
  EXPECT_FALSE(d.Create(IDD_CONTROLS));
  EXPECT_EQ(d.m_hWnd, nullptr);
  EXPECT_NE(qzplat::LastDialogError().find(L"\"CGridCtrl\""), std::wstring::npos);
  // The same failure seen from a modal call: -1 means that the dialog could not be created, which
  // differs from any button result.
  EXPECT_EQ(d.DoModal(), -1);
  // Registers the class again, which also shows that the same dialog object can be created after a
  // failed attempt.
  uitest::EnsureGridClass();
  EXPECT_TRUE(d.Create(IDD_CONTROLS));
}

TEST_F(DialogTest, CloseBoxEscapeAndEndDialog) {
  ValueDialog d;
  // One dialog object is run three times in a row, since DoModal leaves it ready for another run.
  ui.ExpectDialog(IDD_VALUE).Do(L"close");
  EXPECT_EQ(d.DoModal(), IDCANCEL);
  ui.ExpectDialog(IDD_VALUE).Cancel();
  EXPECT_EQ(d.DoModal(), IDCANCEL);
  // An arbitrary number that matches no button, to show that the code given to EndDialog comes
  // back unchanged.
  ui.ExpectDialog(IDD_VALUE).End(77);
  EXPECT_EQ(d.DoModal(), 77);
  // A modeless dialog's EndDialog hides it; the window stays.
  ASSERT_TRUE(d.Create(IDD_VALUE));
  d.ShowWindow(SW_SHOW);
  d.EndDialog(IDOK);
  EXPECT_TRUE(::IsWindow(d.m_hWnd));
  EXPECT_FALSE(d.IsWindowVisible());
}

TEST_F(DialogTest, TheEditorCommandHidesTheDialogAndBringsItBack) {
  // Runs an editor command from within the modal dialog and records what is visible and enabled
  // between its begin and its completion.
  struct Picker : CAcUiDialog {
    Picker() : CAcUiDialog(IDD_VALUE) {}
    bool hiddenDuringPick = false;
    bool ownerEnabledDuringPick = false;
    void Pick() {
      BeginEditorCommand();
      // Both flags have to be read before CompleteEditorCommand, which brings the dialog back and
      // disables the owner again.
      hiddenDuringPick = !IsWindowVisible();
      // GetOwner is tested first, so a dialog without an owner leaves the flag false and does not
      // crash.
      ownerEnabledDuringPick = GetOwner() && GetOwner()->IsWindowEnabled();
      CompleteEditorCommand();
    }
  } picker;
  CWnd frame;
  ASSERT_TRUE(frame.CreateEx(0, nullptr, L"frame", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600, nullptr, nullptr));
  // Set before DoModal, so that the frame becomes the owner whose enabled state is checked.
  picker.m_pParentWnd = &frame;
  ui.ExpectDialog(IDD_VALUE)
      .Call([&](CDialog&) { picker.Pick(); })
      .Call([&](CDialog& d) {
        EXPECT_TRUE(d.IsWindowVisible());
        // By this step the pick is over and the dialog is modal again, so its owner is disabled
        // once more.
        EXPECT_FALSE(frame.IsWindowEnabled());
      })
      .Ok();
  EXPECT_EQ(picker.DoModal(), IDOK);
  EXPECT_TRUE(picker.hiddenDuringPick);
  EXPECT_TRUE(picker.ownerEnabledDuringPick);
  EXPECT_TRUE(frame.IsWindowEnabled());
}

// Uses its own driver, because the failures are the expected result here and are read directly.
TEST(DialogScripts, MissingAndUnexpectedDialogsAreClearFailures) {
  uitest::UseTestResources();
  qzplat::ScriptedUiDriver ui;
  // The script waits for IDD_OUTER, but a ValueDialog is opened. That gives two failures: one for
  // the dialog nobody expected and one for the script that was never used.
  ui.ExpectDialog(IDD_OUTER).Ok();
  ValueDialog d;
  EXPECT_EQ(d.DoModal(), IDCANCEL);  // no script for it: cancelled
  const auto failures = ui.Failures();
  ASSERT_EQ(failures.size(), 2u);
  // rfind with position 0 can only match at the start, so this tests the beginning of the message
  // and leaves the text after it open.
  EXPECT_EQ(failures[0].rfind(L"dialog 100 opened, but no script expects it; it was cancelled\ndialog 100 \"回填土厚度\"", 0), 0u)
      << qzplat::WideToUtf8(failures[0]);
  EXPECT_EQ(failures[1], L"dialog 101 was expected but did not open");
}

TEST(DialogScripts, AStepThatCannotBeDoneStopsTheScript) {
  uitest::UseTestResources();
  qzplat::ScriptedUiDriver ui;
  // Control 4711 does not exist, so step 1 fails. The steps after it are not carried out, the
  // final Ok included, and DoModal therefore returns IDCANCEL.
  ui.ExpectDialog(IDD_VALUE).Click(4711).SetText(IDC_VALUE, L"3").Ok();
  ValueDialog d;
  EXPECT_EQ(d.DoModal(), IDCANCEL);
  const auto failures = ui.TakeFailures();
  // One entry only: the skipped steps are not reported as failures of their own.
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].rfind(L"dialog 100, step 1 (click 4711): 没有控件 4711\n", 0), 0u)
      << qzplat::WideToUtf8(failures[0]);
}

}  // namespace

namespace {

TEST(HostFrame, ModalDialogsWithoutAParentAreOwnedByTheFrame) {
  uitest::UseTestResources();
  CWnd* frame = qzplat::EnsureHostFrame();
  ASSERT_NE(frame, nullptr);
  // A second call returns the existing frame and does not make another.
  EXPECT_EQ(qzplat::EnsureHostFrame(), frame);
  EXPECT_EQ(acedGetAcadFrame(), frame);
  qzplat::ScriptedUiDriver ui;
  // Starts as true, so the false expected below can only come from the step that runs while the
  // dialog is open.
  bool frameEnabled = true;
  CWnd* owner = nullptr;
  ui.ExpectDialog(IDD_VALUE)
      .Call([&](CDialog& d) {
        frameEnabled = frame->IsWindowEnabled() != FALSE;
        owner = d.GetOwner();
      })
      .Cancel();
  // No parent is given, which is the case in which the frame has to step in as owner.
  ValueDialog d;
  EXPECT_EQ(d.DoModal(), IDCANCEL);
  EXPECT_FALSE(frameEnabled);
  EXPECT_EQ(owner, frame);
  EXPECT_TRUE(frame->IsWindowEnabled());
  EXPECT_TRUE(ui.ModelessWindows().empty());  // the frame is not the module's window
  EXPECT_TRUE(ui.Verify()) << qzplat::WideToUtf8(ui.Report());
}

}  // namespace
