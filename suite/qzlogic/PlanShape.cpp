// Boost.Geometry's envelope of multi-polygons trips GCC's maybe-uninitialized
// warning in optimised builds; the state is set before it is read.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include "suite/qzlogic/PlanShape.h"

#include <cmath>
#include <optional>
#include <unordered_map>

#include "platform/acad/db/bulge.h"
#include "suite/qzarxcore/CQzAcDbOpenAction.h"
#include "suite/qzentities/CQzAcEntity.h"
#include "suite/qzlogic/PlanBoxIndex.h"
#include "suite/qzlogic/QzModelSnapshot.h"

namespace qzplan {

namespace {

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

// Whether a closed, corrected ring of four corners runs along the axes.
bool IsAxisRect(const BPolygon& p, const BBox& box) {
  const auto& r = p.outer();
  if (r.size() != 5 || !p.inners().empty()) return false;
  if (!(box.max_corner().x() > box.min_corner().x() && box.max_corner().y() > box.min_corner().y())) return false;
  for (std::size_t k = 0; k + 1 < r.size(); ++k) {
    const bool vertical = r[k].x() == r[k + 1].x(), horizontal = r[k].y() == r[k + 1].y();
    if (vertical == horizontal) return false;  // a slanted or a zero-length side
  }
  return true;
}

// Whether objects of a class are entities and component entities, decided
// once per class (few) instead of walking the class chain per object.
struct ClassKind {
  bool entity = false, component = false;
};
ClassKind KindOfClass(const AcRxClass* cls) {
  thread_local std::vector<std::pair<const AcRxClass*, ClassKind>> known;
  for (const auto& [c, k] : known)
    if (c == cls) return k;
  ClassKind k;
  k.entity = cls != nullptr && cls->isDerivedFrom(AcDbEntity::desc());
  k.component = cls != nullptr && cls->isDerivedFrom(CQzAcEntity::desc());
  known.emplace_back(cls, k);
  return k;
}

}  // namespace

// What the index needs of an entity's plan: its box, and whether it is an
// axis rectangle (then the box is the shape). The polygon is made here only
// when arcs shape the box; otherwise later, and only if a test needs it.
bool PlanBoxOf(const AcDbObject* object, BBox& box, bool& rect, std::optional<BPolygon>& polygon) {
  if (object == nullptr) return false;
  const ClassKind kind = KindOfClass(object->isA());
  if (!kind.entity) return false;
  thread_local AcDbPolyline outline;
  const AcDbEntity* e = static_cast<const AcDbEntity*>(object);
  return PlanBoxOf(e, kind.component ? static_cast<const CQzAcEntity*>(e) : nullptr, outline, box, rect, polygon);
}

bool PlanBoxOf(const AcDbEntity* e, const CQzAcEntity* q, AcDbPolyline& outline, BBox& box, bool& rect,
               std::optional<BPolygon>& polygon) {
  outline.reset(false, 0);
  if (q == nullptr || !q->GetBound(outline) || outline.numVerts() < 3) {
    AcDbExtents ext;
    if (e->getGeomExtents(ext) != Acad::eOk || !ext.isValid()) return false;
    const AcGePoint3d lo = ext.minPoint(), hi = ext.maxPoint();
    for (double v : {lo.x, lo.y, hi.x, hi.y})
      if (!std::isfinite(v)) return false;
    box = BBox(BPoint(lo.x, lo.y), BPoint(hi.x, hi.y));
    rect = hi.x > lo.x && hi.y > lo.y;
    return true;
  }
  const unsigned int n = outline.numVerts();
  // One read of the vertices; outlines of a few corners stay on the stack.
  AcGePoint2d few[8];
  std::vector<AcGePoint2d> many;
  AcGePoint2d* pts = few;
  if (n > 8) {
    many.resize(n);
    pts = many.data();
  }
  for (unsigned int i = 0; i < n; ++i) {
    double b = 0;
    outline.getBulgeAt(i, b);
    if (b != 0.0) {
      polygon = PolygonOf(outline);
      for (const BPoint& p : polygon->outer())
        if (!std::isfinite(p.x()) || !std::isfinite(p.y())) return false;
      bg::envelope(*polygon, box);
      rect = IsAxisRect(*polygon, box);
      return true;
    }
    outline.getPointAt(i, pts[i]);
  }
  // Straight sides: the polygon's points are the outline's, so is its box.
  double lx = pts[0].x, ly = pts[0].y, hx = pts[0].x, hy = pts[0].y;
  bool axis = n == 4;
  for (unsigned int i = 0; i < n; ++i) {
    const AcGePoint2d& p = pts[i];
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    lx = std::min(lx, p.x);
    ly = std::min(ly, p.y);
    hx = std::max(hx, p.x);
    hy = std::max(hy, p.y);
    const AcGePoint2d& next = pts[(i + 1) % n];
    axis = axis && (p.x == next.x) != (p.y == next.y);
  }
  box = BBox(BPoint(lx, ly), BPoint(hx, hy));
  rect = axis && hx > lx && hy > ly;
  return true;
}

namespace {

bool BoxOf(const AcDbObjectId& id, BBox& box, bool& rect, std::optional<BPolygon>& polygon) {
  CQzAcDbOpenAction open;
  if (open.OpenObject(id, nullptr) != Acad::eOk) return false;
  return PlanBoxOf(open.GetObject(), box, rect, polygon);
}

// The plans of a list: boxes made at once, polygons and their shrunk forms
// once and only when a test asks for them.
class ShapeCache {
 public:
  explicit ShapeCache(const std::vector<AcDbObjectId>& ids)
      : ids_(ids), boxes_(ids.size()), ok_(ids.size(), 0), rect_(ids.size(), 0) {
    std::size_t i = ids.empty() ? 0 : FromSnapshot(QzModelSnapshot::Current(ids[0].database()));
    for (; i < ids.size(); ++i) {
      std::optional<BPolygon> polygon;
      bool rect = false;
      ok_[i] = BoxOf(ids[i], boxes_[i], rect, polygon);
      rect_[i] = rect;
      if (polygon) polygons_.emplace(i, std::move(*polygon));
    }
  }
  bool ok(std::size_t i) const { return ok_[i] != 0; }
  bool rect(std::size_t i) const { return rect_[i] != 0; }
  const BBox& box(std::size_t i) const { return boxes_[i]; }
  const std::vector<BBox>& boxes() const { return boxes_; }
  const BPolygon& polygon(std::size_t i) {
    auto it = polygons_.find(i);
    if (it == polygons_.end()) {
      PlanShape shape;
      if (!ShapeOf(ids_[i], shape)) shape.polygon = BPolygon();
      it = polygons_.emplace(i, std::move(shape.polygon)).first;
    }
    return it->second;
  }
  const BMulti& shrunk(std::size_t i, double d) {
    auto it = shrunk_.find(i);
    if (it == shrunk_.end()) it = shrunk_.emplace(i, Shrunk(polygon(i), d)).first;
    return it->second;
  }

 private:
  // Takes the boxes from the snapshot's plans while the ids follow its
  // entries in order (lists of a kind or type do); the number taken. The
  // rest are made from their entities.
  std::size_t FromSnapshot(const QzModelSnapshot* snap) {
    if (snap == nullptr || !snap->HasPlans()) return 0;
    const std::vector<QzModelSnapshot::Entry>& entries = snap->Entries();
    const std::vector<QzModelSnapshot::Plan>& plans = snap->Plans();
    std::size_t p = 0, i = 0;
    for (; i < ids_.size(); ++i) {
      while (p < entries.size() && entries[p].id != ids_[i]) ++p;
      if (p == entries.size()) break;
      const QzModelSnapshot::Plan& plan = plans[p];
      ok_[i] = plan.ok;
      rect_[i] = plan.rect;
      boxes_[i] = BBox(BPoint(plan.x0, plan.y0), BPoint(plan.x1, plan.y1));
    }
    return i;
  }

  const std::vector<AcDbObjectId>& ids_;
  std::vector<BBox> boxes_;
  std::vector<char> ok_, rect_;
  std::unordered_map<std::size_t, BPolygon> polygons_;
  std::unordered_map<std::size_t, BMulti> shrunk_;
};

// The deep-overlap rule (tolerance < 0) for two rectangles, without
// shrinking them: 1 or 0 when every margin is clear of the boundary, -1
// when one lies within a hair of it (a rectangle as wide as the shrink, an
// overlap exactly |t|), where only the shrunk polygons decide.
int RectDeepOverlap(const BBox& a, const BBox& b, double tolerance) {
  constexpr double kHair = 1e-6;
  const double t = -tolerance;
  const double ax0 = a.min_corner().x(), ay0 = a.min_corner().y(), ax1 = a.max_corner().x(), ay1 = a.max_corner().y();
  const double bx0 = b.min_corner().x(), by0 = b.min_corner().y(), bx1 = b.max_corner().x(), by1 = b.max_corner().y();
  const double sizes[4] = {ax1 - ax0 - t, ay1 - ay0 - t, bx1 - bx0 - t, by1 - by0 - t};
  for (double m : sizes)
    if (std::fabs(m) <= kHair) return -1;
  const double margins[6] = {sizes[0], sizes[1], sizes[2], sizes[3], std::min(ax1, bx1) - std::max(ax0, bx0) - t,
                             std::min(ay1, by1) - std::max(ay0, by0) - t};
  bool clear = true;
  for (double m : margins) {
    if (m < -kHair) return 0;
    if (m <= kHair) clear = false;
  }
  return clear ? 1 : -1;
}

bool ExactOverlap(ShapeCache& ca, std::size_t i, ShapeCache& cb, std::size_t j, double tolerance) {
  if (tolerance > 0) return bg::distance(ca.polygon(i), cb.polygon(j)) <= tolerance;
  if (tolerance < 0 && ca.rect(i) && cb.rect(j)) {
    const int quick = RectDeepOverlap(ca.box(i), cb.box(j), tolerance);
    if (quick >= 0) return quick == 1;
  }
  if (!bg::intersects(ca.polygon(i), cb.polygon(j))) return false;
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
  poly.outer().reserve(n + 1);
  for (unsigned int i = 0; i < n; ++i) {
    QzBulgeSegment s;
    outline.getPointAt(i, s.p0);
    outline.getBulgeAt(i, s.bulge);
    bg::append(poly.outer(), BPoint(s.p0.x, s.p0.y));
    if (s.bulge == 0.0) continue;
    outline.getPointAt((i + 1) % n, s.p1);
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
  // One outline per thread, reused: shapes are made by the ten thousand.
  thread_local AcDbPolyline outline;
  outline.reset(false, 0);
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
  shape.rect = IsAxisRect(shape.polygon, shape.box);
  return true;
}

double DistanceTo(const PlanShape& shape, const AcGePoint3d& point) {
  return bg::distance(BPoint(point.x, point.y), shape.polygon);
}

bool Overlaps(const PlanShape& a, const PlanShape& b, double tolerance) {
  if (tolerance > 0) return bg::distance(a.polygon, b.polygon) <= tolerance;
  if (tolerance < 0 && a.rect && b.rect) {
    const int quick = RectDeepOverlap(a.box, b.box, tolerance);
    if (quick >= 0) return quick == 1;
  }
  if (!bg::intersects(a.polygon, b.polygon)) return false;
  if (tolerance == 0) return true;
  const BMulti sa = Shrunk(a.polygon, -tolerance / 2), sb = Shrunk(b.polygon, -tolerance / 2);
  return !sa.empty() && !sb.empty() && bg::intersects(sa, sb);
}

namespace {
bool g_allPairs = false;
}  // namespace

void SetAllPairsWalk(bool allPairs) { g_allPairs = allPairs; }
bool IsAllPairsWalk() { return g_allPairs; }

std::vector<std::vector<int>> OverlapPairs(const std::vector<AcDbObjectId>& a, const std::vector<AcDbObjectId>& b,
                                           double tolerance) {
  if (g_allPairs) return OverlapPairsAllPairs(a, b, tolerance);
  std::vector<std::vector<int>> out(a.size());
  const bool same = &a == &b || a == b;
  ShapeCache cb(b);
  std::optional<ShapeCache> caOwn;
  if (!same) caOwn.emplace(a);
  ShapeCache& ca = same ? cb : *caOwn;
  std::vector<int> which;
  which.reserve(b.size());
  for (std::size_t j = 0; j < b.size(); ++j)
    if (cb.ok(j)) which.push_back(static_cast<int>(j));
  const PlanBoxIndex index(cb.boxes(), which, tolerance > 0 ? tolerance : 0.0);
  std::vector<int> hits;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!ca.ok(i)) continue;
    hits.clear();
    index.Query(ca.box(i), hits);
    std::vector<int> js;
    for (int hit : hits) {
      const std::size_t j = static_cast<std::size_t>(hit);
      if (b[j] == a[i]) continue;
      if (ExactOverlap(ca, i, cb, j, tolerance)) js.push_back(hit);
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
      if (!bg::intersects(ca.box(i), Grown(cb.box(j), grow))) continue;
      if (ExactOverlap(ca, i, cb, j, tolerance)) out[i].push_back(static_cast<int>(j));
    }
  }
  return out;
}

}  // namespace qzplan
