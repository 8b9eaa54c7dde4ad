// The window manager's operations behind the user32 functions and CWnd:
// creating and destroying windows, dispatching messages to their objects,
// the generic default processing, focus, and notifications to parents.
// They run on the user-interface thread (the public functions marshal).
#pragma once
#include <string>

#include "platform/mfc/window_class.h"
#include "platform/mfc/window_table.h"

class CWnd;

namespace qzplat::wm {

// Creates a window of cls; object (when given) receives its messages from
// WM_CREATE on, otherwise the class makes one that the window owns.
// Null when WM_CREATE refuses.
HWND CreateWindowFor(CWnd* object, const WindowClass& cls, const CREATESTRUCTW& cs);
bool Destroy(HWND hwnd);

// Sends a message to the window's object (WindowProc); 0 for no window.
LRESULT Dispatch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// The message being dispatched on this thread, or null.
const MSG* CurrentMessage();
// The class's default processing (class procedure, core, generic).
LRESULT ClassDefProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Hands a window to another object (SubclassWindow) and back.
bool Subclass(HWND hwnd, CWnd* object);
bool Unsubclass(HWND hwnd);

// WM_COMMAND with the control's id and the code, to the control's parent.
LRESULT NotifyParent(HWND control, UINT code);
// WM_NOTIFY to the control's parent; hwndFrom and idFrom are filled in.
LRESULT NotifyParent(HWND control, NMHDR& header);

// The window whose control notifications are not dispatched while its
// UpdateData runs (the class library's lockout); null when none.
HWND& NotifyLockout();

// The window and its parents are visible and enabled, so a user can act on
// it; otherwise why not.
bool CanTakeInput(HWND hwnd, std::wstring& why);
bool IsAncestorOrSelf(HWND ancestor, HWND hwnd);

// The size of the client area.
SIZE ClientSize(HWND hwnd);
// Pixels of a text on the screen: 6 per narrow, 12 per wide character.
int TextWidth(const std::wstring& text);

// Where the user's mouse input lands: sets the cursor to the client point
// and delivers the button messages there.
void ClickAt(HWND hwnd, POINT client, bool right = false, bool doubleClick = false,
             UINT extraKeys = 0);

}  // namespace qzplat::wm
