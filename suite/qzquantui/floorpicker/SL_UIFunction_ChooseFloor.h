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

// ==== copy to floors ====
namespace SL_UIFunction {

// The floor chooser of the copy to floors: dialog 30202, the project's
// floors but those given as a tree of check boxes (none checked) and the
// copy mode as two radio buttons, 1101 "新增同名构件" (mode 0: a name the
// floor has already gets "_1") and 1102 "覆盖同名构件" (mode 1: the floor's
// component of that name is reused and takes the copied data), the mode
// given checked first.
inline constexpr unsigned kChooseFloorCopyDialogId = 30202;
inline constexpr int kChooseFloorCopyModeNew = 1101;
inline constexpr int kChooseFloorCopyModeCover = 1102;

// Non-zero when the user confirmed: chosen holds the checked floors in
// show-id order and copyMode the mode chosen. 0 (chosen empty, copyMode as
// it was) when cancelled or no project is open.
int Get_Choose_Floor_QUICKCheck(const CString& title, const CUIntArray& given, CUIntArray& chosen, int& copyMode);

// The question of the copy to floors when a copy overlaps a component of
// the target floor: 1 when the user wants the overlapped components
// removed (yes), 0 to keep them (no).
int CreatDialog();

}  // namespace SL_UIFunction
// ==== end of copy to floors ====
