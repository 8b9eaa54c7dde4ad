// The module's exports to the host's loader, with C linkage: the process
// entry, the entry point of the host's messages and the version handshake.
#include "app/AddQdEntry.h"
#include "app/ModuleEntry.h"
#include "platform/acad/rx/app_messages.h"
#include "platform/afx_module/dll_entry.h"

extern "C" BOOL DllMain(HINSTANCE module, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) return qzapp::OnProcessAttach(module);
  if (reason == DLL_PROCESS_DETACH) qzapp::OnProcessDetach();
  return TRUE;
}

extern "C" int acrxEntryPoint(int message, void* appId) { return qzapp::EntryPoint(message, appId); }

extern "C" int acrxGetApiVersion() { return kAcRxApiVersion; }

// ==== the new-bill dialog for the host (HOSTADDQD) ====
extern "C" int qzShowAddQdDialog(const wchar_t* code, const wchar_t* codes) {
  return qzapp::ShowAddQdDialog(code, codes);
}
