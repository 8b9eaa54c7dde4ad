// The host's runtime classes: every drawing class has one AcRxClass that
// names it and knows its parent, so objects answer isA() and isKindOf(), and
// files name classes that the registry turns back into objects.
//
// A class declares ACRX_DECLARE_MEMBERS(CLASS) in its body and
// ACRX_DEFINE_MEMBERS(CLASS, PARENT) (or the NO_CONS form for abstract
// classes) in its source; the definition registers the class by name when
// its library loads. Custom classes of other libraries register the same way.
#pragma once
#include <string>
#include <vector>

#include "platform/acad/db/adesk.h"
#include "platform/acad/db/error_status.h"

class AcRxObject;
using AcRxPseudoConstructor = AcRxObject* (*)();

class AcRxClass {
 public:
  AcRxClass(const ACHAR* name, AcRxClass* parent, AcRxPseudoConstructor constructor,
            const ACHAR* dxfName = nullptr, const ACHAR* appName = nullptr);
  AcRxClass(const AcRxClass&) = delete;
  AcRxClass& operator=(const AcRxClass&) = delete;

  const ACHAR* name() const { return name_.c_str(); }
  const ACHAR* dxfName() const { return dxfName_.c_str(); }
  const ACHAR* appName() const { return appName_.c_str(); }
  AcRxClass* myParent() const { return parent_; }
  // A new object of this class; nullptr for abstract classes.
  AcRxObject* create() const { return constructor_ ? constructor_() : nullptr; }
  bool isDerivedFrom(const AcRxClass* other) const;

 private:
  std::wstring name_;
  std::wstring dxfName_;
  std::wstring appName_;
  AcRxClass* parent_;
  AcRxPseudoConstructor constructor_;
};

// The registry of classes by name. Registering a second class under a name
// already taken keeps the first and returns false.
bool acrxRegisterClass(AcRxClass* cls);
AcRxClass* acrxFindAcRxClass(const ACHAR* name);
// Every registered class, in registration order.
std::vector<AcRxClass*> acrxRegisteredClasses();

#define ACRX_DECLARE_MEMBERS(CLASS)                                                            \
 public:                                                                                      \
  static AcRxClass* desc();                                                                   \
  static void rxInit();                                                                       \
  static CLASS* cast(const AcRxObject* p) {                                                   \
    return (p != nullptr && p->isKindOf(CLASS::desc())) ? const_cast<CLASS*>(static_cast<const CLASS*>(p)) \
                                                        : nullptr;                            \
  }                                                                                           \
  AcRxClass* isA() const override { return CLASS::desc(); }

#define QZ_ACRX_DEFINE_COMMON(CLASS, PARENT, CONSTRUCTOR, DXFNAME, APPNAME)                   \
  AcRxClass* CLASS::desc() {                                                                  \
    static AcRxClass cls(L## #CLASS, PARENT::desc(), CONSTRUCTOR, DXFNAME, APPNAME);           \
    return &cls;                                                                              \
  }                                                                                           \
  void CLASS::rxInit() { acrxRegisterClass(CLASS::desc()); }                                  \
  namespace {                                                                                 \
  [[maybe_unused]] const bool qz_rx_registered_##CLASS = (CLASS::rxInit(), true);             \
  }

#define ACRX_DXF_DEFINE_MEMBERS(CLASS, PARENT, DXFNAME, APPNAME)                               \
  QZ_ACRX_DEFINE_COMMON(CLASS, PARENT, []() -> AcRxObject* { return new CLASS(); }, DXFNAME, APPNAME)
#define ACRX_DEFINE_MEMBERS(CLASS, PARENT) ACRX_DXF_DEFINE_MEMBERS(CLASS, PARENT, nullptr, nullptr)
#define ACRX_NO_CONS_DEFINE_MEMBERS(CLASS, PARENT) QZ_ACRX_DEFINE_COMMON(CLASS, PARENT, nullptr, nullptr, nullptr)

class AcRxObject {
 public:
  virtual ~AcRxObject() = default;
  static AcRxClass* desc();
  static AcRxObject* cast(const AcRxObject* p) { return const_cast<AcRxObject*>(p); }
  virtual AcRxClass* isA() const { return desc(); }
  bool isKindOf(const AcRxClass* cls) const;
  // A copy of the same class, or nullptr when the class cannot copy itself.
  virtual AcRxObject* clone() const { return nullptr; }
  virtual Acad::ErrorStatus copyFrom(const AcRxObject* other) { return Acad::eNotApplicable; }
};
