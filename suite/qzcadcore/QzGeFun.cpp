/*
 * Measures how far a point lies along a plan direction by a dot product divided by the direction's
 * plan length.
 */
#include "suite/qzcadcore/QzGeFun.h"

#include <cmath>

namespace QzGeFun {

double GetProjectionDist(const AcGePoint3d& base, const AcGeVector3d& direction, const AcGePoint3d& point) {
  const double length = std::hypot(direction.x, direction.y);
  if (!(length > 0.0)) return 0.0;
  return ((point.x - base.x) * direction.x + (point.y - base.y) * direction.y) / length;
}

}  // namespace QzGeFun
