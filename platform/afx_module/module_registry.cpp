#include "platform/afx_module/module_registry.h"

#include <map>
#include <cstdint>
#include <mutex>

#include "platform/win/fileapi.h"

namespace qzplat {
namespace {

struct Registry {
  std::mutex mutex;
  std::map<HINSTANCE, std::wstring> paths;
  // Handles the registry makes itself are never used twice in a process
  // (what a module registered under one must not pass to the next); they
  // are never read through.
  std::uintptr_t nextToken = 0x7A000000;
};

Registry& TheRegistry() {
  static Registry r;
  return r;
}

}  // namespace

HINSTANCE RegisterModule(const std::wstring& path, void* native) {
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  HINSTANCE h = static_cast<HINSTANCE>(native);
  if (!h) {
    h = reinterpret_cast<HINSTANCE>(r.nextToken);
    r.nextToken += 0x10000;
  }
  r.paths[h] = path;
  RegisterModuleFileName(h, path.c_str());
  return h;
}

void UnregisterModule(HINSTANCE module) {
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  if (r.paths.erase(module)) RegisterModuleFileName(module, nullptr);
}

bool IsRegisteredModule(HINSTANCE module) {
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  return r.paths.count(module) != 0;
}

std::optional<std::wstring> ModulePath(HINSTANCE module) {
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  const auto it = r.paths.find(module);
  if (it == r.paths.end()) return std::nullopt;
  return it->second;
}

}  // namespace qzplat
