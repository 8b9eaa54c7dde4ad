// A fresh copy of a sample project with its system data, a scripted UI
// driver that answers message boxes, and the in-process spreadsheet
// application logging its calls and keeping its workbooks in memory.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/ModuleGlobals.h"
#include "platform/acad/host_console.h"
#include "platform/text/encoding.h"
#include "platform/ui/scripted_ui_driver.h"
#include "platform/ui_driver/ui_driver.h"
#include "suite/qzprojdb/ProjectSession.h"
#include "suite/qzshared/excel/ExcelApplication.h"
#include "tests/unit/support/test_project.h"

namespace reports_test {

inline std::string U8(const CString& s) { return qzplat::WideToUtf8(s.str()); }
using qztest::support::Wide;

class ReportsTest : public ::testing::Test {
 protected:
  // The switches of the spreadsheet application and the UI driver are shared by the whole program,
  // so each test starts by setting them all and does not depend on what ran before.
  void SetUp() override {
    qzplat::HostConsole::Instance().Reset();
    driver_.AllowUnexpectedMessageBoxes(true);
    qzplat::SetUiDriver(&driver_);
    qzsuite::excel::SetApplicationAvailable(true);
    qzsuite::excel::SetFailAtCall(0);
    qzsuite::excel::SetCallLogEnabled(true);
    qzsuite::excel::SetWriteOnHandOver(false);
    qzsuite::excel::SetOutputFolder(L"");
    // LastApplication then returns null until the test itself starts an application.
    qzsuite::excel::ForgetLastApplication();
  }
  void TearDown() override {
    // Closed before the folder is removed below, while the project's files are still in place.
    qzsuite::CloseProject();
    qzsuite::excel::SetFailAtCall(0);
    qzsuite::excel::SetCallLogEnabled(false);
    // Left at true, the opposite of what SetUp chooses, so tests of this class rely on SetUp to
    // turn it off again.
    qzsuite::excel::SetWriteOnHandOver(true);
    qzsuite::excel::SetApplicationAvailable(true);
    qzsuite::excel::ForgetLastApplication();
    // SetUp registered a pointer to the member driver_, which is destroyed with the test, so it
    // has to be taken back here.
    qzplat::SetUiDriver(nullptr);
    // dir_ is empty if the test never opened a sample.
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
  }

  // A failed ASSERT ends only this function; the calling test goes on. dir_ is set first, so
  // TearDown also removes a copy that was only half made.
  void OpenSample(const char* sample = "project") {
    dir_ = qztest::support::TestFolder("reports_");
    ASSERT_TRUE(qztest::support::CopySample(dir_, sample));
    ASSERT_TRUE(qztest::support::OpenSampleCopy(dir_));
  }

  void WritePageInfo(const std::string& text) {
    // The stream is a temporary, closed at the end of the statement, so the whole text is in the
    // file before an exporter reads it. Earlier content is replaced.
    std::ofstream(dir_ / "sysdata" / "reports" / "PageInfo.ini") << text;
  }
  void RemovePageInfo() { std::filesystem::remove(dir_ / "sysdata" / "reports" / "PageInfo.ini"); }

  // The first sheet of the first workbook of the last application. Call it only after an export
  // has made one: the EXPECT reports a missing workbook but does not stop the lines below it.
  const qzsuite::excel::ExcelSheetModel& Sheet() {
    auto app = qzsuite::excel::LastApplication();
    EXPECT_TRUE(app && !app->Workbooks().empty());
    return *app->Workbooks().front()->sheets.front();
  }
  std::string Text(int row, int col) {
    const auto* c = Sheet().Find(row, col);
    // A cell that does not exist, one with borders only and one with an empty value all give an
    // empty string, so a test for "" cannot tell them apart.
    return c && c->hasValue ? U8(c->value) : std::string();
  }
  std::string Transcript() { return qzplat::WideToUtf8(qzplat::HostConsole::Instance().Transcript()); }

  qzplat::ScriptedUiDriver driver_;
  std::filesystem::path dir_;
};

}  // namespace reports_test
