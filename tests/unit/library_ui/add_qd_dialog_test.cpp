// The new-bill dialog on the sample project's bill results: what it shows,
// what the radio buttons switch, and what the opener reads after 确定.
#include "library/Dialog_ADD_QD.h"
#include "library_ui_fixture.h"
#include "suite/qzquantui/uifunction/SL_UIFunction.h"

namespace library_ui_test {
namespace {

using AddQdDialogTest = LibraryUiTest;

// The -1 defaults differ from every flag and row the tests expect, so a field that was never
// copied would show up.
struct Outcome {
  INT_PTR result = 0;
  int newFlag = -1, copyRow = -1;
  std::string copyText, billCode, nodeCode;
};

// DoModal does not return until the scripted steps have closed the dialog, so each test must queue
// its steps on ui before calling this. The members are read after the modal loop has ended, which
// is how the opener sees them. The taken list holds full codes the opener already uses, handed in
// beside the nine-digit code.
Outcome OpenAddQd(const wchar_t* code, std::vector<const wchar_t*> taken = {}) {
  CDialog_ADD_QD dialog;
  CStringArray codes;
  for (const wchar_t* c : taken) codes.Add(c);
  dialog.SetInput(code, codes);
  Outcome o;
  o.result = dialog.DoModal();
  o.newFlag = dialog.m_nNewQd;
  o.copyRow = dialog.m_nCopyRow;
  o.copyText = U8(dialog.m_strCopyText);
  o.billCode = U8(dialog.m_strQdCode);
  o.nodeCode = U8(dialog.GetNodeCode());
  return o;
}

// The id must name a control of the dialog, since the pointer is used directly.
bool Enabled(CWnd& d, int id) { return d.GetDlgItem(id)->IsWindowEnabled() != FALSE; }

TEST_F(AddQdDialogTest, WithoutItemsUnderTheCodeItOffersTheFirstNewOne) {
  OpenSample();
  ui.ExpectDialog(IDD_ADD_QD)
      .Call([](CWnd& d) {
        EXPECT_EQ(d.IsDlgButtonChecked(IDC_ADDQD_NEW), BST_CHECKED);
        EXPECT_EQ(d.IsDlgButtonChecked(IDC_ADDQD_EXISTING), BST_UNCHECKED);
        CString number;
        d.GetDlgItemText(IDC_ADDQD_NUMBER, number);
        EXPECT_EQ(U8(number), "001");
        EXPECT_FALSE(Enabled(d, IDC_ADDQD_TREE));
        EXPECT_TRUE(Enabled(d, IDC_ADDQD_COPY));
        EXPECT_EQ(U8(qzplat::RenderWindow(d)).find("#1"), std::string::npos);  // only "不复制"
      })
      .Ok();
  // The nine digits passed in and the offered number are joined: 010199001 and 001 give
  // 010199001001.
  const Outcome o = OpenAddQd(L"010199001");
  EXPECT_EQ(o.result, IDOK);
  EXPECT_EQ(o.newFlag, 1);
  EXPECT_EQ(o.copyRow, 0);
  EXPECT_EQ(o.copyText, "不复制");
  EXPECT_EQ(o.billCode, "010199001001");
  EXPECT_EQ(o.nodeCode, "");  // no bill item of the library has that number
}

// Each refused Ok leaves the dialog open with its message box answered, so one script can go
// through 003, 001 and then 004.
TEST_F(AddQdDialogTest, ANewItemAfterTheProjectsCopiesTheChosenRowAndRefusesANumberInUse) {
  OpenSample();
  ui.ExpectDialog(IDD_ADD_QD)
      .Check(IDC_ADDQD_NEW)
      .Call([](CWnd& d) {
        CString number;
        d.GetDlgItemText(IDC_ADDQD_NUMBER, number);
        // The offered number follows the project's own items and does not skip the opener's list:
        // 003 is offered although 010101002003 was passed in as taken. That makes the first
        // refusal reachable by a plain Ok.
        EXPECT_EQ(U8(number), "003");
        EXPECT_FALSE(Enabled(d, IDC_ADDQD_TREE));
        EXPECT_EQ(d.IsDlgButtonChecked(IDC_ADDQD_EXISTING), BST_UNCHECKED);
      })
      .Ok()
      .ExpectMessageBox(IDOK, L"清单编号010101002003已经存在")  // the opener's
      .SetText(IDC_ADDQD_NUMBER, L"001")
      .Ok()
      .ExpectMessageBox(IDOK, L"清单编号010101002001已经存在")  // the project's
      .SetText(IDC_ADDQD_NUMBER, L"004")
      .Choose(IDC_ADDQD_COPY, L"010101002002")
      .Ok();
  const Outcome o = OpenAddQd(L"010101002", {L"010101002003"});
  EXPECT_EQ(o.result, IDOK);
  EXPECT_EQ(o.newFlag, 1);
  EXPECT_EQ(o.copyRow, 5);  // row 0003 of the bill results
  EXPECT_EQ(o.copyText, "010101002002");
  EXPECT_EQ(o.billCode, "010101002004");
  // Here the node code is filled, and with all twelve digits, not the nine of the code passed in.
  EXPECT_EQ(o.nodeCode, "010101002004");
}

TEST_F(AddQdDialogTest, AnExistingItemShowsItsCharacteristicsAndIsChosenBySelection) {
  OpenSample();
  ui.ExpectDialog(IDD_ADD_QD)
      .Call([](CWnd& d) {
        EXPECT_EQ(d.IsDlgButtonChecked(IDC_ADDQD_EXISTING), BST_CHECKED);
        // The mirror image of the new-item mode: the number field is locked and the grid is open.
        EXPECT_FALSE(Enabled(d, IDC_ADDQD_NUMBER));
        EXPECT_TRUE(Enabled(d, IDC_ADDQD_GRID));
      })
      .Ok()  // nothing selected: the dialog stays
      .Do(L"click 271 010101002002")
      .Call([](CWnd& d) {
        CString info;
        d.GetDlgItemText(IDC_ADDQD_INFO, info);
        EXPECT_EQ(U8(info), "挖一般土方 三类土 深3m\t/m3");
        const std::string shown = U8(qzplat::RenderWindow(d));
        EXPECT_NE(shown.find("挖土深度 | 3m"), std::string::npos) << shown;
      })
      .Ok();
  const Outcome o = OpenAddQd(L"010101002");
  EXPECT_EQ(o.result, IDOK);
  EXPECT_EQ(o.newFlag, 0);
  // The same row 5 that the copy list gave for 010101002002, so both ways of choosing count rows
  // alike.
  EXPECT_EQ(o.copyRow, 5);
  EXPECT_EQ(o.billCode, "010101002002");
  EXPECT_EQ(o.nodeCode, "010101002002");
}

// An item is clicked before Cancel, so the test shows that a selection alone does not reach the
// members: the bill code is still the nine digits passed in and the node code stays empty.
TEST_F(AddQdDialogTest, CancelLeavesTheChoiceAsItWas) {
  OpenSample();
  ui.ExpectDialog(IDD_ADD_QD).Do(L"click 271 010101002001").Cancel();
  const Outcome o = OpenAddQd(L"010101002");
  EXPECT_EQ(o.result, IDCANCEL);
  EXPECT_EQ(o.newFlag, 0);
  EXPECT_EQ(o.copyRow, 0);
  EXPECT_EQ(o.billCode, "010101002");
  EXPECT_EQ(o.nodeCode, "");
}

TEST_F(AddQdDialogTest, AMissingGridLayoutIsReportedAndTheDialogGoesOn) {
  OpenSample();
  // This has to follow OpenSample, which sets dir_. The face manager is a shared instance, but
  // SetUp points it back at the real layouts before the next test.
  CGridFaceManager::Instance()->SetFaceFolders({dir_.wstring()});  // no layouts there
  ui.ExpectMessageBox(IDOK, L"界面数据查找出错!");
  ui.ExpectDialog(IDD_ADD_QD).Do(L"click 271 010101002001").Ok();
  const Outcome o = OpenAddQd(L"010101002");
  EXPECT_EQ(o.result, IDOK);
  // The console text carries more than the message box, namely which layout was not found. SetUp
  // resets the console, so the text cannot come from an earlier test.
  EXPECT_NE(qzplat::HostConsole::Instance().Transcript().find(L"界面数据查找出错!ParmValue120_70"), std::wstring::npos);
}

}  // namespace
}  // namespace library_ui_test
