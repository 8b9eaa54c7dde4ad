/*
 * Compares plan directions by the unsigned angle between them, and number ranges by the gap
 * between them. Both direction tests share one angle helper, whose negative answer for a vector
 * without length makes them fail; z plays no part.
 */
#include "suite/qzcadcore/QzcommonGeom.h"

#include <algorithm>
#include <cmath>

namespace qzcommon {

namespace {

// The angle between two plan vectors in [0, pi]; negative when either has no length.
double PlanAngle(const AcGeVector3d& a, const AcGeVector3d& b) {
  const double la = std::hypot(a.x, a.y), lb = std::hypot(b.x, b.y);
  if (!(la > 0.0) || !(lb > 0.0)) return -1.0;
  return std::atan2(std::fabs(a.x * b.y - a.y * b.x), a.x * b.x + a.y * b.y);
}

}  // namespace

bool IsSameDirc(const AcGeVector3d& a, const AcGeVector3d& b, double tolerance) {
  const double angle = PlanAngle(a, b);
  return angle >= 0.0 && angle <= tolerance;
}

bool IsPerpendicular(const AcGeVector3d& a, const AcGeVector3d& b, double tolerance) {
  const double angle = PlanAngle(a, b);
  // Angles of 89 and 91 degrees are equally far from square, so both pass a tolerance of one
  // degree.
  return angle >= 0.0 && std::fabs(angle - M_PI / 2.0) <= tolerance;
}

bool IsRangeInsect(double bottom1, double top1, double bottom2, double top2, int, double tolerance) {
  // For 0..10 and 12..20, lo is 12 and hi is 10, a gap of 2. Overlapping ranges give a negative
  // gap.
  const double lo = std::max(std::min(bottom1, top1), std::min(bottom2, top2));
  const double hi = std::min(std::max(bottom1, top1), std::max(bottom2, top2));
  return lo - hi <= tolerance;
}

}  // namespace qzcommon
