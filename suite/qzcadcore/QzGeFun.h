// Plane measures along a direction.
#pragma once
#include "platform/acad/ge/point3d.h"

namespace QzGeFun {

// The signed plan distance, along direction (any length but zero), of the
// point's projection from base: positive ahead of base, negative behind.
// 0 for a zero direction.
double GetProjectionDist(const AcGePoint3d& base, const AcGeVector3d& direction, const AcGePoint3d& point);

}  // namespace QzGeFun
