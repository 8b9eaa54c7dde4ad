// Plan shapes of entities for the overlap queries: a component's outline
// (arcs as chords), any other entity's extents box, as Boost.Geometry
// polygons, with the R-tree pairing behind SLPubFun::GetObjIn.
#pragma once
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

namespace qzplan {

namespace bg = boost::geometry;
using BPoint = bg::model::d2::point_xy<double>;
using BPolygon = bg::model::polygon<BPoint, false>;
using BBox = bg::model::box<BPoint>;

struct PlanShape {
  BPolygon polygon;
  BBox box;
};

// The closed polyline as a polygon (arcs as chords of at most 2 degrees).
BPolygon PolygonOf(const AcDbPolyline& outline);
// False for an id that does not open or has no plan.
bool ShapeOf(const AcDbObjectId& id, PlanShape& shape);
double DistanceTo(const PlanShape& shape, const AcGePoint3d& point);
// The overlap rule of SLPubFun::GetObjIn (see there) for two shapes.
bool Overlaps(const PlanShape& a, const PlanShape& b, double tolerance);
// For each of a, the indexes into b of the shapes that overlap it, without
// pairing an id with itself. Index-based: R-tree over b.
std::vector<std::vector<int>> OverlapPairs(const std::vector<AcDbObjectId>& a, const std::vector<AcDbObjectId>& b,
                                           double tolerance);
// The reference walk: every pair tested, no index (for benchmarks).
// SetAllPairsWalk(true) makes OverlapPairs (and the other plan queries of
// the suite: SLPubFun::GetObjIn, CGeLineOpr::GetBorderInPerhaps) walk every
// pair instead, so that a benchmark runs a rule over both in one program.
void SetAllPairsWalk(bool allPairs);
bool AllPairsWalk();
std::vector<std::vector<int>> OverlapPairsAllPairs(const std::vector<AcDbObjectId>& a,
                                                   const std::vector<AcDbObjectId>& b, double tolerance);

}  // namespace qzplan
