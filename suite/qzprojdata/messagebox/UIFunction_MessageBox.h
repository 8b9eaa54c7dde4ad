// The project-data layer's message box. UIFunction is a namespace so that
// its other helpers can live in headers of their own.
#pragma once
#include "platform/text/cstring.h"
#include "platform/win/windef.h"

namespace UIFunction {
// Through the UI driver; returns the button pressed (IDOK, IDYES ...).
int QZMessageBox(const CString& text, const CString& caption = L"", UINT flags = MB_OK);
}  // namespace UIFunction
