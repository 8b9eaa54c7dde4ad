// The plan bands of walls as Boost.Geometry polygons, and their unions:
// the ground of the wall model's outline and room queries.
#pragma once
// Boost.Geometry's union and buffer trip g++ 12's false -Wmaybe-uninitialized.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#ifndef BOOST_ALLOW_DEPRECATED_HEADERS
#define BOOST_ALLOW_DEPRECATED_HEADERS
#endif
#include <vector>

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>
#include <boost/geometry/geometries/multi_polygon.hpp>

#include "platform/acad/db/database.h"

namespace qzwall {

namespace bg = boost::geometry;
using BPoint = bg::model::d2::point_xy<double>;
using BPolygon = bg::model::polygon<BPoint>;  // clockwise, closed
using BMultiPolygon = bg::model::multi_polygon<BPolygon>;
using BRing = BPolygon::ring_type;

// The walls (CQzAcWall, infill walls included) of db whose component type
// passes the test; every wall when keep is null.
std::vector<AcDbObjectId> WallsOf(AcDbDatabase* db, bool (*keep)(int comType));

// The union of the walls' bands. With closeCorners, a straight wall's end
// that meets an end of another of the walls reaches on by half the other
// wall's thickness, so that an L corner is filled out to both outer faces.
BMultiPolygon UnionOfBands(const std::vector<AcDbObjectId>& walls, bool closeCorners);

// The outer-wall outline: the union of the bands of the outer walls (302,
// 304) with their corners closed, holes dropped: one ring per building.
std::vector<BRing> OuterOutline(AcDbDatabase* db);

// A ring without its repeated closing point and with collinear runs merged.
std::vector<BPoint> CornersOf(const BRing& ring);

}  // namespace qzwall
