// The behaviour of a window class: what the class's window procedure does
// with its own messages (a button's BM_GETCHECK, a tree's selection...), the
// control's data, what a user sees of it and what a user can do to it.
#pragma once
#include <optional>

#include "platform/win/winuser.h"
#include "platform/ui_driver/ui_action.h"

namespace qzplat::wm {

class WindowCore {
 public:
  virtual ~WindowCore() = default;
  // The kind a user is shown ("button", "tree"...).
  virtual const wchar_t* Kind() const { return L"window"; }
  // The class's own processing; false leaves the message to the generic one.
  virtual bool DefProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    return false;
  }
  // Adds the class's states and content lines (the text is set already).
  virtual void Describe(HWND hwnd, UiDescription& out) const {}
  // A user action the class knows; nothing for a verb it does not know.
  virtual std::optional<UiActionError> Act(HWND hwnd, const UiAction& action) { return std::nullopt; }
};

}  // namespace qzplat::wm
