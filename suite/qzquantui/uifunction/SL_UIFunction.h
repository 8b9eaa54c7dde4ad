// The quantity UI layer's command-line and message helpers. SL_UIFunction
// is a namespace so that its other groups of helpers (the floor pickers ...)
// can live in headers of their own.
#pragma once
#include "platform/text/cstring.h"
#include "platform/win/windef.h"

namespace SL_UIFunction {

// Queues a command text for the host's command line; it runs after the
// current command ends, in the order sent. flag non-zero: the text shows on
// the command line as if typed; 0: it runs unseen.
void sendCmdLine(const CString& text, int flag);

// 1 when a command may run now: a project is open. Otherwise a note on the
// command line and 0.
int CheckCommandCanRun();

// Reports a caught error on the command line with its code.
void sendErrorMsg(int code, const CString& text);

// A message box through the UI driver; returns the button pressed.
int QZMessageBox(const CString& text, const CString& caption = L"", UINT flags = MB_OK);

// Non-zero when text matches the suite's named pattern (the patterns of
// Globel_Function::CheckRegex_RegName: "($zongjin$)", "($gujin$)" ...).
int CheckRegex_RegName(const CString& text, const CString& patternName);
// The suite's product code (1 by default); 2 names the edition whose items
// are quota items only. The host or a test sets it.
int GetSoftCode();
void SetSoftCode(int code);

}  // namespace SL_UIFunction
