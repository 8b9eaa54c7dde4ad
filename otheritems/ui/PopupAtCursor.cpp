/*
 * Opens the menu at the mouse's screen position and names the window that receives its commands.
 */
#include "otheritems/ui/PopupAtCursor.h"

namespace otheritems {

void TrackPopupAtCursor(CMenu& popup, CWnd* owner) {
  ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
  ::ShowCursor(TRUE);
  POINT at{};
  ::GetCursorPos(&at);
  popup.TrackPopupMenu(TPM_LEFTALIGN, at.x, at.y, owner);
}

}  // namespace otheritems
