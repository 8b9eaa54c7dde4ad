#include "host/add_qd_command.h"

#include <string>
#include <vector>

#include "host/builtin_commands.h"
#include "platform/acad/ed/command_line.h"
#include "platform/acad/host_console.h"
#include "platform/acad/rx/dynamic_linker.h"

namespace qzhost {
namespace {

using ShowAddQd = int (*)(const wchar_t* code, const wchar_t* codes);

}  // namespace

void AddAddQdCommand() {
  qzplat::CommandLine::Instance().AddBuiltIn(L"HOSTADDQD", [](const std::vector<std::wstring>& args) {
    auto& console = qzplat::HostConsole::Instance();
    if (args.empty()) {
      console.Print(L"\n用法: HOSTADDQD 清单编码 [已用清单编号,...]");
      return;
    }
    const auto show = reinterpret_cast<ShowAddQd>(acrxDynamicLinker->getSymbolAddress(kModuleFileName, L"qzShowAddQdDialog"));
    if (!show) {
      console.Print(std::wstring(L"\n") + kModuleFileName + L" 未加载,或没有添加新清单对话框。");
      return;
    }
    show(args[0].c_str(), args.size() > 1 ? args[1].c_str() : nullptr);
  });
}

}  // namespace qzhost
