// Plan shapes of entities for the overlap queries: a component's outline
// (arcs as chords), any other entity's extents box, as Boost.Geometry
// polygons, with the indexed pairing behind SLPubFun::GetObjIn.
#pragma once
#include <optional>
#include <vector>

#ifndef BOOST_ALLOW_DEPRECATED_HEADERS
#define BOOST_ALLOW_DEPRECATED_HEADERS
#endif
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

#include "platform/acad/db/object_id.h"
#include "platform/acad/db/polyline.h"
#include "platform/acad/ge/point3d.h"

class CQzAcEntity;

namespace qzplan {

namespace bg = boost::geometry;
using BPoint = bg::model::d2::point_xy<double>;
using BPolygon = bg::model::polygon<BPoint, false>;
using BBox = bg::model::box<BPoint>;

struct PlanShape {
  BPolygon polygon;
  BBox box;
  // The polygon is its box: an axis-parallel rectangle of positive area.
  bool rect = false;
};

// The closed polyline as a polygon (arcs as chords of at most 2 degrees).
BPolygon PolygonOf(const AcDbPolyline& outline);
// What the candidate search needs of an open object's plan: its box, and
// whether it is an axis rectangle (then the box is the shape). A polygon is
// made only when arcs shape the box. False for an object without a plan.
bool PlanBoxOf(const AcDbObject* object, BBox& box, bool& rect, std::optional<BPolygon>& polygon);
// The same for an entity whose kind the caller knows (component: the
// entity as a component entity, or null), with an outline to reuse.
bool PlanBoxOf(const AcDbEntity* entity, const CQzAcEntity* component, AcDbPolyline& scratch, BBox& box, bool& rect,
               std::optional<BPolygon>& polygon);
// False for an id that does not open or has no plan.
bool ShapeOf(const AcDbObjectId& id, PlanShape& shape);
double DistanceTo(const PlanShape& shape, const AcGePoint3d& point);
// The overlap rule of SLPubFun::GetObjIn (see there) for two shapes.
bool Overlaps(const PlanShape& a, const PlanShape& b, double tolerance);
// For each of a, the indexes into b of the shapes that overlap it, without
// pairing an id with itself. Candidates from a PlanBoxIndex over b.
std::vector<std::vector<int>> OverlapPairs(const std::vector<AcDbObjectId>& a, const std::vector<AcDbObjectId>& b,
                                           double tolerance);
// The reference walk: every pair tested, no index (for benchmarks).
std::vector<std::vector<int>> OverlapPairsAllPairs(const std::vector<AcDbObjectId>& a,
                                                   const std::vector<AcDbObjectId>& b, double tolerance);
// Benchmarks: while set, OverlapPairs (and so every SLPubFun::GetObjIn),
// the many-point SLPubFun::GetObjInByPoint and CGeLineOpr::GetBorderInPerhaps
// walk every pair instead of asking an index, with the same answers, so that
// a benchmark runs a rule over both in one program.
void SetAllPairsWalk(bool allPairs);
bool IsAllPairsWalk();

}  // namespace qzplan
