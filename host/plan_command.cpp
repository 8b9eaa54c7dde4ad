#include "host/plan_command.h"

#include "platform/acad/ed/adscodes.h"
#include "platform/acad/ed/command_line.h"
#include "platform/acad/ed/editor_input.h"
#include "platform/acad/ed/system_variables.h"
#include "platform/acad/host_console.h"

namespace qzhost {

void AddPlanCommand() {
  qzplat::CommandLine::Instance().AddBuiltIn(L"PLAN", [](const std::vector<std::wstring>& words) {
    if (words.empty()) {
      // Asked at the prompt when the option did not come with the command.
      acedInitGet(0, L"C U W");
      ACHAR option[32] = {};
      const int rc = acedGetKword(L"\n输入选项 [当前UCS(C)/UCS(U)/世界(W)] <当前UCS>: ", option, 32);
      if (rc != RTNORM && rc != RTNONE) return;
    }
    // Every option looks straight down in this host, which knows only the world system.
    qzplat::SystemVariables::Instance().Assign(L"VIEWDIR", qzplat::SysVarValue::Point3d(0, 0, 1));
    qzplat::HostConsole::Instance().Print(L"\n正在重生成模型。");
  });
}

}  // namespace qzhost
