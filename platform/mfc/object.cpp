/*
 * Keeps the list of registered run-time classes and answers questions about them. Registration
 * objects add entries during static initialisation, FromName searches the list by name under the
 * same lock, and IsDerivedFrom needs no list because it follows the base links.
 */
#include "platform/mfc/object.h"

#include <cstring>
#include <mutex>
#include <vector>

namespace {

struct Registry {
  std::mutex mutex;
  std::vector<const CRuntimeClass*> classes;
};

// Built on first use, so registrations in other source files can run before this file's own
// statics are initialised.
Registry& Classes() {
  static Registry r;
  return r;
}

}  // namespace

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
  for (const CRuntimeClass* c = this; c; c = c->m_pfnGetBaseClass ? c->m_pfnGetBaseClass() : nullptr) {
    if (c == base) return true;
    // A class that names itself as its base would otherwise loop forever.
    if (c->m_pfnGetBaseClass && c->m_pfnGetBaseClass() == c) break;
  }
  return false;
}

const CRuntimeClass* CRuntimeClass::FromName(const char* className) {
  if (!className) return nullptr;
  Registry& r = Classes();
  std::lock_guard<std::mutex> lock(r.mutex);
  for (const CRuntimeClass* c : r.classes)
    if (std::strcmp(c->m_lpszClassName, className) == 0) return c;
  return nullptr;
}

namespace qzplat {
RuntimeClassRegistration::RuntimeClassRegistration(const CRuntimeClass* cls) {
  Registry& r = Classes();
  std::lock_guard<std::mutex> lock(r.mutex);
  r.classes.push_back(cls);
}
}  // namespace qzplat

const CRuntimeClass* CObject::GetThisClass() {
  static const CRuntimeClass cls = {"CObject", static_cast<int>(sizeof(CObject)), nullptr, nullptr};
  return &cls;
}

const CRuntimeClass* CObject::GetRuntimeClass() const { return GetThisClass(); }
