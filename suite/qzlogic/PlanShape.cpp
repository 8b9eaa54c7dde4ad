// Boost.Geometry's envelope of multi-polygons trips GCC's maybe-uninitialized
// warning in optimised builds; the state is set before it is read.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include "suite/qzlogic/PlanShape.h"


#include <cmath>
#include <optional>
#include <unordered_map>

#include <boost/geometry/index/rtree.hpp>

#include "platform/acad/db/bulge.h"
#include "suite/qzarxcore/CQzAcDbOpenAction.h"
#include "suite/qzentities/CQzAcEntity.h"

namespace qzplan {

namespace {

namespace bgi = boost::geometry::index;
using BMulti = bg::model::multi_polygon<BPolygon>;
constexpr double kPi = 3.14159265358979323846;

BBox Grown(const BBox& b, double d) {
  return BBox(BPoint(b.min_corner().x() - d, b.min_corner().y() - d),
              BPoint(b.max_corner().x() + d, b.max_corner().y() + d));
}

// Shrinks a polygon by d (> 0); empty when nothing is left.
BMulti Shrunk(const BPolygon& p, double d) {
  BMulti out;
  bg::strategy::buffer::distance_symmetric<double> dist(-d);
  bg::strategy::buffer::side_straight side;
  bg::strategy::buffer::join_miter join;
  bg::strategy::buffer::end_flat end;
  bg::strategy::buffer::point_square point;
  bg::buffer(p, out, dist, side, join, end, point);
  return out;
}

// Shapes of a list, with shrunk forms made once and only when asked.
class ShapeCache {
 public:
  ShapeCache(const std::vector<AcDbObjectId>& ids) : shapes_(ids.size()), ok_(ids.size(), false) {
    for (std::size_t i = 0; i < ids.size(); ++i) ok_[i] = ShapeOf(ids[i], shapes_[i]);
  }
  bool ok(std::size_t i) const { return ok_[i]; }
  const PlanShape& at(std::size_t i) const { return shapes_[i]; }
  const BMulti& shrunk(std::size_t i, double d) {
    auto it = shrunk_.find(i);
    if (it == shrunk_.end()) it = shrunk_.emplace(i, Shrunk(shapes_[i].polygon, d)).first;
    return it->second;
  }

 private:
  std::vector<PlanShape> shapes_;
  std::vector<bool> ok_;
  std::unordered_map<std::size_t, BMulti> shrunk_;
};

bool ExactOverlap(ShapeCache& ca, std::size_t i, ShapeCache& cb, std::size_t j, double tolerance) {
  const PlanShape& a = ca.at(i);
  const PlanShape& b = cb.at(j);
  if (tolerance > 0) return bg::distance(a.polygon, b.polygon) <= tolerance;
  if (!bg::intersects(a.polygon, b.polygon)) return false;
  if (tolerance == 0) return true;
  const double d = -tolerance / 2;
  const BMulti& sa = ca.shrunk(i, d);
  const BMulti& sb = cb.shrunk(j, d);
  return !sa.empty() && !sb.empty() && bg::intersects(sa, sb);
}

}  // namespace

BPolygon PolygonOf(const AcDbPolyline& outline) {
  BPolygon poly;
  const unsigned int n = outline.numVerts();
  for (unsigned int i = 0; i < n; ++i) {
    QzBulgeSegment s;
    outline.getPointAt(i, s.p0);
    outline.getPointAt((i + 1) % n, s.p1);
    outline.getBulgeAt(i, s.bulge);
    bg::append(poly.outer(), BPoint(s.p0.x, s.p0.y));
    if (!s.isArc()) continue;
    const int k = std::max(2, static_cast<int>(std::ceil(std::fabs(s.sweep()) / (kPi / 90.0))));
    for (int m = 1; m < k; ++m) {
      const AcGePoint2d p = s.pointAt(static_cast<double>(m) / k);
      bg::append(poly.outer(), BPoint(p.x, p.y));
    }
  }
  bg::correct(poly);
  return poly;
}

bool ShapeOf(const AcDbObjectId& id, PlanShape& shape) {
  CQzAcDbOpenAction open;
  if (open.OpenEntity(id) != Acad::eOk) return false;
  const AcDbEntity* e = open.GetEntity();
  AcDbPolyline outline;
  if (const CQzAcEntity* q = CQzAcEntity::cast(e); q && q->GetBound(outline) && outline.numVerts() >= 3) {
    shape.polygon = PolygonOf(outline);
  } else {
    AcDbExtents ext;
    if (e->getGeomExtents(ext) != Acad::eOk || !ext.isValid()) return false;
    const AcGePoint3d lo = ext.minPoint(), hi = ext.maxPoint();
    shape.polygon = BPolygon();
    for (const BPoint& p : {BPoint(lo.x, lo.y), BPoint(hi.x, lo.y), BPoint(hi.x, hi.y), BPoint(lo.x, hi.y)})
      bg::append(shape.polygon.outer(), p);
    bg::correct(shape.polygon);
  }
  for (const BPoint& p : shape.polygon.outer())
    if (!std::isfinite(p.x()) || !std::isfinite(p.y())) return false;
  bg::envelope(shape.polygon, shape.box);
  return true;
}

double DistanceTo(const PlanShape& shape, const AcGePoint3d& point) {
  return bg::distance(BPoint(point.x, point.y), shape.polygon);
}

bool Overlaps(const PlanShape& a, const PlanShape& b, double tolerance) {
  if (tolerance > 0) return bg::distance(a.polygon, b.polygon) <= tolerance;
  if (!bg::intersects(a.polygon, b.polygon)) return false;
  if (tolerance == 0) return true;
  const BMulti sa = Shrunk(a.polygon, -tolerance / 2), sb = Shrunk(b.polygon, -tolerance / 2);
  return !sa.empty() && !sb.empty() && bg::intersects(sa, sb);
}

namespace {
bool g_allPairs = false;
}  // namespace

void SetAllPairsWalk(bool allPairs) { g_allPairs = allPairs; }
bool AllPairsWalk() { return g_allPairs; }

std::vector<std::vector<int>> OverlapPairs(const std::vector<AcDbObjectId>& a, const std::vector<AcDbObjectId>& b,
                                           double tolerance) {
  if (g_allPairs) return OverlapPairsAllPairs(a, b, tolerance);
  std::vector<std::vector<int>> out(a.size());
  const bool same = &a == &b || a == b;
  ShapeCache cb(b);
  std::optional<ShapeCache> caOwn;
  if (!same) caOwn.emplace(a);
  ShapeCache& ca = same ? cb : *caOwn;
  using Value = std::pair<BBox, int>;
  std::vector<Value> values;
  const double grow = tolerance > 0 ? tolerance : 0.0;
  for (std::size_t j = 0; j < b.size(); ++j)
    if (cb.ok(j)) values.emplace_back(Grown(cb.at(j).box, grow), static_cast<int>(j));
  const bgi::rtree<Value, bgi::quadratic<16>> tree(values.begin(), values.end());
  std::vector<Value> hits;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!ca.ok(i)) continue;
    hits.clear();
    tree.query(bgi::intersects(ca.at(i).box), std::back_inserter(hits));
    std::vector<int> js;
    for (const Value& v : hits) {
      const std::size_t j = static_cast<std::size_t>(v.second);
      if (b[j] == a[i]) continue;
      if (ExactOverlap(ca, i, cb, j, tolerance)) js.push_back(v.second);
    }
    std::sort(js.begin(), js.end());
    out[i] = std::move(js);
  }
  return out;
}

std::vector<std::vector<int>> OverlapPairsAllPairs(const std::vector<AcDbObjectId>& a,
                                                   const std::vector<AcDbObjectId>& b, double tolerance) {
  std::vector<std::vector<int>> out(a.size());
  ShapeCache ca(a), cb(b);
  const double grow = tolerance > 0 ? tolerance : 0.0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!ca.ok(i)) continue;
    for (std::size_t j = 0; j < b.size(); ++j) {
      if (!cb.ok(j) || b[j] == a[i]) continue;
      if (!bg::intersects(ca.at(i).box, Grown(cb.at(j).box, grow))) continue;
      if (ExactOverlap(ca, i, cb, j, tolerance)) out[i].push_back(static_cast<int>(j));
    }
  }
  return out;
}

}  // namespace qzplan
