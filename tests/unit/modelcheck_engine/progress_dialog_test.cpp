// The progress window (dialog 230) over its model: the list, the bar and
// the stop button, reports from a worker thread whose control work runs on
// the user-interface thread.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "modelcheck/engine/ui/DlgCloudCheckProgress.h"
#include "platform/res/module_resources.h"
#include "platform/text/encoding.h"
#include "platform/thread/ui_thread.h"
#include "platform/ui/scripted_ui_driver.h"
#include "platform/ui/ui_lines.h"
#include "platform/ui/ui_render.h"
#include "resources/resource.h"

namespace {

// Drives the real dialog without a screen and judges it by its rendered text. The fixture loads
// the resource script, binds the user-interface thread and creates the dialog over a three-row
// module set; the tests then send reports, press the stop button through a scripted line, and
// search the rendering for rows and bar position. Reports made on the test's own thread show at
// once, whereas a worker's report appears only after the bound thread pumps.
std::unique_ptr<CSQLDataSet> Modules() {
  auto set = std::make_unique<CSQLDataSet>();
  set->AddField(L"id", ftInteger);
  set->AddField(L"name", ftString);
  set->AddField(L"progress", ftInteger);
  for (const auto& [id, name, weight] :
       {std::tuple{1, L"抗震等级设置", 30}, std::tuple{100, L"上下层砼等级", 50}, std::tuple{101, L"砼等级", 20}}) {
    const int r = set->InsertRow(0);
    set->SetAsInteger(L"id", r, id);
    set->SetAsString(L"name", r, name);
    set->SetAsInteger(L"progress", r, weight);
  }
  return set;
}

class ProgressDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The dialog is created from its resource id, so the script that holds its template has to be
    // set before Create.
    qzplat::res::SetResourceScript(nullptr, qzplat::Utf8ToWide(std::string(QZ_SOURCE_DIR) + "/resources/qzeditother.rc"));
    // Makes the test's thread the user-interface thread, so that this thread is the one whose
    // pumping runs the control work of a worker.
    qzplat::UiThread::Instance().BindToCurrentThread();
    modules_ = Modules();
    dlg_ = std::make_unique<CDlgCloudCheckProgress>(modules_.get(), AcArray<int>{1, 100, 101});
    ASSERT_TRUE(dlg_->Create(IDD_DLG_CLOUDCHECKPROGRESS));
    dlg_->ShowWindow(SW_SHOW);
  }
  void TearDown() override {
    // The window goes first, then its object, and only then is the driver asked whether its script
    // was kept to, so that anything the closing does is still counted.
    dlg_->DestroyWindow();
    dlg_.reset();
    EXPECT_TRUE(ui_.Verify()) << qzplat::WideToUtf8(ui_.Report());
  }
  std::string Shown() { return qzplat::WideToUtf8(qzplat::RenderWindow(*dlg_)); }

  qzplat::ScriptedUiDriver ui_;
  // Declared before the dialog, which is given a plain pointer to this set, so the set is
  // destroyed after it.
  std::unique_ptr<CSQLDataSet> modules_;
  std::unique_ptr<CDlgCloudCheckProgress> dlg_;
};

TEST_F(ProgressDialogTest, ReportsFillTheListAndTheBar) {
  EXPECT_NE(Shown().find("[position 0 of 0..101]"), std::string::npos) << Shown();
  // Type 100 reports twice. The second text replaces the first in the same row, and its share of
  // the bar goes to the full 50, so the total is 50 + 30 + 20 = 100.
  dlg_->UpdateProgress(100, L"共检测出1项", 0.5);
  dlg_->UpdateProgress(1, L"共检测出0项", 1.0);
  dlg_->UpdateProgress(100, L"共检测出3项", 1.0);
  dlg_->UpdateProgress(101, L"共检测出2项", 1.0);
  const std::string shown = Shown();
  EXPECT_NE(shown.find("[position 100 of 0..101]"), std::string::npos) << shown;
  EXPECT_NE(shown.find("\"99%\""), std::string::npos) << shown;
  // Rows stand in the order of first report, not in the order of selection or of type: 100 came
  // first and keeps row 0. The data value is the check type.
  EXPECT_NE(shown.find("#0 \"1\" | \"上下层砼等级\" | \"共检测出3项\" data=100"), std::string::npos) << shown;
  EXPECT_NE(shown.find("#1 \"2\" | \"抗震等级设置\" | \"共检测出0项\" data=1"), std::string::npos) << shown;
  EXPECT_NE(shown.find("#2 \"3\" | \"砼等级\" | \"共检测出2项\" data=101"), std::string::npos) << shown;
}

TEST_F(ProgressDialogTest, TheStopButtonSetsTheFlagUntilTheNextRun) {
  EXPECT_FALSE(dlg_->IsStopRequested());
  // An empty answer means that the scripted click was carried out.
  EXPECT_EQ(qzplat::PerformUiLine(*dlg_, L"click 394"), L"");
  EXPECT_TRUE(dlg_->IsStopRequested());
  // Puts a row into the list, so that the reset below has something to clear.
  dlg_->UpdateProgress(1, L"共检测出0项", 1.0);
  dlg_->ResetForRun(modules_.get(), {101});
  EXPECT_FALSE(dlg_->IsStopRequested());
  const std::string shown = Shown();
  // The text "data=1" is also the start of "data=100" and "data=101", so this finds a leftover row
  // of any of the three types.
  EXPECT_EQ(shown.find("data=1"), std::string::npos) << "the rows went: " << shown;
  EXPECT_NE(shown.find("[position 0 of 0..21]"), std::string::npos) << shown;
}

TEST_F(ProgressDialogTest, AWorkersReportWaitsForTheUserInterfaceThreadToShowIt) {
  std::atomic<bool> done{false};
  std::atomic<bool> stopSeen{false};
  // The worker uses the flags and the dialog by reference, so it has to be joined before the
  // test's locals go out of scope.
  std::thread worker([&] {
    dlg_->UpdateProgress(101, L"共检测出4项", 1.0);
    while (!dlg_->IsStopRequested()) std::this_thread::yield();
    stopSeen = true;
    done = true;
  });
  // The worker's control work cannot run before this thread pumps.
  EXPECT_EQ(Shown().find("共检测出4项"), std::string::npos);
  // The model's row and the drawn list are awaited one after the other, since a row in the model
  // does not yet mean that the window shows it.
  ASSERT_TRUE(qzplat::UiThread::Instance().PumpUntil([&] { return dlg_->Model().Rows().size() == 1; }, 10000));
  ASSERT_TRUE(qzplat::UiThread::Instance().PumpUntil([&] { return Shown().find("共检测出4项") != std::string::npos; },
                                                      10000));
  EXPECT_EQ(qzplat::PerformUiLine(*dlg_, L"click 394"), L"");
  // Pumping goes on until the worker is through, so that any control work it still has queued can
  // run; the join then has nothing to wait for on this thread. The worker sets done last, so
  // stopSeen is settled by then.
  ASSERT_TRUE(qzplat::UiThread::Instance().PumpUntil([&] { return done.load(); }, 10000));
  worker.join();
  EXPECT_TRUE(stopSeen);
}

}  // namespace
