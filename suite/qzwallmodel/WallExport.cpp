/*
 * Answers questions about the walls of the working database. The rooms and the outline both come
 * from the unions in WallBands: rooms are the holes in the union of all walls, while the outline
 * uses the outer rings of the outer walls alone. The girth reads a single wall instead. Without a
 * working database the first two return 0.
 */
#include "suite/qzwallmodel/WallExport.h"

#include <cmath>

#include "platform/acad/db/host_services.h"
#include "platform/acad/db/line.h"
#include "platform/acad/db/open_object.h"
#include "suite/qzarxcore/CGUtilDb.h"
#include "suite/qzentities/CQzAcWall.h"
#include "suite/qzwallmodel/WallBands.h"

namespace {

CGeArea AreaOf(const qzwall::BRing& ring) {
  const std::vector<qzwall::BPoint> pts = qzwall::CornersOf(ring);
  CGeArea area;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    const qzwall::BPoint& a = pts[i];
    // The modulo joins the last corner to the first, because CornersOf removes the repeated
    // closing point.
    const qzwall::BPoint& b = pts[(i + 1) % pts.size()];
    area.AddBorder(CGeBorder(AcGePoint2d(a.x(), a.y()), AcGePoint2d(b.x(), b.y())));
  }
  area.MakeCounterClockwise();
  return area;
}

}  // namespace

int WallExport::GetNBXArea(CArray<CGeArea>& rooms) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr) return 0;
  const qzwall::BMultiPolygon walls = qzwall::UnionOfBands(qzwall::WallsOf(db, nullptr), false);
  int n = 0;
  for (const qzwall::BPolygon& p : walls)
    for (const qzwall::BRing& hole : p.inners()) {
      if (qzwall::CornersOf(hole).size() < 3) continue;
      // Rooms are added behind whatever the array already holds, and the return value counts only
      // the new ones.
      rooms.Add(AreaOf(hole));
      ++n;
    }
  return n;
}

int WallExport::GetWQWBX(AcDbObjectIdArray& ids) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr) return 0;
  int made = 0;
  for (const qzwall::BRing& ring : qzwall::OuterOutline(db)) {
    const std::vector<qzwall::BPoint> pts = qzwall::CornersOf(ring);
    if (pts.size() < 3) continue;
    for (std::size_t i = 0; i < pts.size(); ++i) {
      const qzwall::BPoint& a = pts[i];
      const qzwall::BPoint& b = pts[(i + 1) % pts.size()];
      AcDbObjectId id;
      auto* line = new AcDbLine(AcGePoint3d(a.x(), a.y(), 0), AcGePoint3d(b.x(), b.y(), 0));
      // Only a result of 1 means the database has taken the line; otherwise it is still owned here
      // and must be deleted.
      if (CGUtilDb::append(line, id, db) != 1) {
        delete line;
        return 0;
      }
      ids.append(id);
    }
    // Counts whole rings, but the caller only learns whether there was at least one.
    ++made;
  }
  return made > 0 ? 1 : 0;
}

double WallExport::GetTcqGirth(const AcDbObjectId& id) {
  CQzAcTcq* wall = nullptr;
  // Opening through this pointer type also fails for an object of another class, which therefore
  // gives 0.
  if (id.isNull() || acdbOpenObject(wall, id, AcDb::kForRead) != Acad::eOk) return 0.0;
  const double length = CGeBorder(wall->GetStartPt(), wall->GetEndPt(), wall->GetBulge()).GetPlanLength();
  // The absolute value makes the order of the two levels irrelevant. A length of 3000 and a height
  // of 2800 give 2 * 5800 = 11600.
  const double height = std::fabs(wall->GetDingBG() - wall->GetDiBG());
  wall->close();
  return 2.0 * (length + height);
}
