// The module loaded as the host loads it, without the loader: a module
// handle of its own, the process attach, the load message; and a project
// of its own in a temporary folder. Message boxes are recorded.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ModuleEntry.h"
#include "platform/acad/ed/command_line.h"
#include "platform/acad/ed/system_variables.h"
#include "platform/acad/host_console.h"
#include "platform/acad/rx/app_messages.h"
#include "platform/afx_module/module_registry.h"
#include "platform/res/module_resources.h"
#include "platform/afx_module/ole_init.h"
#include "platform/ui_driver/ui_driver.h"
#include "suite/qzcomps/CQZUI_Context.h"
#include "suite/qzprojdb/CAccessProject_ProjectInfoTable.h"
#include "suite/qzprojdb/ProjectInfoMacro.h"
#include "suite/qzprojdb/ProjectSession.h"

namespace qztest {

struct RecordedBox {
  std::wstring text, caption;
  UINT flags;
};

class RecordingUiDriver final : public qzplat::IUiDriver {
 public:
  int MessageBox(const std::wstring& text, const std::wstring& caption, UINT flags) override {
    boxes.push_back({text, caption, flags});
    return qzplat::DefaultMessageBoxAnswer(flags);
  }
  bool RunModal(CWnd&) override { return false; }
  std::vector<RecordedBox> boxes;
};

class NoInput final : public qzplat::IInputSource {
 public:
  std::optional<std::wstring> Next() override { return std::nullopt; }
  std::optional<std::wstring> Peek() override { return std::nullopt; }
  bool IsScript() const override { return true; }
};

class ModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qzplat::HostConsole::Instance().Reset();
    qzplat::HostConsole::Instance().SetInput(std::make_unique<NoInput>());
    qzplat::CommandLine::Instance().ClearQueue();
    qzplat::SystemVariables::Instance().Reset();
    qzplat::SetUiDriver(&ui_);
    qzplat::SetOleInitFails(false);
    CQZUI_Context::Instance()->SetSoftRunMode(0);
    static int serial = 0;
    dir_ = std::filesystem::temp_directory_path() /
           ("qzapp_test_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
  }

  void TearDown() override {
    Unload();
    qzsuite::CloseProject();
    qzplat::SetUiDriver(nullptr);
    qzplat::SetOleInitFails(false);
    CQZUI_Context::Instance()->SetSoftRunMode(0);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // The process attach and the load message, as the loader sends them.
  void Load() {
    module_ = qzplat::RegisterModule((dir_ / "qzeditother.arx").wstring());
    // The module's dialogs come from the resource script in the source tree.
    qzplat::res::SetResourceScript(module_, QZ_SOURCE_DIR L"/resources/qzeditother.rc");
    qzapp::OnProcessAttach(module_);
    qzapp::EntryPoint(AcRx::kInitAppMsg, module_);
  }
  void Unload() {
    if (!module_) return;
    qzapp::EntryPoint(AcRx::kUnloadAppMsg, module_);
    qzapp::OnProcessDetach();
    qzplat::UnregisterModule(module_);
    module_ = nullptr;
  }

  // A project of its own; qdMode 0 makes it a quota project.
  void OpenProject(int qdMode = 1) {
    CString error;
    ASSERT_TRUE(qzsuite::CreateProject(CString(dir_.wstring()), error)) << error.ToUtf8();
    qzsuite::ProjectPaths paths;
    paths.projectDir = CString(dir_.wstring());
    paths.sysDataPath = CString((dir_ / "sysdata").wstring());
    paths.appPath = CString(dir_.wstring());
    ASSERT_TRUE(qzsuite::OpenProject(paths, error)) << error.ToUtf8();
    CAccessProject_ProjectInfoTable info;
    ASSERT_TRUE(info.SetParmValue(ProjectInfoMacro::QDMode, qdMode ? L"1" : L"0"));
  }

  static void Run(const wchar_t* line) { qzplat::CommandLine::Instance().Execute(line); }
  static const std::wstring& Transcript() { return qzplat::HostConsole::Instance().Transcript(); }

  RecordingUiDriver ui_;
  HINSTANCE module_ = nullptr;
  std::filesystem::path dir_;
};

}  // namespace qztest
