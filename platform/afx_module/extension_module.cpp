#include "platform/afx_module/extension_module.h"

#include <algorithm>
#include <list>

#include "platform/afx_module/module_registry.h"

namespace {

std::list<CDynLinkLibrary*>& Chain() {
  static std::list<CDynLinkLibrary*> chain;
  return chain;
}

}  // namespace

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE hModule) {
  if (!hModule || !qzplat::IsRegisteredModule(hModule)) return FALSE;
  if (state.bInitialized) return TRUE;
  state.hModule = hModule;
  state.hResource = hModule;
  state.bInitialized = TRUE;
  return TRUE;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL bAll) {
  std::vector<CDynLinkLibrary*> doomed;
  for (CDynLinkLibrary* lib : Chain())
    if (bAll || lib->m_hModule == state.hModule) doomed.push_back(lib);
  for (CDynLinkLibrary* lib : doomed) delete lib;  // each unlinks itself
}

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL bSystem)
    : m_hModule(state.hModule), m_hResource(state.hResource), m_bSystem(bSystem) {
  Chain().push_front(this);
}

CDynLinkLibrary::CDynLinkLibrary(HINSTANCE hModule, HINSTANCE hResource)
    : m_hModule(hModule), m_hResource(hResource), m_bSystem(FALSE) {
  Chain().push_front(this);
}

CDynLinkLibrary::~CDynLinkLibrary() { Chain().remove(this); }

namespace qzplat {

std::vector<HINSTANCE> ResourceChain() {
  std::vector<HINSTANCE> modules;
  for (const CDynLinkLibrary* lib : Chain()) modules.push_back(lib->m_hResource);
  return modules;
}

}  // namespace qzplat
