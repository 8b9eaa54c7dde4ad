// The class library's message box: the program's title as caption; the
// answer comes from the UI driver in force.
#pragma once
#include "platform/win/windef.h"

int AfxMessageBox(LPCTSTR text, UINT type = MB_OK, UINT helpId = 0);
// The text of a string resource of the current module; "" when absent.
int AfxMessageBox(UINT promptId, UINT type = MB_OK, UINT helpId = static_cast<UINT>(-1));

namespace qzplat {
// The caption AfxMessageBox shows (the host sets its own title).
void SetAfxMessageBoxCaption(const wchar_t* caption);
}  // namespace qzplat
