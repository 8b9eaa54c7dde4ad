// A fresh copy of a sample project with its system data, a scripted UI
// driver that answers message boxes, and the in-process spreadsheet
// application logging its calls and keeping its workbooks in memory.
#pragma once
#include <gtest/gtest.h>

#include <unistd.h>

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

namespace reports_test {

inline std::string U8(const CString& s) { return qzplat::WideToUtf8(s.str()); }
inline CString Wide(const std::filesystem::path& p) { return CString(qzplat::Utf8ToWide(p.string())); }

class ReportsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qzplat::HostConsole::Instance().Reset();
    driver_.AllowUnexpectedMessageBoxes(true);
    qzplat::SetUiDriver(&driver_);
    qzsuite::excel::SetApplicationAvailable(true);
    qzsuite::excel::SetFailAtCall(0);
    qzsuite::excel::SetCallLogEnabled(true);
    qzsuite::excel::SetWriteOnHandOver(false);
    qzsuite::excel::SetOutputFolder(L"");
    qzsuite::excel::ForgetLastApplication();
  }
  void TearDown() override {
    qzsuite::CloseProject();
    qzsuite::excel::SetFailAtCall(0);
    qzsuite::excel::SetCallLogEnabled(false);
    qzsuite::excel::SetWriteOnHandOver(true);
    qzsuite::excel::SetApplicationAvailable(true);
    qzsuite::excel::ForgetLastApplication();
    qzplat::SetUiDriver(nullptr);
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
  }

  void OpenSample(const char* sample = "project") {
    const std::filesystem::path samples = std::filesystem::path(QZ_BINARY_DIR) / "samples";
    ASSERT_TRUE(std::filesystem::exists(samples / sample / "project.qzdb")) << "build the target qzsamples first";
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           (std::string("reports_") + info->name() + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    std::filesystem::copy(samples / sample, dir_ / "project", std::filesystem::copy_options::recursive);
    std::filesystem::copy(samples / "sysdata", dir_ / "sysdata", std::filesystem::copy_options::recursive);
    CString error;
    ASSERT_TRUE(qzsuite::OpenProject({Wide(dir_ / "project"), Wide(dir_ / "sysdata"), Wide(dir_)}, error)) << U8(error);
  }

  void WritePageInfo(const std::string& text) {
    std::ofstream(dir_ / "sysdata" / "reports" / "PageInfo.ini") << text;
  }
  void RemovePageInfo() { std::filesystem::remove(dir_ / "sysdata" / "reports" / "PageInfo.ini"); }

  const qzsuite::excel::ExcelSheetModel& Sheet() {
    auto app = qzsuite::excel::LastApplication();
    EXPECT_TRUE(app && !app->Workbooks().empty());
    return *app->Workbooks().front()->sheets.front();
  }
  std::string Text(int row, int col) {
    const auto* c = Sheet().Find(row, col);
    return c && c->hasValue ? U8(c->value) : std::string();
  }
  std::string Transcript() { return qzplat::WideToUtf8(qzplat::HostConsole::Instance().Transcript()); }

  qzplat::ScriptedUiDriver driver_;
  std::filesystem::path dir_;
};

}  // namespace reports_test
