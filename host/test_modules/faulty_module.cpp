// A module that misbehaves in one way, for the dynamic linker's tests:
// QZ_FAULT 1 answers another interface release, 2 throws from its entry
// point at load, 3 refuses the load message.
#include <stdexcept>

#include "platform/acad/rx/app_messages.h"
#include "platform/afx_module/dll_entry.h"

extern "C" BOOL DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }

extern "C" int acrxEntryPoint(int message, void*) {
  if (message != AcRx::kInitAppMsg) return AcRx::kRetOK;
#if QZ_FAULT == 2
  throw std::runtime_error("entry failed");
#elif QZ_FAULT == 3
  return AcRx::kRetError;
#else
  return AcRx::kRetOK;
#endif
}

extern "C" int acrxGetApiVersion() { return QZ_FAULT == 1 ? kAcRxApiVersion - 1 : kAcRxApiVersion; }
