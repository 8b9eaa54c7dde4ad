// The suite's folders: the system data folder (libraries, configuration,
// templates) and the application folder. The host sets them when it opens
// a project; the texts carry no trailing separator.
#pragma once
#include "platform/text/cstring.h"
#include "platform/win/windef.h"

namespace QzMfc::Fun {

CString GetSysDataPath();
// The same folder; the module passes its instance handle as the suite expects.
CString GetSysDataPath(HINSTANCE module);
CString GetAppPath_v2();

void SetSuitePaths(const CString& sysDataPath, const CString& appPath);

}  // namespace QzMfc::Fun
