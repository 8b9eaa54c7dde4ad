// The UI kit's message box (the spelling of Globel_Function is the suite's).
#pragma once
#include "platform/text/cstring.h"
#include "platform/win/windef.h"

namespace Globel_Function {
// Through the UI driver; returns the button pressed (IDOK, IDYES ...).
int QZMessageBox(const CString& text, const CString& caption = L"", UINT flags = MB_OK);
}  // namespace Globel_Function
