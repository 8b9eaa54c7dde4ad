// The choosers as the user works them: every box ticked at open, "全不选"
// then "开始检查" shows an empty result window; a run whose check fails
// shows the findings gathered before the failure; a later run reuses the
// window, also after it was closed.
#include <gtest/gtest.h>

#include "common/ModuleGlobals.h"
#include "legality/Dialog_GJ_HFJC_Choose.h"
#include "legality/Dialog_HFJC_Choose.h"
#include "legality/Dialog_HFJC_GJ.h"
#include "platform/acad/ed/command_line.h"
#include "platform/res/module_resources.h"
#include "platform/text/encoding.h"
#include "platform/ui/scripted_ui_driver.h"
#include "platform/ui/ui_lines.h"
#include "resources/resource.h"
#include "suite/qzgrid/CVirtualGridCtrl.h"
#include "suite/qzprojdata/gridface/CGridFaceManager.h"
#include "tests/unit/component_model/model_fixture.h"

namespace qztest {
namespace {

// Runs the choosers without a user: the driver is told in advance which dialog to expect and what
// to click, and DoModal then plays those steps.
class ChooserTest : public ModelTest {
 protected:
  void SetUp() override {
    // Dialog templates and grid faces are read from the source tree, so the paths hang on
    // QZ_SOURCE_DIR and not on the working directory.
    qzplat::res::SetResourceScript(nullptr,
                                   qzplat::Utf8ToWide(std::string(QZ_SOURCE_DIR) + "/resources/qzeditother.rc"));
    CGridFaceManager::Instance()->SetFaceFolders({qzplat::Utf8ToWide(std::string(QZ_SOURCE_DIR) + "/resources/gridfaces")});
    CVirtualGridCtrl::RegisterWindowClass(nullptr);
    qzplat::CommandLine::Instance().ClearQueue();
    ModelTest::SetUp();
  }
  void TearDown() override {
    // The result window is a global that outlives the chooser that made it. Clearing the pointer
    // after the delete makes the next test start without a window.
    if (HfjcResultDlg) {
      HfjcResultDlg->DestroyWindow();
      delete HfjcResultDlg;
      HfjcResultDlg = nullptr;
    }
    // A hook may hold references to locals of the test body, which are gone by now, so it must not
    // stay installed.
    SetHfjcStepHookForTest(nullptr);
    EXPECT_TRUE(ui.Verify()) << qzplat::WideToUtf8(ui.Report());
    ModelTest::TearDown();
  }
  static int Ticked(CDialog& d, std::initializer_list<int> ids) {
    int n = 0;
    for (int id : ids) n += d.IsDlgButtonChecked(id) == BST_CHECKED ? 1 : 0;
    return n;
  }
  qzplat::ScriptedUiDriver ui;
};

TEST_F(ChooserTest, NothingTickedShowsAnEmptyWindowAndALaterRunReusesIt) {
  // Bottom and top are both 3000, so the column has no height. The first run must pass over this
  // fault because its box is cleared; the second must find it.
  Column(0, 0, 500, 201, 3000, 3000);
  const auto boxes = {IDC_HFJC_NOITEMS, IDC_HFJC_ROOMNODOOR, IDC_HFJC_OPENINGOVER, IDC_HFJC_REPEAT};
  // Starting at -1, a callback that never ran fails the comparisons below instead of passing as
  // zero ticks.
  int ticked = -1, afterNone = -1;
  ui.ExpectDialog(IDD_HFJC_CHOOSE)
      .Call([&](CDialog& d) { ticked = Ticked(d, boxes); })
      .Click(IDC_HFJC_NONE)
      .Call([&](CDialog& d) { afterNone = Ticked(d, boxes); })
      .Click(IDC_HFJC_START);
  CDialog_HFJC_Choose quantity;
  EXPECT_EQ(quantity.DoModal(), IDOK);
  EXPECT_EQ(ticked, 4);
  EXPECT_EQ(afterNone, 0);
  ASSERT_NE(HfjcResultDlg, nullptr);
  EXPECT_TRUE(HfjcResultDlg->IsWindowVisible());
  EXPECT_EQ(HfjcResultDlg->View().RowCount(), 0);

  // Closed, then the rebar edition's run: the same window, shown and filled.
  CDialog_HFJC_GJ* window = HfjcResultDlg;
  // Cancelling hides the window without destroying it, which is why the saved pointer may still be
  // used and compared after the second run.
  EXPECT_EQ(qzplat::PerformUiLine(*window, L"cancel"), L"");
  EXPECT_FALSE(window->IsWindowVisible());
  // No box is touched here, so the run uses the ticks the dialog opens with.
  ui.ExpectDialog(IDD_GJ_HFJC_CHOOSE).Click(IDC_HFJC_START);
  CDialog_GJ_HFJC_Choose rebar;
  EXPECT_EQ(rebar.DoModal(), IDOK);
  EXPECT_EQ(HfjcResultDlg, window);
  EXPECT_TRUE(window->IsWindowVisible());
  EXPECT_EQ(window->View().RowCount(), 2) << "the section finding under its title";
}

TEST_F(ChooserTest, AFailingCheckShowsTheFindingsSoFarAndTheDialogComesBack) {
  Column(0, 0, 500, 201, 3000, 3000);
  bool hiddenWhileRunning = false;
  CDialog_GJ_HFJC_Choose rebar;
  // The hook is called with the box id of a step. The section step has already stored its finding
  // when the supports step throws, which leaves two rows: the title and that finding.
  SetHfjcStepHookForTest([&](int box) {
    if (box == IDC_HFJC_SECTION) hiddenWhileRunning = !rebar.IsWindowVisible();
    if (box == IDC_HFJC_SUPPORTS) throw std::runtime_error("suite fault");
  });
  ui.ExpectDialog(IDD_GJ_HFJC_CHOOSE).Click(IDC_HFJC_START);
  // The exception does not escape DoModal; the dialog still ends with IDOK and the failure shows
  // up in the transcript.
  EXPECT_EQ(rebar.DoModal(), IDOK);
  EXPECT_TRUE(hiddenWhileRunning) << "the dialog steps aside while the checks run";
  EXPECT_FALSE(rebar.IsEditorCommandActive()) << "and comes back after the failure";
  ASSERT_NE(HfjcResultDlg, nullptr);
  EXPECT_EQ(HfjcResultDlg->View().RowCount(), 2);
  EXPECT_NE(qzplat::HostConsole::Instance().Transcript().find(L"Catch Error"), std::wstring::npos);
}

}  // namespace
}  // namespace qztest
