// Action lines as a user types them or a script holds them, and their
// performance on a window (the syntax is in docs/ui-driver.md):
//   <verb> <control> [arguments...]    e.g.  click 368   set 219 "1.5"
//   ok | cancel | close | key <key> | size <width> <height>
//   send <message> [wParam [lParam]]   a window message, e.g. send WM_USER+2 "a" "b"
// A control is a number or a name of the module's resource header; a
// window's own controls win over those of its child pages, shown ones over
// hidden ones. Words are separated by blanks; "..." keeps blanks, with \"
// \\ \n \t escapes.
#pragma once
#include <string>
#include <vector>

#include "platform/ui_driver/ui_action.h"

class CWnd;

namespace qzplat {

// False, with the reason, for an unterminated quote or a bad escape.
bool SplitUiLine(const std::wstring& line, std::vector<std::wstring>& words, std::wstring& error);
// The same, telling for each word whether it was quoted.
bool SplitUiLineQuoted(const std::wstring& line, std::vector<std::wstring>& words, std::vector<bool>& quoted,
                       std::wstring& error);

// Performs one line on a window; empty when done, else why not.
UiActionError PerformUiLine(CWnd& window, const std::wstring& line);
// The same with the line already split.
UiActionError PerformUiWords(CWnd& window, const std::vector<std::wstring>& words);
// With the quoting of each word: send passes a quoted word as a text even when it reads as a number.
UiActionError PerformUiWords(CWnd& window, const std::vector<std::wstring>& words, const std::vector<bool>& quoted);

// The control a word names in the window (a number or a resource name); null when none.
CWnd* FindUiControl(CWnd& window, const std::wstring& word, std::wstring& error);

}  // namespace qzplat
