// The predefined calculation items of the other-items table: "1" is a free
// formula, "2" to "35" are computed from the model and the project results.
#pragma once
#include "platform/text/cstring.h"

namespace otheritems {

inline constexpr int kFreeFormulaItem = 1;
inline constexpr int kFirstCalcItem = 2;
inline constexpr int kLastCalcItem = 35;

// The calculation operation of a predefined item, as the editor names it
// ("CalcItem_MainBuildingArea" for 2 ...); empty for any other number.
const wchar_t* CalcItemOperationName(int item);
bool IsPredefinedCalcItem(int item);

// Result-code sets of the earthwork items: the code is type * 100 plus the
// integer value of the first two characters of the result's calitemid.
// A calitemid shorter than two characters belongs to no set.
int IsExcavationCalcItem(int& comType, const CString& calitemid);
int IsFoundationCalcItem(int& comType, const CString& calitemid);
int IsFoundationOrCushionCalcItem(int& comType, const CString& calitemid);

}  // namespace otheritems
