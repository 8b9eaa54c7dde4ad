// Pop-up menus meet the user through the UI driver too: a driver that can
// answer them implements IUiMenuDriver beside IUiDriver. Without one, a
// pop-up menu is dismissed, as when the user presses Escape.
#pragma once
#include <string>
#include <vector>

#include "platform/win/windef.h"

class CWnd;

namespace qzplat {

// One line of a menu as a user sees it; items of a pop-up follow it one
// level deeper.
struct MenuLine {
  UINT id = 0;
  std::wstring text;
  int depth = 0;
  bool separator = false;
  bool popup = false;
  bool grayed = false;  // greyed or disabled: it cannot be chosen
  bool checked = false;
};

class IUiMenuDriver {
 public:
  virtual ~IUiMenuDriver() = default;
  // The command the user picks in the pop-up menu, 0 when dismissed.
  // TrackPopupMenu refuses a pick of a greyed item, a separator or an id
  // the menu does not hold.
  virtual UINT ChooseMenuItem(HMENU menu, CWnd* owner) = 0;
};

// The menu driver: the UI driver in force when it is one, else the one set
// here (a host whose UI driver hands windows to a separate window driver).
IUiMenuDriver* MenuDriver();
void SetMenuDriver(IUiMenuDriver* driver);

// The lines of a menu in display order.
std::vector<MenuLine> DescribeMenu(HMENU menu);
// Whether id is a command a user can pick in the menu.
bool IsChoosableMenuCommand(HMENU menu, UINT id);

}  // namespace qzplat
