// The class library's root class and its run-time class information:
// IsKindOf, and dynamic creation of the classes declared DYNCREATE.
#pragma once
#include "platform/win/windef.h"

class CObject;

struct CRuntimeClass {
  const char* m_lpszClassName;
  int m_nObjectSize;
  CObject* (*m_pfnCreateObject)();
  const CRuntimeClass* (*m_pfnGetBaseClass)();

  // Null for a class not declared DYNCREATE.
  CObject* CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }
  bool IsDerivedFrom(const CRuntimeClass* base) const;
  // A registered class by name (DYNCREATE and DYNAMIC classes register).
  static const CRuntimeClass* FromName(const char* className);
};

namespace qzplat {
// Keeps a class findable by name; the IMPLEMENT_ macros make one each.
struct RuntimeClassRegistration {
  explicit RuntimeClassRegistration(const CRuntimeClass* cls);
};
}  // namespace qzplat

#define RUNTIME_CLASS(class_name) (class_name::GetThisClass())

#define DECLARE_DYNAMIC(class_name)                 \
 public:                                            \
  static const CRuntimeClass* GetThisClass();       \
  const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
  DECLARE_DYNAMIC(class_name)         \
  static CObject* CreateObject();

#define QZ_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, creator)                    \
  const CRuntimeClass* class_name::GetThisClass() {                                        \
    static const CRuntimeClass cls = {#class_name, static_cast<int>(sizeof(class_name)),    \
                                      creator, &base_class_name::GetThisClass};             \
    return &cls;                                                                            \
  }                                                                                         \
  const CRuntimeClass* class_name::GetRuntimeClass() const { return GetThisClass(); }      \
  static const qzplat::RuntimeClassRegistration qz_register_##class_name(class_name::GetThisClass());

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
  QZ_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)               \
  CObject* class_name::CreateObject() { return new class_name; }       \
  QZ_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, &class_name::CreateObject)

class CObject {
 public:
  virtual ~CObject() = default;
  static const CRuntimeClass* GetThisClass();
  virtual const CRuntimeClass* GetRuntimeClass() const;
  bool IsKindOf(const CRuntimeClass* cls) const { return GetRuntimeClass()->IsDerivedFrom(cls); }

 protected:
  CObject() = default;
  CObject(const CObject&) = default;
  CObject& operator=(const CObject&) = default;
};
