// Plan subtraction of outlines on Boost.Geometry polygons.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <cmath>

#include "suite/qzcadcore/CGeArea.h"
#include "suite/qzlogic/CGeLineOpr.h"
#include "suite/qzlogic/PlanShape.h"

namespace {

namespace bg = boost::geometry;
using qzplan::BPoint;
using qzplan::BPolygon;
using BMulti = bg::model::multi_polygon<BPolygon>;

bool PolygonFrom(const CArray<CGeBorder>& borders, BPolygon& poly) {
  CGeArea area(borders);
  AcDbPolyline outline;
  if (!area.GetPoly(outline)) return false;
  poly = qzplan::PolygonOf(outline);
  bg::correct(poly);
  return poly.outer().size() >= 4 && bg::area(poly) > 0;
}

// Drops the vertices that lie on the line through their neighbours.
std::vector<BPoint> WithoutCollinear(const BPolygon::ring_type& ring) {
  std::vector<BPoint> pts(ring.begin(), ring.end());
  if (pts.size() > 1 && bg::equals(pts.front(), pts.back())) pts.pop_back();
  bool changed = true;
  while (changed && pts.size() > 3) {
    changed = false;
    for (std::size_t i = 0; i < pts.size() && pts.size() > 3; ++i) {
      const BPoint& a = pts[(i + pts.size() - 1) % pts.size()];
      const BPoint& b = pts[i];
      const BPoint& c = pts[(i + 1) % pts.size()];
      const double cross = (b.x() - a.x()) * (c.y() - a.y()) - (b.y() - a.y()) * (c.x() - a.x());
      const double len = std::hypot(c.x() - a.x(), c.y() - a.y());
      if (len <= 0 || std::fabs(cross) / len < 1e-6) {
        pts.erase(pts.begin() + static_cast<std::ptrdiff_t>(i));
        changed = true;
      }
    }
  }
  return pts;
}

}  // namespace

int CGeLineOpr::Subtract(const CArray<CGeBorder>& from, const CArray<CGeBorder>& cut, double tol,
                         std::vector<std::unique_ptr<AcDbPolyline>>& pieces) {
  pieces.clear();
  BPolygon a, b;
  if (!PolygonFrom(from, a) || !PolygonFrom(cut, b)) return 0;
  BMulti left;
  bg::difference(a, b, left);
  for (const BPolygon& piece : left) {
    const double area = bg::area(piece);
    const double perimeter = bg::perimeter(piece);
    if (perimeter <= 0 || 2 * area / perimeter <= tol) continue;
    if (!piece.inners().empty()) {
      pieces.clear();  // a piece with a hole is no outline of one polyline
      return 0;
    }
    const std::vector<BPoint> pts = WithoutCollinear(piece.outer());
    if (pts.size() < 3) continue;
    auto outline = std::make_unique<AcDbPolyline>();
    for (std::size_t i = 0; i < pts.size(); ++i)
      outline->addVertexAt(static_cast<unsigned int>(i), AcGePoint2d(pts[i].x(), pts[i].y()));
    outline->setClosed(true);
    pieces.push_back(std::move(outline));
  }
  return 1;
}
