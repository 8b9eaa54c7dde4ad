// Points on a segment: nearest point, tangent there, ends, extension, and
// the meeting points with a whole polyline.
#include <algorithm>
#include <cmath>

#include "suite/qzcadcore/CGeBorder.h"
#include "suite/qzcadcore/QzPoly.h"

namespace {

// The angle of p about c, as a fraction of the arc's sweep from its start
// (it may lie outside 0..1).
double ArcFraction(const QzBulgeSegment& s, const AcGePoint2d& p) {
  const AcGePoint2d c = s.center();
  double rel = std::atan2(p.y - c.y, p.x - c.x) - s.startAngle();
  const double sweep = s.sweep();
  // A clockwise arc is mirrored, so rel grows from start to end whichever way the arc turns.
  if (sweep < 0.0) rel = -rel;
  rel = std::fmod(rel, AcGe::k2Pi);
  if (rel < 0.0) rel += AcGe::k2Pi;
  // With a sweep of 90 degrees, a point at 100 gives 100/90, about 1.11, just past the end. One at
  // 350 is 10 short of a full turn, nearer the start, and gives -10/90, about -0.11.
  const double span = std::fabs(sweep);
  // Beyond the sweep: the nearer end's side.
  if (rel > span) return rel - span < AcGe::k2Pi - rel ? rel / span : -(AcGe::k2Pi - rel) / span;
  return rel / span;
}

}  // namespace

double CGeBorder::GetFractionAt(const AcGePoint3d& point) const {
  if (IsNull()) return 0.0;
  const AcGePoint2d p = point.convert2d(), a = begin_.convert2d(), b = end_.convert2d();
  if (!IsArc()) {
    const AcGeVector2d u = b - a;
    const double len2 = u.lengthSqrd();
    // The clamp sends points beyond either end to that end; a segment without plan length answers
    // 0.
    return len2 > 0.0 ? std::clamp((p - a).dotProduct(u) / len2, 0.0, 1.0) : 0.0;
  }
  const QzBulgeSegment s = GetPlanSegment();
  // The centre is equally far from the whole arc and has no angle, so the start is taken.
  if (p.distanceTo(s.center()) == 0.0) return 0.0;
  const double f = ArcFraction(s, p);
  if (f >= 0.0 && f <= 1.0) return f;
  // Off the sweep, the nearer end is picked by plan distance, not by the fraction's sign.
  return p.distanceTo(a) <= p.distanceTo(b) ? 0.0 : 1.0;
}

AcGePoint3d CGeBorder::GetClosestPoint(const AcGePoint3d& point) const {
  if (IsNull()) return begin_;
  return GetPointAt(GetFractionAt(point));
}

AcGeVector3d CGeBorder::GetTanVct(const AcGePoint3d& point) const { return TangentAt(GetFractionAt(point)); }

// Reports 1 for the begin point and 2 for the end point, each side judged by its distance to the
// whole other segment; a tie gives 1.
void CGeBorder::GetCloseSide(const CGeBorder& other, int& mine, int& theirs) const {
  mine = other.GetClosestDist(end_) < other.GetClosestDist(begin_) ? 2 : 1;
  theirs = GetClosestDist(other.end_) < GetClosestDist(other.begin_) ? 2 : 1;
}

// A negative length shortens. atEnd 1 moves the end point, any other value the begin point. On
// FALSE neither the segment nor point has been changed.
bool CGeBorder::Extend(double length, int atEnd, AcGePoint3d& point) {
  if (IsNull() || !std::isfinite(length)) return false;
  const double total = GetPlanLength();
  if (total + length <= 1e-9) return false;
  if (!IsArc()) {
    AcGeVector3d d = end_ - begin_;
    d.normalize();
    if (atEnd == 1) {
      end_ += d * length;
      point = end_;
    } else {
      begin_ -= d * length;
      point = begin_;
    }
    return true;
  }
  const QzBulgeSegment s = GetPlanSegment();
  const double r = s.radius(), sweep = s.sweep();
  // The radius stays, so the sweep grows in step with the length: 90 degrees over 100 units,
  // extended by 20, becomes 108.
  const double newSweep = sweep * (total + length) / total;
  if (std::fabs(newSweep) >= AcGe::k2Pi) return false;
  const AcGePoint2d c = s.center();
  if (atEnd == 1) {
    const double a = s.startAngle() + newSweep;
    end_ = AcGePoint3d(c.x + r * std::cos(a), c.y + r * std::sin(a), end_.z);
    point = end_;
  } else {
    // The fixed end lies at start angle plus old sweep; going back from it by the new sweep finds
    // the moved begin point.
    const double a = s.startAngle() + sweep - newSweep;
    begin_ = AcGePoint3d(c.x + r * std::cos(a), c.y + r * std::sin(a), begin_.z);
    point = begin_;
  }
  // The bulge is the tangent of a quarter of the sweep. It must change together with the end
  // point, or the arc would leave its circle.
  bulge_ = std::tan(newSweep / 4.0);
  return true;
}

int CGeBorder::IntersectWith(const AcDbPolyline& polyline, int& count, std::vector<AcGePoint3d>& points,
                             double tol) const {
  points.clear();
  CArray<CGeBorder> sides;
  QzPoly::GetBorders(polyline, sides);
  for (const CGeBorder& side : sides) {
    int n = 0;
    std::vector<AcGePoint3d> met;
    IntersectWith(side, n, met, tol);
    // A crossing at a vertex is met by both sides that share it, so points within tol in plan are
    // kept once.
    for (const AcGePoint3d& p : met)
      if (std::none_of(points.begin(), points.end(), [&](const AcGePoint3d& q) {
            return q.convert2d().distanceTo(p.convert2d()) <= tol;
          }))
        points.push_back(p);
  }
  count = static_cast<int>(points.size());
  return count;
}
