// The class library's extension-module frame: a module initialises its
// record at process attach and links its resources into the class
// library's chain (CDynLinkLibrary), so that resources are also searched in
// it; at detach it terminates the record, which unlinks and deletes the
// module's chain entries.
#pragma once
#include <vector>

#include "platform/win/windef.h"

struct AFX_EXTENSION_MODULE {
  BOOL bInitialized = FALSE;
  HMODULE hModule = nullptr;
  HMODULE hResource = nullptr;
};

// FALSE for a module handle the process did not load; TRUE otherwise, also
// when the record is initialised already.
BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE hModule);
// Deletes the chain entries of the record's module (bAll: every entry).
void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL bAll = FALSE);

class CDynLinkLibrary {
 public:
  explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL bSystem = FALSE);
  CDynLinkLibrary(HINSTANCE hModule, HINSTANCE hResource);
  virtual ~CDynLinkLibrary();
  CDynLinkLibrary(const CDynLinkLibrary&) = delete;
  CDynLinkLibrary& operator=(const CDynLinkLibrary&) = delete;

  HMODULE m_hModule;
  HMODULE m_hResource;
  BOOL m_bSystem;
};

namespace qzplat {
// The resource modules of the chain, most recently linked first.
std::vector<HINSTANCE> ResourceChain();
}  // namespace qzplat
