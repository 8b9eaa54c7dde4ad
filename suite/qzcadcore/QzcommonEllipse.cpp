#include "suite/qzcadcore/QzcommonEllipse.h"

#include <cmath>

namespace qzcommon {
namespace {

// The sweep of the arc on a chord of length c that encloses the area s
// with it: the enclosed area grows with the sweep, so halving finds it.
double SweepForSegmentArea(double c, double s) {
  const auto area = [c](double sweep) {
    const double h = std::sin(sweep / 2.0);
    return c * c / (8.0 * h * h) * (sweep - std::sin(sweep));
  };
  double lo = 0.0, hi = AcGe::k2Pi - 1e-9;
  for (int i = 0; i < 100 && hi - lo > 1e-15; ++i) {
    const double mid = 0.5 * (lo + hi);
    (area(mid) < s ? lo : hi) = mid;
  }
  return 0.5 * (lo + hi);
}

}  // namespace

int FitEllipseArcs(const AcGePoint3d& centre, const AcGeVector3d& major, const AcGeVector3d& minor, double t0,
                   double t1, int pieces, CArray<CGeBorder>& arcs) {
  // The plan ellipse is the image of the unit circle under (major, minor):
  // areas scale by their cross product, whose sign gives the turn.
  const double scale = major.x * minor.y - major.y * minor.x;
  if (pieces < 1 || !(t1 > t0) || !std::isfinite(scale) || scale == 0.0) return 0;
  const auto at = [&](double t) { return centre + major * std::cos(t) + minor * std::sin(t); };
  const double step = (t1 - t0) / pieces;
  // The ellipse encloses with the chord of a step dt the area |scale| (dt - sin dt) / 2.
  const double segment = 0.5 * std::fabs(scale) * (step - std::sin(step));
  int added = 0;
  for (int i = 0; i < pieces; ++i) {
    const double a = t0 + step * i;
    const double b = i + 1 == pieces ? t1 : a + step;
    const AcGePoint3d p = at(a);
    const AcGePoint3d q = at(b);
    const double chord = p.convert2d().distanceTo(q.convert2d());
    if (!(chord > 0.0)) continue;
    const double sweep = SweepForSegmentArea(chord, segment);
    arcs.Add(CGeBorder(p, q, (scale > 0.0 ? 1.0 : -1.0) * std::tan(sweep / 4.0)));
    ++added;
  }
  return added;
}

}  // namespace qzcommon
