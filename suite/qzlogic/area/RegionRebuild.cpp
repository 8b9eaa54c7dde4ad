#include "suite/qzlogic/area/RegionRebuild.h"

#include <cmath>
#include <vector>

namespace qzarea {
namespace {

// One step in the direction walked: from vertex to vertex, and from
// fraction to fraction of its input segment.
struct Walk {
  int from;
  int to;
  int border;
  double f0;
  double f1;
};

Walk WalkOf(const PlanarGraph& graph, const FaceStep& step) {
  const PlanarEdge& e = graph.edges[static_cast<std::size_t>(step.edge)];
  if (step.forward) return {e.u, e.v, e.span.border, e.span.from, e.span.to};
  return {e.v, e.u, e.span.border, e.span.to, e.span.from};
}

// The next step carries on along the same input segment the same way.
bool Continues(const Walk& a, const Walk& b) {
  if (a.border != b.border || std::fabs(a.f1 - b.f0) > 1e-9) return false;
  return (a.f1 > a.f0) == (b.f1 > b.f0);
}

}  // namespace

CGeArea RebuildRegion(const PlanarGraph& graph, const FaceCycle& face, const CArray<CGeBorder>& sources) {
  const std::size_t n = face.size();
  std::vector<Walk> walks;
  walks.reserve(n);
  for (const FaceStep& step : face) walks.push_back(WalkOf(graph, step));

  // Start where a run of one input segment begins, so that no run is cut
  // in two by the ring's seam.
  std::size_t start = 0;
  for (std::size_t k = 0; k < n; ++k) {
    if (!Continues(walks[(k + n - 1) % n], walks[k])) {
      start = k;
      break;
    }
  }

  CGeArea region;
  const auto point = [&](int vertex, const CGeBorder& source, double f) {
    const AcGePoint2d& p = graph.vertices[static_cast<std::size_t>(vertex)];
    return AcGePoint3d(p.x, p.y, source.GetPointAt(f).z);
  };
  std::size_t k = 0;
  while (k < n) {
    const Walk first = walks[(start + k) % n];
    const CGeBorder& source = sources[first.border];
    const double sweep = source.GetSweep();
    Walk last = first;
    ++k;
    // Join while the input segment goes on; an arc run stops at half a turn
    // so that its bulge stays finite.
    while (k < n) {
      const Walk& next = walks[(start + k) % n];
      if (!Continues(last, next) || std::fabs((next.f1 - first.f0) * sweep) > AcGe::kPi + 1e-9) break;
      last = next;
      ++k;
    }
    const double bulge = source.IsArc() ? std::tan(sweep * (last.f1 - first.f0) / 4.0) : 0.0;
    region.AddBorder(CGeBorder(point(first.from, source, first.f0), point(last.to, source, last.f1), bulge));
  }
  region.MakeCounterClockwise();
  return region;
}

}  // namespace qzarea
