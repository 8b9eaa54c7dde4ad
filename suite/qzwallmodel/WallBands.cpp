/*
 * Turns walls into flat polygons and merges them into regions. WallsOf picks the walls,
 * UnionOfBands reads their centre lines and thicknesses and joins the bands one by one, and
 * OuterOutline keeps the outer rings of the result. CornersOf then reduces a ring to its real
 * corners for callers that need edges. Coordinates are plan x and y; z is dropped.
 */
#include "suite/qzwallmodel/WallBands.h"

#include <algorithm>
#include <cmath>

#include "platform/acad/db/open_object.h"
#include "suite/qzcadcore/CGeBorder.h"
#include "suite/qzentities/CQzAcWall.h"
#include "suite/qzlogic/SLPubFun.h"

namespace qzwall {
namespace {

constexpr double kTouch = 1.0;  // mm: ends this close meet

struct Band {
  CGeBorder centre;
  double thickness = 0.0;
};

bool IsOuterType(int type) { return type == 302 || type == 304; }

// Gives the area a wall covers in plan, half its thickness to each side of the centre. A straight
// wall from (0,0) to (1000,0), 200 thick and extended by 100 at both ends, covers x from -100 to
// 1100 and y from -100 to 100. The extensions have no effect on an arc.
BPolygon PolygonOf(const Band& b, double extendBegin, double extendEnd) {
  BPolygon poly;
  const CGeBorder& c = b.centre;
  const double h = b.thickness / 2.0;
  if (!c.IsArc()) {
    const AcGeVector3d dir = c.GetVectorBegin();
    // The direction turned left by 90 degrees: (1,0) gives (0,1). The offsets below rely on it
    // having unit length.
    const AcGeVector3d side(-dir.y, dir.x, 0.0);
    const AcGePoint3d s = c.GetPointBegin() - dir * extendBegin, e = c.GetPointEnd() + dir * extendEnd;
    for (const AcGePoint3d& p : {s + side * h, e + side * h, e - side * h, s - side * h})
      bg::append(poly.outer(), BPoint(p.x, p.y));
  } else {
    // Chords of the centre, each end pushed out to both sides along the radius.
    const std::vector<double> f = c.GetChordFractions(0.5, AcGe::kPi / 36.0);
    const AcGePoint3d centre = c.GetCenter();
    std::vector<BPoint> left, right;
    for (double t : f) {
      const AcGePoint3d p = c.GetPointAt(t);
      AcGeVector3d radial(p.x - centre.x, p.y - centre.y, 0.0);
      radial.normalize();
      left.emplace_back(p.x + radial.x * h, p.y + radial.y * h);
      right.emplace_back(p.x - radial.x * h, p.y - radial.y * h);
    }
    // One side runs forward and the other backward, so the ring goes round the band without
    // crossing itself.
    for (const BPoint& p : left) bg::append(poly.outer(), p);
    for (auto it = right.rbegin(); it != right.rend(); ++it) bg::append(poly.outer(), *it);
  }
  // Closes the ring and gives it the orientation that the union expects.
  bg::correct(poly);
  return poly;
}

}  // namespace

std::vector<AcDbObjectId> WallsOf(AcDbDatabase* db, bool (*keep)(int comType)) {
  AcDbObjectIdArray ids;
  SLPubFun::GetObjsOfKey(db, CQzAcWall::desc(), ids);
  std::vector<AcDbObjectId> out;
  for (const AcDbObjectId& id : ids)
    if (keep == nullptr || keep(SLPubFun::GetComTypeOfObj(id))) out.push_back(id);
  return out;
}

BMultiPolygon UnionOfBands(const std::vector<AcDbObjectId>& walls, bool closeCorners) {
  std::vector<Band> bands;
  for (const AcDbObjectId& id : walls) {
    CQzAcWall* wall = nullptr;
    // A wall that cannot be opened is left out, and the others still form the union.
    if (acdbOpenObject(wall, id, AcDb::kForRead) != Acad::eOk) continue;
    Band b{CGeBorder(wall->GetStartPt(), wall->GetEndPt(), wall->GetBulge()), wall->GetQH()};
    // The band holds the values it needs, so the wall is closed before any geometry is computed.
    wall->close();
    if (!b.centre.IsNull() && b.thickness > 0.0) bands.push_back(b);
  }
  // Half the thickness of the thickest other wall with an end at p; 0 when none.
  auto reachAt = [&](std::size_t self, const AcGePoint3d& p) {
    // Takes the largest reach where several walls meet. At a corner of walls 200 and 300 thick,
    // the first is extended by 150 and the second by 100, which fills the outer notch.
    double reach = 0.0;
    for (std::size_t j = 0; j < bands.size(); ++j)
      if (j != self && (bands[j].centre.GetPointBegin().distanceTo(p) <= kTouch ||
                        bands[j].centre.GetPointEnd().distanceTo(p) <= kTouch))
        reach = std::max(reach, bands[j].thickness / 2.0);
    return reach;
  };
  BMultiPolygon all;
  for (std::size_t i = 0; i < bands.size(); ++i) {
    const Band& b = bands[i];
    const bool straight = !b.centre.IsArc();
    // Arcs are not extended themselves, yet their ends do count for the straight walls that meet
    // them.
    const double eb = closeCorners && straight ? reachAt(i, b.centre.GetPointBegin()) : 0.0;
    const double ee = closeCorners && straight ? reachAt(i, b.centre.GetPointEnd()) : 0.0;
    BMultiPolygon next;
    // The result goes to a separate polygon set, since the union must not write into one of its
    // own inputs.
    bg::union_(all, PolygonOf(b, eb, ee), next);
    all.swap(next);
  }
  return all;
}

std::vector<BRing> OuterOutline(AcDbDatabase* db) {
  const BMultiPolygon walls = UnionOfBands(WallsOf(db, &IsOuterType), true);
  std::vector<BRing> rings;
  for (const BPolygon& p : walls) rings.push_back(p.outer());
  return rings;
}

std::vector<BPoint> CornersOf(const BRing& ring) {
  std::vector<BPoint> pts(ring.begin(), ring.end());
  if (pts.size() > 1 && bg::equals(pts.front(), pts.back())) pts.pop_back();
  bool changed = true;
  // Stops at three points, so a ring that starts with at least three never shrinks below a
  // triangle.
  while (changed && pts.size() > 3) {
    changed = false;
    for (std::size_t i = 0; i < pts.size(); ++i) {
      const BPoint& a = pts[(i + pts.size() - 1) % pts.size()];
      const BPoint& b = pts[i];
      const BPoint& c = pts[(i + 1) % pts.size()];
      const double cross = (b.x() - a.x()) * (c.y() - b.y()) - (b.y() - a.y()) * (c.x() - b.x());
      const double scale = std::hypot(b.x() - a.x(), b.y() - a.y()) * std::hypot(c.x() - b.x(), c.y() - b.y());
      // The cross product divided by both lengths is the sine of the turn, so the tolerance does
      // not depend on size. In (0,0), (5,0), (10,0) it is 0 and the middle point goes. A zero
      // scale means that two neighbours coincide.
      if (std::fabs(cross) <= 1e-9 * scale || scale == 0.0) {
        pts.erase(pts.begin() + static_cast<long>(i));
        changed = true;
        // Erasing changes the neighbours of the points around it, so the scan starts again.
        break;
      }
    }
  }
  return pts;
}

}  // namespace qzwall
