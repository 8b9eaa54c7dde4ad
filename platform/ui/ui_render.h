// Windows and menus as text, for the text driver and for test failures.
// The text is deterministic: controls in tab order, one line each as
//   <kind> <id> "<text>" [state, ...]
// followed by their items, indented; hidden controls are listed but not
// their contents. docs/ui-driver.md shows an example.
#pragma once
#include <string>

#include "platform/win/windef.h"

class CWnd;

namespace qzplat {

std::wstring RenderWindow(const CWnd& window);
std::wstring RenderMenu(HMENU menu);
// "dialog 213" / "window 3999": how a window is named to a user.
std::wstring WindowName(const CWnd& window);

}  // namespace qzplat
