// The quantity UI's chooser of floors and component types: a modal dialog
// (template 30202, made in code) with the project's floors (tree 1001, in
// show-id order) and the edition's component types (tree 1002: each family
// with its types below it) as check boxes. It opens with the given floors
// and types checked and gives back what the user checked.
//   Get_Choose_Floor_ComType     the quantity edition's type list
//   Get_GJ_Choose_Floor_ComType  the rebar edition's, whose wall groups 313
//                                and 314 stand for the walls 302, 303, 308
//                                and 304, 305: a group is checked when one
//                                of its walls is, and gives back its walls
#pragma once
#include "platform/collections/afxtempl.h"
#include "platform/text/cstring.h"

namespace SL_UIFunction {

inline constexpr unsigned kChooseFloorComTypeDialogId = 30202;
inline constexpr int kChooseFloorComTypeFloorTree = 1001;
inline constexpr int kChooseFloorComTypeTypeTree = 1002;

// 1 when the user confirmed (floors and comTypes then hold the checked
// floors' ids in show-id order and the checked types in list order, family
// headings left out); 0 when cancelled or no project is open (the arrays
// unchanged). flag is kept for the suite's callers and changes nothing.
int Get_Choose_Floor_ComType(const CString& title, CUIntArray& floors, CUIntArray& comTypes, int flag);
int Get_GJ_Choose_Floor_ComType(const CString& title, CUIntArray& floors, CUIntArray& comTypes, int flag);

}  // namespace SL_UIFunction
