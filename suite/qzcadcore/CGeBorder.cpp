/*
 * Does the geometry of one segment, straight or arc, from its two end points and bulge. Plan
 * questions go through a bulge segment built afresh on each call, so no derived centre or radius
 * can go stale when the ends move. Most methods first ask whether the segment is null or an arc,
 * and treat whatever is no arc as the straight line between its ends.
 */
#include "suite/qzcadcore/CGeBorder.h"

#include <algorithm>
#include <cmath>

namespace {

bool Finite(const AcGePoint3d& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// More chords than this for one arc only cost time: the limit keeps a huge
// radius with a tiny tolerance from asking for millions.
constexpr int kMaxChordsPerArc = 4096;

}  // namespace

CGeBorder::CGeBorder(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge)
    : begin_(begin), end_(end), bulge_(bulge), set_(true) {}

CGeBorder::CGeBorder(const AcGePoint2d& begin, const AcGePoint2d& end, double bulge, double elevation)
    : CGeBorder(AcGePoint3d(begin.x, begin.y, elevation), AcGePoint3d(end.x, end.y, elevation), bulge) {}

CGeBorder CGeBorder::FromThreePoints(const AcGePoint3d& begin, const AcGePoint3d& mid, const AcGePoint3d& end) {
  // The arc through mid sweeps 2pi - 2phi, phi being the angle at mid; so
  // |bulge| = tan((2pi - 2phi) / 4) = 1 / tan(phi / 2).
  const AcGeVector2d u(begin.x - mid.x, begin.y - mid.y);
  const AcGeVector2d v(end.x - mid.x, end.y - mid.y);
  const double cross = u.crossProduct(v);
  const double lengths = u.length() * v.length();
  // The test is scaled by the two lengths, so it judges the angle at mid and not the size of the
  // figure. It also keeps the division below from meeting a zero cross product.
  if (lengths == 0.0 || std::fabs(cross) <= 1e-12 * lengths) return CGeBorder(begin, end);
  // mid to the right of the travel from begin to end: counter-clockwise.
  const AcGeVector2d chord(end.x - begin.x, end.y - begin.y);
  const AcGeVector2d toMid(mid.x - begin.x, mid.y - begin.y);
  const double sign = chord.crossProduct(toMid) < 0.0 ? 1.0 : -1.0;
  // For begin (1,0), mid (0,1), end (-1,0) the lengths multiply to 2, the dot product is 0 and the
  // cross product -2, so the bulge is 2 / 2 = 1: a counter-clockwise half circle.
  return CGeBorder(begin, end, sign * (lengths + u.dotProduct(v)) / std::fabs(cross));
}

bool CGeBorder::IsNull() const {
  if (!set_ || !Finite(begin_) || !Finite(end_) || !std::isfinite(bulge_)) return true;
  // The distance is measured in space, so a vertical segment is not null although its ends
  // coincide in plan.
  return begin_.distanceTo(end_) <= 1e-12;
}

bool CGeBorder::IsArc() const { return !IsNull() && GetPlanSegment().isArc(); }

QzBulgeSegment CGeBorder::GetPlanSegment() const { return QzBulgeSegment{begin_.convert2d(), end_.convert2d(), bulge_}; }

AcGePoint3d CGeBorder::GetPointAt(double fraction) const {
  // On an arc z runs evenly from begin to end, while x and y follow the circle.
  const double z = begin_.z + (end_.z - begin_.z) * fraction;
  if (!IsArc()) return begin_ + (end_ - begin_) * fraction;
  const AcGePoint2d p = GetPlanSegment().pointAt(fraction);
  return {p.x, p.y, z};
}

double CGeBorder::GetLength() const {
  if (IsNull()) return 0.0;
  return IsArc() ? GetPlanSegment().length() : begin_.distanceTo(end_);
}

double CGeBorder::GetPlanLength() const { return IsNull() ? 0.0 : GetPlanSegment().length(); }

AcGePoint3d CGeBorder::GetCenter() const {
  if (!IsArc()) return GetPointLCent();
  const AcGePoint2d c = GetPlanSegment().center();
  return {c.x, c.y, begin_.z};
}

double CGeBorder::GetRadius() const { return IsArc() ? GetPlanSegment().radius() : 0.0; }

double CGeBorder::GetSweep() const { return IsArc() ? GetPlanSegment().sweep() : 0.0; }

AcGeVector3d CGeBorder::TangentAt(double fraction) const {
  if (IsNull()) return AcGeVector3d();
  if (!IsArc()) {
    AcGeVector3d d(end_.x - begin_.x, end_.y - begin_.y, 0.0);
    return d.normalize();
  }
  const QzBulgeSegment s = GetPlanSegment();
  const double a = s.startAngle() + fraction * s.sweep();
  const double turn = s.sweep() > 0.0 ? 1.0 : -1.0;
  // The radius direction turned by a quarter, with its sign set by the travel. At angle 0 a
  // counter-clockwise arc heads along (0, 1), a clockwise one along (0, -1).
  return {-std::sin(a) * turn, std::cos(a) * turn, 0.0};
}

double CGeBorder::GetClosestDist(const AcGePoint3d& point) const {
  const AcGePoint2d p = point.convert2d();
  const AcGePoint2d a = begin_.convert2d();
  const AcGePoint2d b = end_.convert2d();
  if (!IsArc()) {
    const AcGeVector2d u = b - a;
    const double len2 = u.lengthSqrd();
    // Clamping keeps the foot of the perpendicular between the ends. A segment without plan length
    // takes t = 0 and so measures to its begin.
    const double t = len2 > 0.0 ? std::clamp((p - a).dotProduct(u) / len2, 0.0, 1.0) : 0.0;
    return p.distanceTo(a + u * t);
  }
  const QzBulgeSegment s = GetPlanSegment();
  const AcGePoint2d c = s.center();
  // On the arc's own span the nearest point lies on the circle; elsewhere
  // it is an end.
  const double ends = std::min(p.distanceTo(a), p.distanceTo(b));
  // From the centre the whole arc is equally far, and the angle taken below would have no meaning.
  if (p.distanceTo(c) == 0.0) return s.radius();
  double rel = std::atan2(p.y - c.y, p.x - c.x) - s.startAngle();
  // Clockwise arcs are mirrored so that rel grows along the travel. With start angle 0 and sweep
  // -90 degrees, a point at -45 degrees gets rel 45, which is within 90 and so beside the arc.
  if (s.sweep() < 0.0) rel = -rel;
  rel = std::fmod(rel, AcGe::k2Pi);
  if (rel < 0.0) rel += AcGe::k2Pi;
  if (rel <= std::fabs(s.sweep())) return std::min(ends, std::fabs(p.distanceTo(c) - s.radius()));
  return ends;
}

CGeBorder CGeBorder::GetReverse() const {
  if (!set_) return {};
  // Travelling the same arc backwards turns the other way, hence the negated bulge.
  return CGeBorder(end_, begin_, -bulge_);
}

CGeBorder CGeBorder::GetSubBorder(double f0, double f1) const {
  if (!set_) return {};
  // Bulge is the tangent of a quarter of the sweep, so it cannot be scaled by the fraction itself.
  // The first half of a half circle gives tan(180 / 8 degrees) = 0.414, not 0.5. With f1 below f0
  // the sign flips, as the reversed travel needs.
  const double bulge = IsArc() ? std::tan(GetSweep() * (f1 - f0) / 4.0) : 0.0;
  return CGeBorder(GetPointAt(f0), GetPointAt(f1), bulge);
}

void CGeBorder::MoveByZoom(const AcGeVector3d& direction, double distance) {
  AcGeVector3d step = direction;
  step.normalize();
  step *= distance;
  begin_ += step;
  end_ += step;
}

double CGeBorder::GetAreaTerm() const {
  if (IsNull()) return 0.0;
  // The triangle from the origin to the chord, plus the area between chord and arc. A single term
  // depends on where the origin lies; only the sum over a closed ring does not.
  const double shoelace = 0.5 * (begin_.x * end_.y - end_.x * begin_.y);
  return shoelace + GetPlanSegment().segmentArea();
}

std::vector<double> CGeBorder::GetChordFractions(double maxSagitta, double maxAngle) const {
  if (!IsArc()) return {0.0, 1.0};
  const double r = GetRadius();
  double step = maxAngle > 0.0 ? maxAngle : AcGe::kPi / 2.0;
  // A chord that turns through step has the sagitta r (1 - cos(step / 2)), solved here for step.
  // With r = 100 and a sagitta of 1 the step is 0.283, so a half circle takes 12 chords unless
  // maxAngle asks for more.
  if (maxSagitta > 0.0 && maxSagitta < r) step = std::min(step, 2.0 * std::acos(1.0 - maxSagitta / r));
  const double n = std::ceil(std::fabs(GetSweep()) / step);
  // Clamped while still a double, since a huge count would not fit an int. At the upper limit the
  // chords may exceed both tolerances.
  const int count = static_cast<int>(std::clamp(n, 1.0, static_cast<double>(kMaxChordsPerArc)));
  std::vector<double> fractions(static_cast<std::size_t>(count) + 1);
  for (int k = 0; k <= count; ++k) fractions[static_cast<std::size_t>(k)] = static_cast<double>(k) / count;
  return fractions;
}
