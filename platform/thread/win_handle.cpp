#include "platform/thread/win_handle.h"

#include <cstdint>
#include <map>
#include <mutex>

#include "platform/thread/wait_hub.h"
#include "platform/win/winerror.h"

namespace qzplat {
namespace {

struct HandleTable {
  // Starts well clear of null and INVALID_HANDLE_VALUE; steps like the target.
  std::uintptr_t next = 0x1000;
  std::map<std::uintptr_t, std::shared_ptr<KernelObject>> open;
};

// Guarded by the wait hub's lock; never destroyed (detached threads close
// their handles late).
HandleTable& Table() {
  static HandleTable* table = new HandleTable;
  return *table;
}

}  // namespace

HANDLE OpenHandle(std::shared_ptr<KernelObject> object) {
  if (!object) return nullptr;
  std::lock_guard<std::mutex> lock(WaitHub::Instance().Mutex());
  HandleTable& t = Table();
  const std::uintptr_t value = t.next;
  t.next += 4;
  t.open.emplace(value, std::move(object));
  return reinterpret_cast<HANDLE>(value);
}

std::shared_ptr<KernelObject> FindHandle(HANDLE handle) {
  std::lock_guard<std::mutex> lock(WaitHub::Instance().Mutex());
  const auto& open = Table().open;
  auto it = open.find(reinterpret_cast<std::uintptr_t>(handle));
  return it == open.end() ? nullptr : it->second;
}

}  // namespace qzplat

BOOL CloseHandle(HANDLE handle) {
  std::shared_ptr<qzplat::KernelObject> released;  // freed after the lock
  std::lock_guard<std::mutex> lock(qzplat::WaitHub::Instance().Mutex());
  auto& open = qzplat::Table().open;
  auto it = open.find(reinterpret_cast<std::uintptr_t>(handle));
  if (it == open.end()) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  released = std::move(it->second);
  open.erase(it);
  return TRUE;
}
