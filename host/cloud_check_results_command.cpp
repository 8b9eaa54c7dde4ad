#include "host/cloud_check_results_command.h"

#include <cwchar>

#include "modelcheck/ui/CloudCheckResultsService.h"
#include "platform/acad/ed/command_line.h"
#include "platform/acad/host_console.h"
#include "platform/acad/rx/rx_dictionary.h"

namespace qzhost {
namespace {

void Print(const std::wstring& text) { qzplat::HostConsole::Instance().Print(L"\n" + text); }

CCloudCheckResultsService* Service() {
  auto* service = static_cast<CCloudCheckResultsService*>(acrxSysRegistry()->at(kCloudCheckResultsServiceKey));
  if (!service) Print(L"模型检查结果不可用: 模块未加载。");
  return service;
}

}  // namespace

void AddCloudCheckResultsCommands() {
  auto& line = qzplat::CommandLine::Instance();
  line.AddBuiltIn(L"HOSTCLOUDFINDINGS", [](const std::vector<std::wstring>& words) {
    CCloudCheckResultsService* service = Service();
    if (!service) return;
    CUIntArray types;
    for (const std::wstring& w : words) {
      wchar_t* end = nullptr;
      const long type = std::wcstol(w.c_str(), &end, 10);
      if (w.empty() || *end != L'\0' || type <= 0) {
        Print(L"检查类型须为正整数: " + w);
        return;
      }
      types.Add(static_cast<UINT>(type));
    }
    CStringArray lines;
    if (!service->GetFindingLines(types, lines)) {
      Print(L"尚未进行模型检查。");
      return;
    }
    for (int i = 0; i < lines.GetSize(); ++i) Print(lines.GetAt(i).GetString());
    Print(L"共 " + std::to_wstring(lines.GetSize()) + L" 项");
  });
  line.AddBuiltIn(L"HOSTCLOUDREFRESH", [](const std::vector<std::wstring>&) {
    CCloudCheckResultsService* service = Service();
    if (!service) return;
    Print(service->Refresh() ? L"已重新检查。" : L"没有可重新检查的结果。");
  });
}

}  // namespace qzhost
