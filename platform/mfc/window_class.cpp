/*
 * Holds the process's window classes in one list behind one mutex and finds them by name, ignoring
 * case. System classes enter through SystemClassRegistration and module classes through
 * RegisterClassW; both finish with Fix, which ties the record's pointers to its own strings.
 * FindClass and GetClassInfoW share FindLocked, which relies on its caller to hold the mutex.
 */
#include "platform/mfc/window_class.h"

#include <list>
#include <mutex>

#include "platform/text/crt.h"

namespace qzplat::wm {
namespace {

struct Registry {
  std::mutex mutex;
  std::list<WindowClass> classes;  // stable addresses
};

Registry& Classes() {
  // Built on first use, so a registration that runs during static initialization finds the list
  // ready.
  static Registry r;
  return r;
}

bool SameName(const std::wstring& a, const std::wstring& b) { return _wcsicmp(a.c_str(), b.c_str()) == 0; }

// Three passes, so the kind of match decides and not the order of registration: a module's own
// class hides another module's global class, and both hide a system class of the same name.
WindowClass* FindLocked(Registry& r, HINSTANCE instance, const std::wstring& name, bool systemOnly) {
  for (WindowClass& c : r.classes)
    if (!c.system && !systemOnly && c.info.hInstance == instance && SameName(c.name, name)) return &c;
  // A module's global class serves every module.
  for (WindowClass& c : r.classes)
    if (!c.system && !systemOnly && (c.info.style & CS_GLOBALCLASS) && SameName(c.name, name)) return &c;
  for (WindowClass& c : r.classes)
    if (c.system && SameName(c.name, name)) return &c;
  return nullptr;
}

void Fix(WindowClass& c) {
  // Run this once name and menuName are final and the record sits in the list; changing or moving
  // a string could leave these pointers dangling.
  c.info.lpszClassName = c.name.c_str();
  c.info.lpszMenuName = c.menuName.empty() ? nullptr : c.menuName.c_str();
}

std::wstring NameOf(LPCWSTR p) {
  if (!p) return {};
  // Resource id 128 becomes "#128". A null name becomes empty, which Fix turns back into a null
  // pointer.
  if (IS_INTRESOURCE(p)) return L"#" + std::to_wstring(reinterpret_cast<std::uintptr_t>(p));
  return p;
}

}  // namespace

const WindowClass* FindClass(HINSTANCE instance, const std::wstring& name) {
  Registry& r = Classes();
  std::lock_guard<std::mutex> lock(r.mutex);
  return FindLocked(r, instance, name, false);
}

SystemClassRegistration::SystemClassRegistration(const wchar_t* name,
                                                 std::function<std::unique_ptr<WindowCore>()> makeCore,
                                                 std::function<CWnd*()> makeObject, UINT style) {
  Registry& r = Classes();
  std::lock_guard<std::mutex> lock(r.mutex);
  WindowClass& c = r.classes.emplace_back();
  c.name = name;
  c.system = true;
  c.info.style = style;
  // ClassDefProc reads this value as no procedure of its own and goes on to the core.
  c.info.lpfnWndProc = &DefWindowProcW;
  c.makeCore = std::move(makeCore);
  c.makeObject = std::move(makeObject);
  Fix(c);
}

}  // namespace qzplat::wm

using qzplat::wm::Classes;

ATOM RegisterClassW(const WNDCLASSW* wc) {
  if (!wc || !wc->lpszClassName || IS_INTRESOURCE(wc->lpszClassName) || !*wc->lpszClassName) return 0;
  auto& r = qzplat::wm::Classes();
  std::lock_guard<std::mutex> lock(r.mutex);
  const std::wstring name = wc->lpszClassName;
  for (auto& c : r.classes)
    if (!c.system && c.info.hInstance == wc->hInstance && qzplat::wm::SameName(c.name, name)) return 0;
  qzplat::wm::WindowClass& c = r.classes.emplace_back();
  c.name = name;
  c.info = *wc;
  if (!c.info.lpfnWndProc) c.info.lpfnWndProc = &DefWindowProcW;
  c.menuName = qzplat::wm::NameOf(wc->lpszMenuName);
  qzplat::wm::Fix(c);
  return static_cast<ATOM>(0xC000 + r.classes.size());
}

BOOL GetClassInfoW(HINSTANCE instance, LPCWSTR className, WNDCLASSW* wc) {
  if (!className || IS_INTRESOURCE(className)) return FALSE;
  auto& r = qzplat::wm::Classes();
  std::lock_guard<std::mutex> lock(r.mutex);
  qzplat::wm::WindowClass* c = qzplat::wm::FindLocked(r, instance, className, false);
  if (!c) return FALSE;
  if (wc) {
    *wc = c->info;
    if (c->system) wc->hInstance = instance;
  }
  return TRUE;
}

BOOL UnregisterClassW(LPCWSTR className, HINSTANCE instance) {
  if (!className || IS_INTRESOURCE(className)) return FALSE;
  auto& r = qzplat::wm::Classes();
  std::lock_guard<std::mutex> lock(r.mutex);
  // Needs the exact instance: a global class can be found from every module but removed only with
  // its owner's handle.
  for (auto it = r.classes.begin(); it != r.classes.end(); ++it)
    if (!it->system && it->info.hInstance == instance && qzplat::wm::SameName(it->name, className)) {
      r.classes.erase(it);
      return TRUE;
    }
  return FALSE;
}
