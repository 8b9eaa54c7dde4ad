// The result chooser and the two input dialogs of the calculation items,
// driven as the user drives them.
#include <gtest/gtest.h>

#include <string>

#include "otheritems/ui/Dialog_SelectResult.h"
#include "suite/qzarxcore/CGUtilDb.h"
#include "suite/qzentities/Qzentities.h"
#include "tests/unit/editor_dialog/editor_dialog_fixture.h"
#include "otheritems/ui/Dlg_HTUHD.h"
#include "otheritems/ui/Dlg_Select_QDDe.h"
#include "platform/acad/docman/doc_manager.h"
#include "platform/acad/host_console.h"
#include "platform/mfc/data_exchange.h"
#include "platform/res/module_resources.h"
#include "platform/text/encoding.h"
#include "platform/ui/scripted_ui_driver.h"
#include "platform/ui/ui_render.h"
#include "resources/resource.h"

namespace {

std::string U8(const std::wstring& s) { return qzplat::WideToUtf8(s); }

class InputDialogs : public ::testing::Test {
 protected:
  // Dialog layouts and captions are taken from the resource script in the source tree, so the
  // texts and control ids expected below are those written in that script. The console is emptied
  // so that output of an earlier test cannot be mistaken for this one's.
  void SetUp() override {
    qzplat::res::SetResourceScript(nullptr, qzplat::Utf8ToWide(std::string(QZ_SOURCE_DIR) + "/resources/qzeditother.rc"));
    qzplat::HostConsole::Instance().Reset();
  }
  // Checking the script here makes each test of this fixture fail when the dialogs it announced
  // and the ones that ran do not agree, even if its own expectations held.
  void TearDown() override { EXPECT_TRUE(ui.Verify()) << U8(ui.Report()); }

  // The dialog as the user sees it when it opens.
  static std::function<void(CDialog&)> Keep(std::wstring& into) {
    // The string is captured by reference and filled while the dialog runs, so it must outlive
    // DoModal. Put first in a script, this step records the state before any scripted input.
    return [&into](CDialog& d) { into = qzplat::RenderWindow(d); };
  }
  static bool Has(const std::wstring& shown, const std::wstring& part) { return shown.find(part) != std::wstring::npos; }

  qzplat::ScriptedUiDriver ui;
};

TEST_F(InputDialogs, ChooserOffersTheThreeTextsWithNothingChecked) {
  std::wstring shown;
  ui.ExpectDialog(IDD_DIALOG_SELECTRESULT).Call(Keep(shown)).Check(IDC_TAKE_LENGTH).Ok();
  CDialog_SelectResult chooser;
  chooser.SetResults(L"4", L"6", L"0");
  ASSERT_EQ(chooser.DoModal(), IDOK);
  // Each part is matched as a substring. The first radio's part leaves the bracket open, so
  // anything the rendering puts after "unchecked" is accepted there, while the other two must end
  // at once.
  for (const wchar_t* part : {L"\"结果选择\"", L"radio 385 \"取长度\" [unchecked", L"radio 386 \"取面积\" [unchecked]",
                              L"radio 384 \"取体积\" [unchecked]", L"edit 387 \"4\"", L"edit 388 \"6\"", L"edit 389 \"0\"",
                              L"\"m\"", L"\"m2\"", L"\"m3\"", L"button 1 \"确定\""})
    EXPECT_TRUE(Has(shown, part)) << U8(part) << "\n" << U8(shown);
  EXPECT_FALSE(Has(shown, L"button 2 ")) << "the chooser has no cancel button";
  // Kind 1 goes with the length radio, and the value is the text of the length field, the first
  // argument of SetResults.
  EXPECT_EQ(chooser.m_resultKind, 1);
  EXPECT_EQ(chooser.m_resultValue, L"4");
}

// The first OK must bring up the message and leave the dialog open, because the later steps still
// act on it. The area text is changed from 6 to 7.25 before the second OK, which shows that the
// value comes from the edit field and not from what SetResults stored.
TEST_F(InputDialogs, ChooserRefusesOkWithoutAChoiceAndTakesTheEditedText) {
  ui.ExpectDialog(IDD_DIALOG_SELECTRESULT)
      .Ok()
      .ExpectMessageBox(IDOK, L"请选择你想要的一项")
      .SetText(IDC_RESULT_AREA, L"7.25")
      .Check(IDC_TAKE_AREA)
      .Ok();
  CDialog_SelectResult chooser;
  chooser.SetResults(L"4", L"6", L"0");
  ASSERT_EQ(chooser.DoModal(), IDOK);
  EXPECT_EQ(chooser.m_resultKind, 2);
  EXPECT_EQ(chooser.m_resultValue, L"7.25");
  ASSERT_EQ(ui.MessageBoxes().size(), 1u);
  EXPECT_EQ(ui.MessageBoxes()[0].caption, L"");
  EXPECT_EQ(ui.MessageBoxes()[0].flags, 0u);
}

// A radio is checked before leaving, so kind 0 and the empty value show that a choice is taken
// over on OK and not at the moment of checking.
TEST_F(InputDialogs, ChooserLeftWithEscapeChoosesNothing) {
  ui.ExpectDialog(IDD_DIALOG_SELECTRESULT).Check(IDC_TAKE_VOLUME).Cancel();
  CDialog_SelectResult chooser;
  chooser.SetResults(L"4", L"6", L"0");
  EXPECT_EQ(chooser.DoModal(), IDCANCEL);
  EXPECT_EQ(chooser.m_resultKind, 0);
  EXPECT_EQ(chooser.m_resultValue, L"");
}

// The text "abc" cannot be read as a number, so OK raises the parse prompt and keeps the dialog
// open; 300 is then accepted and ends up in m_value.
TEST_F(InputDialogs, NumberDialogShowsItsDefaultsAndRefusesANonNumber) {
  std::wstring shown;
  ui.ExpectDialog(IDD_DLG_HTUHD)
      .Call(Keep(shown))
      .SetText(IDC_HTUHD_VALUE, L"abc")
      .Ok()
      .ExpectMessageBox(IDOK, kParseRealPrompt)
      .SetText(IDC_HTUHD_VALUE, L"300")
      .Ok();
  CDlg_HTUHD dialog;
  ASSERT_EQ(dialog.DoModal(), IDOK);
  for (const wchar_t* part : {L"dialog 213 \"回填土厚度\"", L"static 239 \"回填土厚度\"\n", L"edit 219 \"0\"",
                              L"static 240 \"mm\"", L"button 1 \"确定\"", L"button 2 \"取消\""})
    EXPECT_TRUE(Has(shown, part)) << U8(part) << "\n" << U8(shown);
  EXPECT_DOUBLE_EQ(dialog.m_value, 300.0);
}


TEST_F(InputDialogs, BillOrConsumptionQuantities) {
  struct Case {
    int radio;  // 0: accepted as it opens
    int billFlag;
  };
  // The first case presses OK without touching a radio and expects the flag 1, the same as
  // choosing the bill radio; the consumption radio gives 0.
  for (const Case c : {Case{0, 1}, Case{IDC_QDDE_CONSUMPTION, 0}, Case{IDC_QDDE_BILL, 1}}) {
    SCOPED_TRACE(c.radio);
    std::wstring shown;
    auto& script = ui.ExpectDialog(IDD_DLG_SELECT_QDDE).Call(Keep(shown));
    // Radio 0 stands for no step at all, so the preset choice itself is put to the test.
    if (c.radio) script.Check(c.radio);
    script.Ok();
    CDlg_Select_QDDe dialog;
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_billFlag, c.billFlag);
    // The rendering was kept before any radio was checked, so all three cases must show the same
    // opening state, bill checked and consumption unchecked.
    for (const wchar_t* part : {L"\"清单消耗量选择\"", L"group -1 \"选项\"", L"radio 220 \"清单量\" [checked",
                                L"radio 221 \"消耗量\" [unchecked"})
      EXPECT_TRUE(Has(shown, part)) << U8(part) << "\n" << U8(shown);
  }
}

}  // namespace

// The site levelling item (29) in the editor asks for its extension in
// metres in the number dialog and grows the building outline by that many
// millimetres: outer walls on a 10000 x 6000 centre line, 300 thick, have
// their outer faces on 10300 x 6300; 1.5 m more on every side gives
// 13300 x 9300.
namespace editor_dialog_test {
namespace {

class SiteLevellingItem : public EditorDialogTest {
 protected:
  void SetUp() override {
    EditorDialogTest::SetUp();
    ASSERT_EQ(acDocManager->appContextNewDocument(), Acad::eOk);
    OpenSample();
    // The first corner is repeated at the end, so that wall i can run from corner i to corner i +
    // 1 and the fourth wall closes the outline.
    const double corners[][2] = {{0, 0}, {10000, 0}, {10000, 6000}, {0, 6000}, {0, 0}};
    for (int i = 0; i < 4; ++i) {
      auto* wall = new CQzAcWall();
      ASSERT_EQ(wall->SetCentLine(AcGePoint3d(corners[i][0], corners[i][1], 0),
                                  AcGePoint3d(corners[i + 1][0], corners[i + 1][1], 0)),
                Acad::eOk);
      ASSERT_EQ(wall->SetQH(300), Acad::eOk);
      wall->SetBG(0, 3000);
      wall->SetComId(-1);  // no project row: the wall's own type counts
      // The first two walls get type 302 and the other two 304, so the outline has to be put
      // together from walls of both types.
      wall->SetComType(i < 2 ? 302 : 304);
      AcDbObjectId id;
      ASSERT_EQ(CGUtilDb::append(wall, id, curDoc()->database()), 1);
    }
    // The editor is opened last, when the four walls are already in the drawing.
    Open();
  }
  // The editor's own teardown runs before the documents are closed, the reverse of the order in
  // SetUp.
  void TearDown() override {
    EditorDialogTest::TearDown();
    acDocManager->closeAll();
    qzplat::HostConsole::Instance().Reset();
  }
};

TEST_F(SiteLevellingItem, TheExtensionTypedInMetresGrowsTheOutlineByThatManyMillimetres) {
  std::wstring shown;
  // The dialog is modal and comes up inside the later edit command, so its answers have to be
  // queued before that command runs.
  ui.ExpectDialog(IDD_DLG_HTUHD)
      .Call([&shown](CDialog& d) { shown = qzplat::RenderWindow(d); })
      .SetText(IDC_HTUHD_VALUE, L"1.5")
      .Ok();
  Do(L"click 368");
  Do(L"edit 204 4 calitemname 29");
  for (const wchar_t* part : {L"dialog 213 \"外扩长度\"", L"static 239 \"外扩长度\"", L"static 240 \"m\""})
    EXPECT_NE(shown.find(part), std::wstring::npos) << U8(std::wstring(part)) << "\n" << U8(shown);
  const Strings quantities = Column(L"quantity");
  ASSERT_EQ(quantities.size(), 4u);
  // Row 4 of the grid is index 3 here. The outer faces are 10.3 x 6.3 m, and 1.5 m on both sides
  // adds 3 m each way, so the quantity is 13.3 x 9.3 = 123.69.
  EXPECT_NEAR(std::stod(quantities[3]), 13.3 * 9.3, 1e-3);
  EXPECT_EQ(Column(L"dename")[3], "平整场地");
}

// A cancelled prompt keeps the row as it was.
TEST_F(SiteLevellingItem, ACancelledExtensionLeavesTheRow) {
  // The number is typed before cancelling, so an empty quantity afterwards shows that the typed
  // text was dropped too.
  ui.ExpectDialog(IDD_DLG_HTUHD).SetText(IDC_HTUHD_VALUE, L"1.5").Cancel();
  Do(L"click 368");
  Do(L"edit 204 4 calitemname 29");
  EXPECT_EQ(Column(L"quantity")[3], "");
}

}  // namespace
}  // namespace editor_dialog_test
