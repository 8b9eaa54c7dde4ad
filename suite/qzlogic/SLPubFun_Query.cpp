// The drawing queries the model check's rules add: by class within a list,
// by level, one entity's partners, candidates near many points.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <cmath>
#include <utility>

#include <boost/geometry/index/rtree.hpp>

#include "suite/qzarxcore/CQzAcDbOpenAction.h"
#include "suite/qzcadcore/CGeArea.h"
#include "suite/qzentities/CQzAcEntity.h"
#include "suite/qzlogic/PlanShape.h"
#include "suite/qzlogic/SLPubFun.h"

// Wraps the one type in a list and hands it to the overload that takes several types.
void SLPubFun::GetObjsOfComtype(AcDbDatabase* db, int type, AcArray<AcDbObjectId>& ids) {
  GetObjsOfComtype(db, std::vector<int>{type}, ids);
}

// An entity that does not open is passed over without ending the search. Matches keep the order of
// ids and are appended, so what result already holds stays in front.
void SLPubFun::GetObjsOfClass(const AcArray<AcDbObjectId>& ids, const AcRxClass* cls, AcArray<AcDbObjectId>& result) {
  if (cls == nullptr) return;
  for (const AcDbObjectId& id : ids) {
    CQzAcDbOpenAction open;
    if (open.OpenEntity(id) != Acad::eOk) continue;
    if (open.GetEntity()->isKindOf(cls)) result.append(id);
  }
}

int SLPubFun::GetBound(const AcDbObjectId& id, CGeArea& region) {
  // Cleared before the outline is read, so an entity without one leaves the region empty rather
  // than holding the previous contents.
  region.RemoveAll();
  AcDbPolyline outline;
  if (!GetBound(id, outline)) return 0;
  return region.ResignFrom(outline);
}

int SLPubFun::GetObjIn(const AcDbObjectId& id, const AcArray<AcDbObjectId>& ids, AcArray<AcDbObjectId>& result,
                       double tolerance) {
  AcArray<AcDbObjectId> one;
  one.append(id);
  CIdMap map;
  // The list form does the search; with a single entity in the first list, its partners are looked
  // for in the map's one entry.
  GetObjIn(one, ids, map, tolerance);
  if (map.GetSize() == 1 && map.GetValueAt(0))
    for (const AcDbObjectId& p : *map.GetValueAt(0)) result.append(p);
  return result.length() > 0 ? 1 : 0;
}

int SLPubFun::GetObjInByPoint(const std::vector<AcGePoint3d>& points, double radius,
                              const AcArray<AcDbObjectId>& candidates, CPointHitMap& map, double tolerance) {
  namespace bg = boost::geometry;
  namespace bgi = boost::geometry::index;
  map.RemoveAll();
  // A negative tolerance shrinks the search: radius 50 with tolerance -1 reaches 49. If the sum
  // falls below zero, no point finds anything.
  const double reach = radius + tolerance;
  std::vector<qzplan::PlanShape> shapes(static_cast<std::size_t>(candidates.length()));
  using Value = std::pair<qzplan::BBox, int>;
  std::vector<Value> values;
  for (int j = 0; j < candidates.length(); ++j) {
    qzplan::PlanShape& s = shapes[static_cast<std::size_t>(j)];
    // A candidate without a shape keeps its slot in shapes but gets no box, so j stays its index
    // in candidates.
    if (!qzplan::ShapeOf(candidates[j], s)) continue;
    values.emplace_back(s.box, j);
  }
  const bgi::rtree<Value, bgi::quadratic<16>> tree(values.begin(), values.end());
  int found = 0;
  std::vector<Value> hits;
  for (std::size_t i = 0; i < points.size(); ++i) {
    IndexArrayPtr near(new AcArray<int>());
    const AcGePoint3d& p = points[i];
    if (std::isfinite(p.x) && std::isfinite(p.y) && reach >= 0.0) {
      hits.clear();
      const qzplan::BBox around(qzplan::BPoint(p.x - reach, p.y - reach), qzplan::BPoint(p.x + reach, p.y + reach));
      if (qzplan::IsAllPairsWalk()) {
        for (const Value& v : values)
          if (bg::intersects(v.first, around)) hits.push_back(v);
      } else {
        tree.query(bgi::intersects(around), std::back_inserter(hits));
      }
      std::vector<int> js;
      // The box test only narrows the field. With a reach of 10, a shape whose nearest corner is
      // (9, 9) from the point passes it, yet lies about 12.7 away and is dropped here.
      for (const Value& v : hits)
        if (qzplan::DistanceTo(shapes[static_cast<std::size_t>(v.second)], p) <= reach) js.push_back(v.second);
      // The tree returns hits in no promised order; sorting puts them in candidate order, the same
      // on both search paths.
      std::sort(js.begin(), js.end());
      for (int j : js) near->append(j);
      found += static_cast<int>(js.size());
    }
    // Added for every point, non-finite ones too, so a point without hits has an empty list under
    // its index.
    map.Add(static_cast<int>(i), near);
  }
  return found > 0 ? 1 : 0;
}
