// Whether a point lies in a closed outline.
#include <cmath>
#include <vector>

#include "suite/qzcadcore/QzPoly.h"

namespace QzPoly {

// The segments are flattened into a ring of vertices, then one pass over its edges does both the
// edge test and the even-odd count.
bool IsPtIn(const AcGePoint3d& point, const AcDbPolyline& polyline) {
  CArray<CGeBorder> borders;
  if (GetBorders(polyline, borders) == 0) return false;
  std::vector<AcGePoint2d> ring;
  for (int i = 0; i < borders.GetSize(); ++i)
    for (double f : borders[i].GetChordFractions(0.5, 2.0 * 3.14159265358979323846 / 180.0)) {
      if (f >= 1.0) continue;  // the next border starts there
      const AcGePoint3d p = borders[i].GetPointAt(f);
      ring.emplace_back(p.x, p.y);
    }
  const std::size_t n = ring.size();
  if (n < 3) return false;
  constexpr double kOnEdge = 1e-6;
  bool inside = false;
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const AcGePoint2d& a = ring[i];
    const AcGePoint2d& b = ring[j];
    // On the edge counts as inside.
    const double ex = b.x - a.x, ey = b.y - a.y;
    const double len2 = ex * ex + ey * ey;
    // The edge test uses the nearest point of the edge, with t held to 0..1. An edge of no length
    // is skipped to avoid dividing by zero.
    if (len2 > 0) {
      double t = ((point.x - a.x) * ex + (point.y - a.y) * ey) / len2;
      t = t < 0 ? 0 : (t > 1 ? 1 : t);
      if (std::hypot(a.x + t * ex - point.x, a.y + t * ey - point.y) <= kOnEdge) return true;
    }
    // Counts edges crossed by a ray towards +x. The strict comparison on one side only counts a
    // vertex level with the point once, and rules out horizontal edges, so b.y - a.y is not zero
    // here. In a square from 0 to 10, the point (5,5) crosses only the right edge: inside.
    if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
      inside = !inside;
  }
  return inside;
}

}  // namespace QzPoly
