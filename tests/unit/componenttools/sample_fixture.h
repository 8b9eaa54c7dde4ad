// A fresh copy of the sample project with its system data, floor "2"
// (floor id 3) current with its drawing open, the module's resources, and a
// scripted UI driver; helpers find entities by handle and feed the prompts.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/acad/db/acdb.h"
#include "platform/acad/docman/doc_manager.h"
#include "platform/acad/host_console.h"
#include "platform/res/module_resources.h"
#include "platform/text/encoding.h"
#include "platform/ui/scripted_ui_driver.h"
#include "suite/qzarxcore/QzFunCad.h"
#include "suite/qzcomps/CQZUI_Context.h"
#include "suite/qzprojdb/CProjectVar.h"
#include "suite/qzprojdb/CSLComponentManager.h"
#include "suite/qzprojdb/ProjectSession.h"

namespace tools_test {

// Gives each test its own project on disk and puts the process-wide state back afterwards. SetUp
// copies the samples into a temporary folder, opens the project there and then floor 3; the order
// matters because the floor's drawing is taken from that copy. A test then queues dialog answers
// on ui and prompt answers through Feed, and looks at the drawing through Db and Id. TearDown
// counts the objects left open, closes documents and project, and removes the folder.
inline std::string U8(const CString& s) { return s.ToUtf8(); }
inline CString Wide(const std::filesystem::path& p) { return CString(qzplat::Utf8ToWide(p.string())); }

// Serves prompt answers from a queue in the order given. Next takes a line away, while Peek shows
// the same line again until Next is called.
class Lines final : public qzplat::IInputSource {
 public:
  explicit Lines(std::vector<std::wstring> lines) : lines_(lines.begin(), lines.end()) {}
  std::optional<std::wstring> Next() override {
    // No value means the input has run out. That differs from an empty line, which is an answer of
    // its own and has to be fed explicitly.
    if (lines_.empty()) return std::nullopt;
    std::wstring line = lines_.front();
    lines_.pop_front();
    return line;
  }
  std::optional<std::wstring> Peek() override {
    if (lines_.empty()) return std::nullopt;
    return lines_.front();
  }
  bool IsScript() const override { return true; }

 private:
  std::deque<std::wstring> lines_;
};

class SampleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qzplat::HostConsole::Instance().Reset();
    qzplat::res::SetResourceScript(nullptr, qzplat::Utf8ToWide(std::string(QZ_SOURCE_DIR) + "/resources/qzeditother.rc"));
    const std::filesystem::path samples = std::filesystem::path(QZ_BINARY_DIR) / "samples";
    // A failed ASSERT here ends SetUp and the test body is skipped, but TearDown still runs, which
    // is why it checks curDoc first.
    ASSERT_TRUE(std::filesystem::exists(samples / "project" / "project.qzdb")) << "build the target qzsamples first";
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("tools_") + info->test_suite_name() + "_" + info->name();
    // Names of parameterised tests contain slashes, which would otherwise split the folder name
    // into nested folders.
    for (char& c : name)
      if (c == '/') c = '_';
    // The process id keeps test processes that run side by side out of each other's folders.
    dir_ = std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
    // Process ids come round again, and the copies below would fail on files already in place.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    std::filesystem::copy(samples / "project", dir_ / "project", std::filesystem::copy_options::recursive);
    std::filesystem::copy(samples / "sysdata", dir_ / "sysdata", std::filesystem::copy_options::recursive);
    CString error;
    ASSERT_TRUE(qzsuite::OpenProject({Wide(dir_ / "project"), Wide(dir_ / "sysdata"), Wide(dir_)}, error)) << U8(error);
    // Run mode and level live in singletons, so each test begins from quantity mode and base level
    // whatever ran before it.
    CQZUI_Context::Instance()->SetSoftRunMode(0);
    CProjectVar::Instance()->SetCurLevel(0);
    OpenFloor(3);
    ui.AllowUnexpectedMessageBoxes(true);
  }
  void TearDown() override {
    // The count has to be read before closeAll, as the database goes with its document.
    if (curDoc()) {
      EXPECT_EQ(curDoc()->database()->qzNumOpenObjects(), 0) << "every object opened is closed again";
    }
    acDocManager->closeAll();
    qzsuite::CloseProject();
    CQZUI_Context::Instance()->SetSoftRunMode(0);
    CProjectVar::Instance()->SetCurLevel(0);
    qzplat::HostConsole::Instance().Reset();
    std::error_code ec;
    // With the error code this call does not throw, so a folder that cannot be removed does not
    // fail the test.
    std::filesystem::remove_all(dir_, ec);
  }

  void OpenFloor(int floorId) {
    acDocManager->closeAll();
    CSLComponentManager::Instance()->SetCurFloorID(floorId);
    const auto path = dir_ / "project" / ("floor_" + std::to_string(floorId) + ".dwg");
    // A failed ASSERT returns from OpenFloor only, and the caller carries on with its next
    // statement.
    ASSERT_EQ(acDocManager->appContextOpenDocument(path.wstring().c_str()), Acad::eOk);
  }
  AcDbDatabase* Db() const { return curDoc()->database(); }
  AcDbObjectId Id(const wchar_t* handle) const {
    AcDbObjectId id;
    // On an unknown handle the test is marked failed but goes on, with whatever id the lookup
    // left.
    EXPECT_TRUE(QzFun::cad::Handle2Id(QzFun::cad::Str2Handle(handle), id, Db())) << qzplat::WideToUtf8(handle);
    return id;
  }
  static void Feed(std::vector<std::wstring> lines) {
    // Replaces the input source as a whole, so lines left over from an earlier Feed are dropped.
    qzplat::HostConsole::Instance().SetInput(std::make_unique<Lines>(std::move(lines)));
  }
  static std::string Transcript() { return qzplat::WideToUtf8(qzplat::HostConsole::Instance().Transcript()); }

  qzplat::ScriptedUiDriver ui;
  std::filesystem::path dir_;
};

}  // namespace tools_test
