// Window classes: the system's control classes, which the stand-in's
// controls provide, and the classes a module registers (RegisterClassW),
// such as the grid class "CGridCtrl" that dialog templates name.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/mfc/window_core.h"
#include "platform/win/winuser.h"

class CWnd;

namespace qzplat::wm {

struct WindowClass {
  std::wstring name;
  WNDCLASSW info;  // lpszClassName and lpszMenuName point into this record
  std::wstring menuName;
  bool system = false;
  // The class behaviour of a new window, and the C++ object a template
  // makes for a window of the class (a plain CWnd when not given).
  std::function<std::unique_ptr<WindowCore>()> makeCore;
  std::function<CWnd*()> makeObject;
};

// A class by name (names ignore case): a module's own class of that
// instance first, then a system class.
const WindowClass* FindClass(HINSTANCE instance, const std::wstring& name);

// Enters a system class; the control files do this for their classes.
struct SystemClassRegistration {
  SystemClassRegistration(const wchar_t* name, std::function<std::unique_ptr<WindowCore>()> makeCore,
                          std::function<CWnd*()> makeObject, UINT style = 0);
};

// The class library's generic window class and the dialog class.
inline constexpr const wchar_t* kGenericClass = L"AfxWnd";
inline constexpr const wchar_t* kDialogClass = L"#32770";

}  // namespace qzplat::wm
