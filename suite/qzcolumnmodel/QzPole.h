// Column questions of the column model.
#pragma once
#include "platform/acad/db/object_id.h"

namespace QzPole {

// The name of the column parameter that holds its edge/corner type
// (中柱, 边柱, 角柱).
constexpr const wchar_t* kZhuLx = L"zhulx";

// 1 when the column's component has its edge/corner type set (the
// parameter "zhulx" not empty); 0 otherwise, also for an id that is no
// component entity.
int IsHasZhuLx(const AcDbObjectId& column);

}  // namespace QzPole
