// Small pieces the library windows share: message boxes with an empty
// caption, the tree item under the cursor, a nested modal dialog under the
// resource-handle guard, and the module-wide unit list.
#pragma once
#include "platform/mfc/afxwin.h"
#include "platform/text/cstring.h"

namespace library {

// "m\m;m2\m2;..." : the twenty units a ration may be entered with.
const CString& UnitList();

int Say(const CString& text, UINT flags = MB_OK);

// The item whose label is under the cursor; null elsewhere.
HTREEITEM ItemAtCursor(const CTreeCtrl& tree);

// Runs a nested modal dialog with the module's resources on top.
INT_PTR RunNested(CDialog& dialog);

}  // namespace library
