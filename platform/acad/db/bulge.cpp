/*
 * Turns a chord and its bulge into circle geometry: sweep() comes from the bulge alone, radius()
 * and center() from chord and bulge, and pointAt(), segmentArea() and fractionOf() build on those.
 * Nothing is cached, so each call works from the current p0, p1 and bulge. The arc formulas divide
 * by values that vanish for a straight or zero-length segment, so isArc() must hold before they
 * are used.
 */
#include "platform/acad/db/bulge.h"

#include <algorithm>
#include <cmath>

#include "platform/acad/ge/ge_tol.h"

bool QzBulgeSegment::isArc() const { return std::fabs(bulge) > kQzStraightBulge && p0.distanceTo(p1) > 0.0; }

double QzBulgeSegment::sweep() const { return 4.0 * std::atan(bulge); }

double QzBulgeSegment::radius() const {
  const double c = p0.distanceTo(p1);
  return std::fabs(c / (2.0 * std::sin(sweep() / 2.0)));
}

AcGePoint2d QzBulgeSegment::center() const {
  const AcGeVector2d u = p1 - p0;
  const double c = u.length();
  const AcGeVector2d left(-u.y / c, u.x / c);
  const AcGePoint2d mid(0.5 * (p0.x + p1.x), 0.5 * (p0.y + p1.y));
  // The centre lies on the chord's perpendicular bisector, at signed distance c(1 - b*b)/(4b) to
  // the left of travel. From (0,0) to (2,0) with bulge 1 the offset is 0 and the centre (1,0), a
  // half circle.
  return mid + left * (0.5 * c * (1.0 - bulge * bulge) / (2.0 * bulge));
}

double QzBulgeSegment::startAngle() const {
  const AcGePoint2d c = center();
  return std::atan2(p0.y - c.y, p0.x - c.x);
}

double QzBulgeSegment::length() const {
  if (!isArc()) return p0.distanceTo(p1);
  return radius() * std::fabs(sweep());
}

AcGePoint2d QzBulgeSegment::pointAt(double f) const {
  if (!isArc()) return p0 + (p1 - p0) * f;
  const AcGePoint2d c = center();
  const double r = radius();
  const double a = startAngle() + f * sweep();
  return {c.x + r * std::cos(a), c.y + r * std::sin(a)};
}

double QzBulgeSegment::segmentArea() const {
  if (!isArc()) return 0.0;
  const double t = sweep();
  const double r = radius();
  return 0.5 * r * r * (t - std::sin(t));
}

double QzBulgeSegment::fractionOf(const AcGePoint2d& point, double tol) const {
  const double len = length();
  if (len == 0.0) return point.distanceTo(p0) <= tol ? 0.0 : -1.0;
  if (!isArc()) {
    const AcGeVector2d u = p1 - p0;
    const double f = (point - p0).dotProduct(u) / (len * len);
    if (f < -tol / len || f > 1.0 + tol / len) return -1.0;
    const double fc = std::min(1.0, std::max(0.0, f));
    return pointAt(fc).distanceTo(point) <= tol ? fc : -1.0;
  }
  const AcGePoint2d c = center();
  const double r = radius();
  if (std::fabs(point.distanceTo(c) - r) > tol) return -1.0;
  const double s = sweep();
  double rel = std::atan2(point.y - c.y, point.x - c.x) - startAngle();
  // Measure in the direction of travel.
  if (s < 0.0) rel = -rel;
  // fmod keeps the sign, so a negative remainder gets a turn added: start angle 3.0 and point
  // angle -3.0 give -6.0, then about 0.283.
  rel = std::fmod(rel, AcGe::k2Pi);
  if (rel < 0.0) rel += AcGe::k2Pi;
  const double total = std::fabs(s);
  const double slack = tol / r;
  if (rel > total + slack) {
    // A point just before p0 measures almost a full turn, so within the tolerance it counts as
    // fraction 0.
    if (AcGe::k2Pi - rel <= slack) return 0.0;
    return -1.0;
  }
  return std::min(1.0, rel / total);
}
