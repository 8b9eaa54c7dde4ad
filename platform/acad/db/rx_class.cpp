#include "platform/acad/db/rx_class.h"

#include <map>
#include <mutex>

namespace {
struct Registry {
  std::mutex mutex;
  std::map<std::wstring, AcRxClass*> byName;
  std::vector<AcRxClass*> order;
};
Registry& TheRegistry() {
  static Registry r;
  return r;
}
}  // namespace

AcRxClass::AcRxClass(const ACHAR* name, AcRxClass* parent, AcRxPseudoConstructor constructor,
                     const ACHAR* dxfName, const ACHAR* appName)
    : name_(name ? name : L""),
      dxfName_(dxfName ? dxfName : L""),
      appName_(appName ? appName : L""),
      parent_(parent),
      constructor_(constructor) {}

bool AcRxClass::isDerivedFrom(const AcRxClass* other) const {
  for (const AcRxClass* c = this; c != nullptr; c = c->parent_)
    if (c == other) return true;
  return false;
}

bool acrxRegisterClass(AcRxClass* cls) {
  if (cls == nullptr) return false;
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  auto [it, added] = r.byName.emplace(cls->name(), cls);
  if (added) r.order.push_back(cls);
  return added || it->second == cls;
}

AcRxClass* acrxFindAcRxClass(const ACHAR* name) {
  if (name == nullptr) return nullptr;
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  auto it = r.byName.find(name);
  return it == r.byName.end() ? nullptr : it->second;
}

std::vector<AcRxClass*> acrxRegisteredClasses() {
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  return r.order;
}

AcRxClass* AcRxObject::desc() {
  static AcRxClass cls(L"AcRxObject", nullptr, nullptr);
  return &cls;
}

bool AcRxObject::isKindOf(const AcRxClass* cls) const {
  const AcRxClass* mine = isA();
  return mine != nullptr && mine->isDerivedFrom(cls);
}

namespace {
[[maybe_unused]] const bool qz_rx_registered_AcRxObject = acrxRegisterClass(AcRxObject::desc());
}
