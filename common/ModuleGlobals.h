// The module's globals: all null or zero at load, owned by the module.
#pragma once
#include "platform/afx_module/extension_module.h"
#include "platform/win/windef.h"

class CDialog_HFJC_GJ;

// The instance handle received at process attach: for the version report,
// the window-class registration and the module's resources.
extern HINSTANCE g_hModuleInstance;
// The class library's record of the module as an extension module.
extern AFX_EXTENSION_MODULE g_extensionModule;
// The module state's resource handle, remembered at attach.
extern HINSTANCE g_hModuleResource;
// The one legality-check result window; set by the two choice dialogs.
extern CDialog_HFJC_GJ* HfjcResultDlg;
