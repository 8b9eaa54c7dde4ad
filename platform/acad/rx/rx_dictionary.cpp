#include "platform/acad/rx/rx_dictionary.h"

#include "platform/acad/rx/dynamic_linker.h"

ACRX_NO_CONS_DEFINE_MEMBERS(AcRxDictionary, AcRxObject)

AcRxObject* AcRxDictionary::at(const wchar_t* key) const {
  if (!key) return nullptr;
  const auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : it->second.get();
}

AcRxObject* AcRxDictionary::atPut(const wchar_t* key, AcRxObject* obj) {
  if (!key) return obj;
  auto& slot = entries_[key];
  AcRxObject* old = slot.release();
  slot.reset(obj);
  return old;
}

AcRxObject* AcRxDictionary::remove(const wchar_t* key) {
  if (!key) return nullptr;
  const auto it = entries_.find(key);
  if (it == entries_.end()) return nullptr;
  AcRxObject* obj = it->second.release();
  entries_.erase(it);
  return obj;
}

AcRxDictionary* acrxSysRegistry() {
  static AcRxDictionary* registry = [] {
    auto* r = new AcRxDictionary;
    r->atPut(ACRX_DYNAMIC_LINKER, new AcRxDynamicLinker);
    return r;
  }();
  return registry;
}
