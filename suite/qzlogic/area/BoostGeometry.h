// Boost.Geometry as the region analysis uses it: plane points, segments,
// boxes and R-trees over them. Internal to the analysis.
#pragma once
// Boost 1.74 still includes a few of its own deprecated headers.
#ifndef BOOST_ALLOW_DEPRECATED_HEADERS
#define BOOST_ALLOW_DEPRECATED_HEADERS
#endif
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/segment.hpp>
#include <boost/geometry/index/rtree.hpp>

#include "platform/acad/ge/point2d.h"

namespace qzarea {

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

using BPoint = bg::model::d2::point_xy<double>;
using BSegment = bg::model::segment<BPoint>;
using BBox = bg::model::box<BPoint>;

inline BPoint ToBoost(const AcGePoint2d& p) { return BPoint(p.x, p.y); }
inline AcGePoint2d FromBoost(const BPoint& p) { return AcGePoint2d(p.x(), p.y()); }

}  // namespace qzarea
