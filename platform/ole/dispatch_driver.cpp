/*
 * Builds and clears variants, manages the reference held by a driver, and keeps a process-wide
 * registry that maps program ids to factories. CreateDispatch copies a factory out of the registry
 * and runs it, then gives the new reference to AttachDispatch. AttachDispatch and assignment go
 * through ReleaseDispatch first, so the old interface is dropped under its own m_bAutoRelease
 * before the flag is replaced.
 */
#include "platform/ole/dispatch_driver.h"

#include <map>
#include <mutex>

#include "platform/ole/ole_variant.h"
#include "platform/text/wide_case.h"

HRESULT VariantClear(VARIANT* v) {
  if (!v) return E_POINTER;
  *v = VARIANT();
  return 0;
}

COleVariant::COleVariant(short value, VARTYPE vtSrc) {
  // A tag other than VT_BOOL or VT_I4 falls back to VT_I2. VT_BOOL stores -1 for any nonzero
  // value, so 5 becomes -1.
  vt = vtSrc == VT_BOOL ? VT_BOOL : vtSrc == VT_I4 ? VT_I4 : VT_I2;
  if (vt == VT_I4)
    lVal = value;
  else
    iVal = vt == VT_BOOL ? (value ? -1 : 0) : value;
}

COleVariant::COleVariant(long value, VARTYPE vtSrc) {
  if (vtSrc == VT_I2) {
    vt = VT_I2;
    iVal = static_cast<SHORT>(value);
  } else if (vtSrc == VT_ERROR) {
    vt = VT_ERROR;
    scode = static_cast<SCODE>(value);
  } else {
    vt = VT_I4;
    lVal = static_cast<LONG>(value);
  }
}

COleVariant::COleVariant(double value) {
  vt = VT_R8;
  dblVal = value;
}

COleVariant::COleVariant(const wchar_t* text) {
  vt = VT_BSTR;
  bstrVal = text;
}

CString COleException::Message() const {
  CString text;
  text.Format(L"OLE 错误 0x%08X", static_cast<unsigned>(m_sc));
  return text;
}

void AfxThrowOleDispatchException(const CString& description, SCODE sc) {
  throw new COleDispatchException(description, sc);
}

COleDispatchDriver::COleDispatchDriver(const COleDispatchDriver& other)
    : m_lpDispatch(other.m_lpDispatch), m_bAutoRelease(TRUE) {
  if (m_lpDispatch) m_lpDispatch->AddRef();
}

COleDispatchDriver& COleDispatchDriver::operator=(const COleDispatchDriver& other) {
  if (this == &other) return *this;
  LPDISPATCH taken = other.m_lpDispatch;
  // The new reference is taken before the old one is dropped: if both drivers hold the same
  // object, releasing first could destroy it.
  if (taken) taken->AddRef();
  ReleaseDispatch();
  m_lpDispatch = taken;
  m_bAutoRelease = TRUE;
  return *this;
}

void COleDispatchDriver::AttachDispatch(LPDISPATCH dispatch, BOOL autoRelease) {
  ReleaseDispatch();
  m_lpDispatch = dispatch;
  m_bAutoRelease = autoRelease;
}

LPDISPATCH COleDispatchDriver::DetachDispatch() {
  LPDISPATCH d = m_lpDispatch;
  m_lpDispatch = nullptr;
  return d;
}

void COleDispatchDriver::ReleaseDispatch() {
  LPDISPATCH d = m_lpDispatch;
  // The member is cleared before Release, so code run by that call finds the driver already empty.
  m_lpDispatch = nullptr;
  if (d && m_bAutoRelease) d->Release();
}

namespace {

struct Registry {
  std::mutex lock;
  std::map<std::wstring, qzplat::OleClassFactory> classes;  // by folded program id
};

Registry& TheRegistry() {
  static Registry r;
  return r;
}

std::wstring Key(const CString& progId) {
  std::wstring key = progId.str();
  // Folding each character makes program ids match regardless of case.
  for (wchar_t& c : key) c = qzplat::FoldCase(c);
  return key;
}

}  // namespace

BOOL COleDispatchDriver::CreateDispatch(LPCTSTR progId, COleException* error) {
  qzplat::OleClassFactory factory;
  {
    Registry& r = TheRegistry();
    std::lock_guard<std::mutex> guard(r.lock);
    auto it = r.classes.find(Key(progId ? progId : L""));
    // The factory is copied so that it runs after the lock is released; a factory may then use the
    // registry itself without deadlock.
    if (it != r.classes.end()) factory = it->second;
  }
  // This status stands when no class is registered; a factory that runs may overwrite it.
  SCODE sc = CO_E_CLASSSTRING;
  LPDISPATCH created = factory ? factory(sc) : nullptr;
  if (!created) {
    if (error) error->m_sc = sc;
    return FALSE;
  }
  AttachDispatch(created, TRUE);
  return TRUE;
}

namespace qzplat {

void RegisterOleClass(const CString& progId, OleClassFactory factory) {
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> guard(r.lock);
  r.classes[Key(progId)] = std::move(factory);
}

void UnregisterOleClass(const CString& progId) {
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> guard(r.lock);
  r.classes.erase(Key(progId));
}

}  // namespace qzplat
