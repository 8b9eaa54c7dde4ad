// Opens a pop-up menu where the mouse is, left-aligned, with the arrow
// cursor shown, as both grids of the editor do on a right click.
#pragma once
#include "platform/mfc/afxwin.h"

namespace otheritems {

void TrackPopupAtCursor(CMenu& popup, CWnd* owner);

}  // namespace otheritems
