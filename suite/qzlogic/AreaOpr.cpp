/*
 * Turns points into fractions of a border's course and cuts out the stretch between two of them.
 * ProjectBorder orders and clamps the two fractions from ProjectFraction before cutting.
 */
#include "suite/qzlogic/AreaOpr.h"

#include <algorithm>
#include <cmath>

double AreaOpr::ProjectFraction(const CGeBorder& border, const AcGePoint3d& point) {
  if (border.IsNull()) return 0.0;
  const AcGePoint2d p = point.convert2d();
  const AcGePoint2d a = border.GetPointBegin().convert2d(), b = border.GetPointEnd().convert2d();
  if (!border.IsArc()) {
    const AcGeVector2d u = b - a;
    // For a border from (0,0) to (10,0), the point (4,3) gives 40 / 100 = 0.4.
    return (p - a).dotProduct(u) / u.lengthSqrd();
  }
  const QzBulgeSegment s = border.GetPlanSegment();
  const AcGePoint2d c = s.center();
  const double span = std::fabs(s.sweep());
  double rel = std::atan2(p.y - c.y, p.x - c.x) - s.startAngle();
  if (s.sweep() < 0.0) rel = -rel;
  rel = std::fmod(rel, AcGe::k2Pi);
  if (rel < 0.0) rel += AcGe::k2Pi;
  // Beyond the end or before the begin: whichever side of the gap is nearer.
  if (rel > span && rel - span > AcGe::k2Pi - rel) rel -= AcGe::k2Pi;
  // On a 90 degree arc, an angle of 350 is 260 past the end but 10 before the begin, so rel is now
  // -10 and the fraction about -0.11.
  return rel / span;
}

int AreaOpr::ProjectBorder(const CGeBorder& border, const CGeBorder& onto, CGeBorder& result, int) {
  result = CGeBorder();
  if (border.IsNull() || onto.IsNull()) return 0;
  double f0 = ProjectFraction(border, onto.GetPointBegin());
  double f1 = ProjectFraction(border, onto.GetPointEnd());
  if (f0 > f1) std::swap(f0, f1);
  f0 = std::max(f0, 0.0);
  f1 = std::min(f1, 1.0);
  // Written as a negated comparison so that NaN fractions are rejected too.
  if (!(f1 > f0) || (f1 - f0) * border.GetPlanLength() <= 1e-9) return 0;
  result = border.GetSubBorder(f0, f1);
  return result.IsNull() ? 0 : 1;
}
