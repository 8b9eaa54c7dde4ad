// The quantity UI layer's floor picker: a modal dialog (template 30201,
// made in code) with the project's floors as a tree of check boxes, in
// show-id order, none checked at first.
#pragma once
#include "platform/collections/afxtempl.h"
#include "platform/text/cstring.h"

namespace SL_UIFunction {

// The dialog's template id and its tree, for the UI driver.
inline constexpr unsigned kChooseFloorDialogId = 30201;
inline constexpr int kChooseFloorTreeId = 1001;

// Non-zero when the user confirmed: floors then holds the checked floors'
// ids (the floor table's id), in show-id order (possibly none). 0 when
// cancelled or no project is open; floors is emptied first.
int Get_Choose_Floor(const CString& title, CUIntArray& floors);

}  // namespace SL_UIFunction
