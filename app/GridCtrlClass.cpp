/*
 * Registers the window class of the grid controls, unless the module has it already, so a repeated
 * call changes nothing.
 */
#include "app/GridCtrlClass.h"

#include "common/ModuleGlobals.h"
#include "platform/afx_module/resource_exception.h"
#include "platform/win/winuser.h"

void RegisterGridCtrlClass() {
  WNDCLASSW wc;
  if (GetClassInfoW(g_hModuleInstance, kGridCtrlClassName, &wc)) return;
  // Starts again from zeros, so no field depends on what the unsuccessful lookup left behind.
  wc = WNDCLASSW();
  wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = DefWindowProcW;
  wc.cbClsExtra = 0;
  wc.cbWndExtra = 0;
  wc.hInstance = g_hModuleInstance;
  wc.hIcon = nullptr;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  // The system colour index passed as a brush, as the class library does.
  wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW));
  wc.lpszMenuName = nullptr;
  wc.lpszClassName = kGridCtrlClassName;
  if (!RegisterClassW(&wc)) AfxThrowResourceException();
}
