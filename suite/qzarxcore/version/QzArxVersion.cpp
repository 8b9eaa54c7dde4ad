#include "suite/qzarxcore/version/QzArxVersion.h"

#include <filesystem>
#include <map>

#include "platform/afx_module/module_registry.h"

namespace QzFun::oth {
namespace {
std::map<std::wstring, ArxBuild>& Builds() {
  static std::map<std::wstring, ArxBuild> builds;
  return builds;
}
}  // namespace

bool QzArxVersion(HINSTANCE module, const wchar_t* date, const wchar_t* time) {
  const auto path = qzplat::ModulePath(module);
  if (!path) return false;
  const std::wstring name = std::filesystem::path(*path).filename().wstring();
  Builds()[name] = ArxBuild{date ? date : L"", time ? time : L""};
  return true;
}

std::optional<ArxBuild> GetArxVersion(const std::wstring& moduleFileName) {
  const auto it = Builds().find(moduleFileName);
  if (it == Builds().end()) return std::nullopt;
  return it->second;
}

}  // namespace QzFun::oth
