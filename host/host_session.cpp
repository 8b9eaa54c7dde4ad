#include "suite/qzprojdb/CSLComponentManager.h"
#include "host/host_session.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <iostream>

#include "host/builtin_commands.h"
#include "host/plan_command.h"
#include "platform/mfc/host_frame.h"
#include "host/test_dialog_command.h"
#include "host/clipboard_command.h"
#include "host/region_check_command.h"
#include "host/drawing_commands.h"
#include "host/current_drawing.h"
#include "host/host_paths.h"
#include "host/host_ui_driver.h"
#include "host/line_input.h"
#include "host/window_driver_hook.h"
#include "platform/acad/ed/command_line.h"
#include "platform/acad/host_console.h"
#include "platform/acad/rx/dynamic_linker.h"
#include "platform/afx_module/ole_init.h"
#include "platform/text/encoding.h"
#include "platform/thread/ui_thread.h"
#include "suite/qzcomps/CQZUI_Context.h"
#include "suite/qzprojdb/ProjectSession.h"

namespace qzhost {
namespace {

// Standard output gets the transcript as it is written; the line break that
// would open it is left out.
void WriteOut(const std::wstring& text) {
  static bool started = false;
  std::string bytes = qzplat::WideToUtf8(text);
  if (!started && !bytes.empty()) {
    started = true;
    if (bytes.front() == '\n') bytes.erase(0, 1);
  }
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  std::fflush(stdout);
}

void OpenProjectAndDrawing(const HostPaths& paths, std::optional<int> floor) {
  auto& console = qzplat::HostConsole::Instance();
  qzsuite::ProjectPaths project;
  project.projectDir = CString(paths.project);
  project.sysDataPath = CString(paths.sysdata);
  project.appPath = CString(paths.programDir);
  CString error;
  if (!qzsuite::OpenProject(project, error)) {
    console.Print(L"\n无法打开工程: " + error.str());
    return;
  }
  if (floor) CSLComponentManager::Instance()->SetCurFloorID(*floor);
  OpenCurrentFloorDrawing();
}

}  // namespace

int RunHost(const HostOptions& options) {
  auto& console = qzplat::HostConsole::Instance();
  if (!options.script.empty()) {
    auto script = ScriptInput::Open(options.script);
    if (!script) {
      std::fputs(qzplat::WideToUtf8(L"无法读取脚本 " + options.script + L"\n").c_str(), stderr);
      return 2;
    }
    console.SetInput(std::move(script));
  } else {
    console.SetInput(std::make_unique<TerminalInput>(std::cin, ::isatty(STDIN_FILENO) != 0));
  }
  console.SetSink(WriteOut);
  qzplat::UiThread::Instance();  // this thread is the user-interface thread
  qzplat::EnsureHostFrame();      // the frame the module's modeless windows are owned by
  HostUiDriver driver(MakeWindowDriver());
  qzplat::SetUiDriver(&driver);
  qzplat::SetOleInitFails(options.oleFails);

  const HostPaths paths = ResolveHostPaths(options);
  OpenProjectAndDrawing(paths, options.floor);
  if (options.runMode) CQZUI_Context::Instance()->SetSoftRunMode(*options.runMode);

  bool quit = false;
  AddBuiltinCommands(paths.programDir, quit);
  AddPlanCommand();
  AddTestDialogCommand(paths.programDir);
  AddClipboardCommand();
  AddRegionCheckCommand(!options.noExcel);
  AddDrawingCommands();
  const std::wstring module = (std::filesystem::path(paths.programDir) / kModuleFileName).wstring();
  acrxDynamicLinker->loadModule(module.c_str(), false);

  auto& commandLine = qzplat::CommandLine::Instance();
  while (!quit) {
    qzplat::UiThread::Instance().Pump();
    commandLine.RunQueued();
    if (quit) break;
    const auto line = console.Prompt(qzplat::kCommandPrompt);
    if (!line) break;
    if (driver.HandleCommandLine(*line)) continue;
    commandLine.Execute(*line);
  }

  acrxDynamicLinker->unloadAll();
  CloseCurrentDrawing();
  qzsuite::CloseProject();
  console.EndLine();
  qzplat::SetUiDriver(nullptr);
  commandLine.RemoveBuiltIns();
  return 0;
}

}  // namespace qzhost
