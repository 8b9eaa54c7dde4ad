#include "host/host_session.h"

#include "suite/qzprojdb/CSLComponentManager.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>

#include "host/background_work.h"
#include "host/builtin_commands.h"
#include "host/component_selection.h"
#include "host/add_qd_command.h"
#include "host/clipboard_command.h"
#include "host/cloud_check_results_command.h"
#include "host/command_prompt.h"
#include "host/floor_list_command.h"
#include "host/current_drawing.h"
#include "host/drawing_commands.h"
#include "host/drawing_file_commands.h"
#include "host/other_module_commands.h"
#include "host/plan_command.h"
#include "host/region_check_command.h"
#include "host/test_dialog_command.h"
#include "host/view_commands.h"
#include "host/host_paths.h"
#include "host/host_ui_driver.h"
#include "host/line_input.h"
#include "host/window_driver_hook.h"
#include "platform/acad/ed/command_line.h"
#include "platform/acad/host_console.h"
#include "platform/acad/rx/dynamic_linker.h"
#include "platform/afx_module/ole_init.h"
#include "platform/mfc/host_frame.h"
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
  // A damaged project opens read-only; say so before anything else. The
  // transcript names files relative to the project folder.
  CString warning = qzsuite::ProjectOpenWarning();
  warning.Replace(qzsuite::ProjectDirectory() + L"/", L"");
  if (!warning.IsEmpty()) console.Print(L"\n" + warning.str());
  if (floor) CSLComponentManager::Instance()->SetCurFloorID(*floor);
  OpenCurrentFloorDrawing();
}

// Shown to a user at a terminal; a script's transcript starts with its first line.
void PrintBanner(const HostPaths& paths) {
  qzplat::HostConsole::Instance().Print(
      L"\nqzhost: 其他项目模块 qzeditother.arx 的宿主。工程: " + paths.project +
      L"\n输入 HOSTCOMMANDS 列出命令，QUIT 退出；用 ^C 取消提示。脚本与对话框的写法见 docs/host-scripts.md 和 docs/ui-driver.md。");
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
  AddDrawingCommands();
  AddPlanCommand();
  AddViewCommands();
  AddTestDialogCommand(paths.programDir);
  AddClipboardCommand();
  AddRegionCheckCommand(!options.noExcel);
  AddAddQdCommand();
  AddOtherModuleCommands();
  AddFloorListCommand();  // the floor copy's checks
  AddComponentSelection();
  AddDrawingFileCommands();
  AddCloudCheckResultsCommands();
  const std::wstring module = (std::filesystem::path(paths.programDir) / kModuleFileName).wstring();
  acrxDynamicLinker->loadModule(module.c_str(), false);
  if (console.Input() && !console.Input()->IsScript()) PrintBanner(paths);

  auto& commandLine = qzplat::CommandLine::Instance();
  while (!quit) {
    qzplat::UiThread::Instance().Pump();
    WaitForWorkerThreads();
    commandLine.RunQueued();
    if (quit) break;
    const auto line = console.Prompt(qzplat::kCommandPrompt);
    if (!line) break;
    RunPromptLine(*line, driver);
  }

  acrxDynamicLinker->unloadAll();
  RemoveViewRecording();
  CloseCurrentDrawing();
  qzsuite::CloseProject();
  console.EndLine();
  qzplat::SetUiDriver(nullptr);
  commandLine.RemoveBuiltIns();
  return 0;
}

}  // namespace qzhost
