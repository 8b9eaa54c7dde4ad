// The user-interface thread's input state: the focus and capture windows,
// the cursor position and the keys held down.
#pragma once
#include "platform/win/winuser.h"

namespace qzplat::wm::input {

HWND Focus();
HWND Capture();
POINT Cursor();
void SetCursorPoint(int x, int y);
// Sets the focus window without messages (a destroyed focus window).
void SetFocusWindow(HWND hwnd);
void SetCaptureWindow(HWND hwnd);
// Notes a key or mouse button going down or up (DeliverInput does).
void SetKeyDown(UINT virtualKey, bool down);
bool IsKeyDown(UINT virtualKey);

}  // namespace qzplat::wm::input
