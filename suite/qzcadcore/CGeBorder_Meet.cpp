// Where two segments meet: parallel test and plan intersection.
#include <algorithm>
#include <cmath>

#include "suite/qzcadcore/CGeBorder.h"

namespace {

struct Chord {
  AcGePoint2d a, b;
};

// A null segment yields no chords and therefore meets nothing.
std::vector<Chord> ChordsOf(const CGeBorder& s) {
  std::vector<Chord> out;
  if (s.IsNull()) return out;
  const std::vector<double> f = s.GetChordFractions(0.5, AcGe::kPi / 36.0);
  for (std::size_t i = 0; i + 1 < f.size(); ++i)
    out.push_back({s.GetPointAt(f[i]).convert2d(), s.GetPointAt(f[i + 1]).convert2d()});
  return out;
}

double DistToChord(const AcGePoint2d& p, const Chord& c) {
  const AcGeVector2d u = c.b - c.a;
  const double len2 = u.lengthSqrd();
  // A chord of no length counts as the point c.a.
  const double t = len2 > 0.0 ? std::clamp((p - c.a).dotProduct(u) / len2, 0.0, 1.0) : 0.0;
  return p.distanceTo(c.a + u * t);
}

void AddPoint(std::vector<AcGePoint2d>& pts, const AcGePoint2d& p, double tol) {
  for (const AcGePoint2d& q : pts)
    if (q.distanceTo(p) <= tol) return;
  pts.push_back(p);
}

// The meeting points of two chords, with ends within tol of the other chord counting.
void Meet(const Chord& c, const Chord& d, double tol, std::vector<AcGePoint2d>& pts) {
  const AcGeVector2d r = c.b - c.a, s = d.b - d.a;
  const double denom = r.crossProduct(s);
  const double lr = r.length(), ls = s.length();
  if (lr == 0.0 || ls == 0.0) return;
  // Dividing by both lengths would give the sine of the angle, so this parallel test does not
  // depend on the chords' size.
  if (std::fabs(denom) > 1e-12 * lr * ls) {
    const AcGeVector2d qp = d.a - c.a;
    // Solves c.a + r*t = d.a + s*u. For c from (0,0) to (10,0) and d from (4,-2) to (4,2), denom
    // is 40, t is 16/40 = 0.4 and u is 20/40 = 0.5: they meet at (4,0).
    const double t = qp.crossProduct(s) / denom;
    const double u = qp.crossProduct(r) / denom;
    // tol is a length; dividing by each chord's length turns it into a margin on t and u.
    const double et = tol / lr, eu = tol / ls;
    if (t >= -et && t <= 1.0 + et && u >= -eu && u <= 1.0 + eu) {
      // The clamp keeps a point accepted within the margin on chord c itself.
      AddPoint(pts, c.a + r * std::clamp(t, 0.0, 1.0), tol);
      return;
    }
  }
  // Nearly parallel or missing by a little: ends lying on the other chord.
  for (const AcGePoint2d& p : {c.a, c.b})
    if (DistToChord(p, d) <= tol) AddPoint(pts, p, tol);
  // Chords that overlap on one line are reported by the ends of the shared stretch.
  for (const AcGePoint2d& p : {d.a, d.b})
    if (DistToChord(p, c) <= tol) AddPoint(pts, p, tol);
}

}  // namespace

// Two arcs count as parallel when their centres agree within tol; the radii are not compared. An
// arc and a straight segment are never parallel.
bool CGeBorder::IsParallelTo(const CGeBorder& other, double angleTol, double tol) const {
  if (IsNull() || other.IsNull()) return false;
  if (IsArc() != other.IsArc()) return false;
  if (IsArc()) return GetCenter().convert2d().distanceTo(other.GetCenter().convert2d()) <= tol;
  if (GetPlanLength() < tol || other.GetPlanLength() < tol) return false;
  const AcGeVector3d a = GetVectorBegin(), b = other.GetVectorBegin();
  // The absolute cross product folds the angle into 0 to pi, so opposite directions come out near
  // pi and are caught by the second test below.
  const double angle = std::atan2(std::fabs(a.x * b.y - a.y * b.x), a.x * b.x + a.y * b.y);
  return angle <= angleTol || AcGe::kPi - angle <= angleTol;
}

int CGeBorder::IntersectWith(const CGeBorder& other, int& count, std::vector<AcGePoint3d>& points, double tol) const {
  points.clear();
  std::vector<AcGePoint2d> found;
  const std::vector<Chord> mine = ChordsOf(*this), theirs = ChordsOf(other);
  for (const Chord& c : mine)
    for (const Chord& d : theirs) Meet(c, d, tol, found);
  // The meeting is found in plan; the points take this segment's begin elevation, whatever the
  // other's is.
  for (const AcGePoint2d& p : found) points.emplace_back(p.x, p.y, begin_.z);
  count = static_cast<int>(points.size());
  return count;
}
