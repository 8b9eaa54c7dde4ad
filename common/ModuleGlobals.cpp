#include "common/ModuleGlobals.h"

HINSTANCE g_hModuleInstance = nullptr;
AFX_EXTENSION_MODULE g_extensionModule;
HINSTANCE g_hModuleResource = nullptr;
CDialog_HFJC_GJ* HfjcResultDlg = nullptr;
