// The window manager's table of windows: each HWND's state and the C++
// object its messages go to. Records are read and changed on the
// user-interface thread only; the table itself may be asked from any thread.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/mfc/window_core.h"
#include "platform/win/winuser.h"

class CWnd;

namespace qzplat::wm {

struct WindowRecord {
  HWND hwnd = nullptr;
  CWnd* object = nullptr;
  bool objectOwned = false;  // a template's control object, deleted with the window
  std::wstring className;
  WNDPROC classProc = nullptr;  // a registered class's own procedure
  HINSTANCE instance = nullptr;
  std::wstring text;
  DWORD style = 0;
  DWORD exStyle = 0;
  int id = 0;
  HWND parent = nullptr;   // of a child window
  HWND owner = nullptr;    // of a pop-up window
  std::vector<HWND> children;  // z-order, top first (creation order)
  RECT rect;  // child: in the parent's client area; other windows: on the screen
  HFONT font = nullptr;
  HMENU menu = nullptr;
  LONG_PTR userData = 0;
  int invalidations = 0;
  std::map<UINT_PTR, UINT> timers;
  std::unique_ptr<WindowCore> core;
  bool modal = false;      // runs a modal loop (the UI driver is told in RunModal)
  bool announced = false;  // the UI driver was told it is shown
  bool destroying = false;
};

// Null for a handle that is not (or no longer) a window.
WindowRecord* Find(HWND hwnd);
// Enters a record and gives it a new handle; handles are never reused.
HWND Add(std::unique_ptr<WindowRecord> record);
std::unique_ptr<WindowRecord> Remove(HWND hwnd);
// Windows without a parent, in creation order.
std::vector<HWND> TopLevelWindows();

// The class's core as T, or null.
template <class T>
T* CoreOf(HWND hwnd) {
  WindowRecord* r = Find(hwnd);
  return r ? dynamic_cast<T*>(r->core.get()) : nullptr;
}

// Non-client insets of a window of these styles.
RECT NonClientInsets(DWORD style, DWORD exStyle);
// The screen position of the window's client area's top-left corner.
POINT ClientOrigin(HWND hwnd);
// The window's rectangle on the screen.
RECT ScreenRect(HWND hwnd);

}  // namespace qzplat::wm
