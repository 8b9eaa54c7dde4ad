// A component entity's plan outline as a polyline.
#pragma once
#include "platform/acad/db/object_id.h"
#include "platform/acad/db/polyline.h"

namespace QzFun {

// 1 and the closed outline when id is a live component entity with one;
// 0 (and an empty polyline) otherwise.
int GetPoly(const AcDbObjectId& id, AcDbPolyline& outline);

}  // namespace QzFun
