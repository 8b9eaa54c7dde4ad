/*
 * Shifts point components onto nearby axis lines in plan. AxesOf first reduces the axis lines of
 * model space to a point and a unit direction, once per call. AlignByAxis then measures each given
 * component against them with MoveOnto, adds up at most two moves on a local point, and applies
 * the sum to the entity as a single translation.
 */
#include "suite/qzlogic/CCorrectByAxis.h"

#include <cmath>
#include <memory>
#include <vector>

#include "platform/acad/db/block_table.h"
#include "platform/acad/db/line.h"
#include "suite/qzarxcore/CGUtilDb.h"
#include "suite/qzarxcore/CQzAcDbOpenAction.h"
#include "suite/qzaxismodel/CAxisExport.h"
#include "suite/qzentities/CQzAcDotEnt.h"

namespace {

struct Axis {
  AcGePoint3d start;
  AcGeVector3d dir;  // unit
};

std::vector<Axis> AxesOf(AcDbDatabase* db) {
  std::vector<Axis> axes;
  std::unique_ptr<AcDbBlockTableRecordIterator> it(CGUtilDb::GetModelSpaceRecordIterator(db));
  if (!it) return axes;
  for (it->start(); !it->done(); it->step()) {
    AcDbObjectId id;
    if (it->getEntityId(id) != Acad::eOk) continue;
    TQzAcDbOpenAcTion<AcDbLine> line(id);
    if (!line || std::wstring(line->layer()) != kQzAxisLayer) continue;
    const AcGeVector3d d(line->endPoint().x - line->startPoint().x, line->endPoint().y - line->startPoint().y, 0);
    // A line without length in plan, such as one running straight up in z, has no direction to
    // normalise.
    if (d.length() < 1e-9) continue;
    axes.push_back({AcGePoint3d(line->startPoint().x, line->startPoint().y, 0), d.normal()});
  }
  return axes;
}

// The shortest move across the axis that brings p onto it.
AcGeVector3d MoveOnto(const Axis& axis, const AcGePoint3d& p) {
  // For an axis through (0, 0) along x and p = (100, 3), v is (100, 3), its part along the axis
  // (100, 0), and the move (0, -3).
  const AcGeVector3d v(p.x - axis.start.x, p.y - axis.start.y, 0);
  const AcGeVector3d along = axis.dir * v.dotProduct(axis.dir);
  return along - v;
}

}  // namespace

int CCorrectByAxis::AlignByAxis(AcDbDatabase* db, const AcDbObjectIdArray& ids) {
  if (!db) return 0;
  const std::vector<Axis> axes = AxesOf(db);
  if (axes.empty()) return 0;
  int moved = 0;
  for (const AcDbObjectId& id : ids) {
    if (id.database() != db) continue;
    TQzAcDbOpenAcTion<CQzAcDotEnt> dot(id, AcDb::kForWrite);
    if (!dot) continue;
    AcGePoint3d p = dot->GetInsertPt();
    const AcGePoint3d before = p;
    // One move per axis direction: the nearest axis of each direction that is close.
    for (int pass = 0; pass < 2; ++pass) {
      const Axis* best = nullptr;
      // Starting at kSnap with <= below lets an axis exactly 5 mm away count; between equally near
      // axes the later one wins.
      double bestDist = kSnap;
      for (const Axis& a : axes) {
        // Pass 0 takes the steeper axes, pass 1 the flatter ones and those at exactly 45 degrees.
        const bool vertical = std::fabs(a.dir.x) < std::fabs(a.dir.y);
        if (vertical != (pass == 0)) continue;
        const double d = MoveOnto(a, p).length();
        if (d <= bestDist) {
          bestDist = d;
          best = &a;
        }
      }
      // The second pass measures from the point already moved; with perpendicular axes its move
      // runs along the first axis and so keeps the point on it.
      if (best && bestDist > 1e-3) p += MoveOnto(*best, p);
    }
    if (p.distanceTo(before) <= 1e-3) continue;
    if (dot->transformBy(AcGeMatrix3d::translation(p - before)) == Acad::eOk) ++moved;
  }
  return moved;
}
