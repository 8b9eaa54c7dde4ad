/*
 * Measures the side lengths of walls and takes off what their neighbours cover. Both public
 * functions first turn the wall list into geometry records, then subtract one Deduction for each
 * neighbour, which rests on GetJoinType. They differ only in how neighbours are found: one asks an
 * R-tree of bounding boxes, the other walks through all the records. The box of a wall must
 * therefore never be smaller than the reach of GetJoinType, or the indexed sum would miss a joint.
 */
#include "otheritems/calc/WallNetEdgeLength.h"

#include <map>
#include <memory>
#include <vector>

#ifndef BOOST_ALLOW_DEPRECATED_HEADERS
#define BOOST_ALLOW_DEPRECATED_HEADERS
#endif
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/index/rtree.hpp>

#include "otheritems/calc/EditOther_WallGJInfo.h"

namespace otheritems {
namespace {

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;
using BPoint = bg::model::d2::point_xy<double>;
using BBox = bg::model::box<BPoint>;
using Records = std::map<AcDbObjectId, std::unique_ptr<CEditOther_WallGJInfo>>;

// The intersection of GetJoinType accepts points 1.0 off: boxes grow by it.
constexpr double kReach = 1.0;

// Keyed by object id, so a wall listed twice is still one neighbour and is deducted once.
Records BuildRecords(const AcDbObjectIdArray& allWalls) {
  Records records;
  for (const AcDbObjectId& id : allWalls) {
    auto info = std::make_unique<CEditOther_WallGJInfo>();
    if (info->InitByObjId(id)) records[id] = std::move(info);
  }
  return records;
}

double Deduction(const CEditOther_WallGJInfo& wall, const CEditOther_WallGJInfo& other) {
  switch (wall.GetJoinType(other)) {
    // Only the wall with the higher type code gives way at a corner. A 303 wall 200 thick meeting
    // a 302 wall loses 200, the 302 wall loses nothing, and two walls of equal type both keep
    // their full edges.
    case CEditOther_LineGJInfo::kEndToEnd: return ComTypeNotLess(wall.m_comType, other.m_comType) ? 0.0 : wall.m_thickness;
    case CEditOther_LineGJInfo::kEndOnLine: return wall.m_thickness;
    case CEditOther_LineGJInfo::kCrossing: return 2.0 * wall.m_thickness;
    default: return 0.0;
  }
}

BBox BoxOf(const CGeBorder& centre) {
  // Starts as the single begin point, since expand needs a valid box to grow from.
  BBox box(BPoint(centre.GetPointBegin().x, centre.GetPointBegin().y),
           BPoint(centre.GetPointBegin().x, centre.GetPointBegin().y));
  for (double f : centre.GetChordFractions(0.5, 0.2)) {
    const AcGePoint3d p = centre.GetPointAt(f);
    bg::expand(box, BPoint(p.x, p.y));
  }
  // An arc bulges beyond its chords by at most their sagitta.
  const double grow = kReach + (centre.IsArc() ? 0.5 : 0.0);
  return BBox(BPoint(box.min_corner().x() - grow, box.min_corner().y() - grow),
              BPoint(box.max_corner().x() + grow, box.max_corner().y() + grow));
}

}  // namespace

bool ComTypeNotLess(int first, int second) { return second >= first; }

int GetWallNetEdgeLength(const AcDbObjectIdArray& allWalls, const AcDbObjectIdArray& measured, double& length) {
  const Records records = BuildRecords(allWalls);
  length = 0.0;
  // Maps the number stored with each box back to its record. The pointers are borrowed from
  // records, which must outlive the tree and stay unchanged.
  std::vector<const CEditOther_WallGJInfo*> byIndex;
  std::vector<std::pair<BBox, std::size_t>> boxes;
  for (const auto& [id, info] : records) {
    boxes.emplace_back(BoxOf(info->m_centre), byIndex.size());
    byIndex.push_back(info.get());
  }
  const bgi::rtree<std::pair<BBox, std::size_t>, bgi::rstar<16>> tree(boxes.begin(), boxes.end());
  std::vector<std::pair<BBox, std::size_t>> near;
  for (const AcDbObjectId& id : measured) {
    const auto it = records.find(id);
    if (it == records.end()) continue;
    const CEditOther_WallGJInfo& wall = *it->second;
    // A wall with two sides of 3000 and a thickness of 200 starts at 6000; with each end on
    // another wall's line it comes to 5600.
    double edge = wall.m_left.GetLength() + wall.m_right.GetLength();
    // The query appends to this vector, so without clearing it the neighbours of the previous wall
    // would be deducted again.
    near.clear();
    tree.query(bgi::intersects(BoxOf(wall.m_centre)), std::back_inserter(near));
    // The wall's own box is among the hits and is skipped by address.
    for (const auto& [box, index] : near)
      if (byIndex[index] != &wall) edge -= Deduction(wall, *byIndex[index]);
    length += edge;
  }
  return 1;
}

// Uses no boxes and so does not depend on kReach, at the cost of comparing each measured wall with
// every record.
int GetWallNetEdgeLengthAllPairs(const AcDbObjectIdArray& allWalls, const AcDbObjectIdArray& measured,
                                 double& length) {
  const Records records = BuildRecords(allWalls);
  length = 0.0;
  for (const AcDbObjectId& id : measured) {
    const auto it = records.find(id);
    if (it == records.end()) continue;
    const CEditOther_WallGJInfo& wall = *it->second;
    double edge = wall.m_left.GetLength() + wall.m_right.GetLength();
    for (const auto& [otherId, other] : records)
      if (otherId != id) edge -= Deduction(wall, *other);
    length += edge;
  }
  return 1;
}

}  // namespace otheritems
