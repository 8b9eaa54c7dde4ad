#include "host/builtin_commands.h"

#include <filesystem>
#include <sstream>

#include "platform/acad/ed/command_line.h"
#include "platform/acad/ed/command_stack.h"
#include "platform/acad/host_console.h"
#include "platform/acad/rx/dynamic_linker.h"

namespace qzhost {
namespace {

void ListCommands() {
  auto& console = qzplat::HostConsole::Instance();
  for (const AcEdCommand* cmd : acedRegCmds->commandsInOrder()) {
    std::wostringstream line;
    line << L"\n" << cmd->globalName() << L" " << cmd->groupName() << L" 0x" << std::hex
         << static_cast<unsigned>(cmd->commandFlags());
    console.Print(line.str());
  }
}

// A module named by its file name is the one beside the host.
std::wstring ModulePath(const std::wstring& moduleDir, const std::vector<std::wstring>& args) {
  const std::wstring name = args.empty() ? std::wstring(kModuleFileName) : args.front();
  const std::filesystem::path path(name);
  return path.has_parent_path() ? name : (std::filesystem::path(moduleDir) / path).wstring();
}

}  // namespace

void AddBuiltinCommands(const std::wstring& moduleDir, bool& quit) {
  auto& line = qzplat::CommandLine::Instance();
  line.AddBuiltIn(L"HOSTCOMMANDS", [](const std::vector<std::wstring>&) { ListCommands(); });
  line.AddBuiltIn(L"HOSTLOAD", [moduleDir](const std::vector<std::wstring>& args) {
    acrxDynamicLinker->loadModule(ModulePath(moduleDir, args).c_str(), true);
  });
  line.AddBuiltIn(L"HOSTUNLOAD", [moduleDir](const std::vector<std::wstring>& args) {
    acrxDynamicLinker->unloadModule(ModulePath(moduleDir, args).c_str(), true);
  });
  // A module may refuse the quit (the user chose to stay with unsaved edits).
  line.AddBuiltIn(L"QUIT", [&quit](const std::vector<std::wstring>&) { quit = acrxDynamicLinker->sendQuitMessage(); });
}

}  // namespace qzhost
