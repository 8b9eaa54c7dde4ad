/*
 * Measures openings and relates them to the walls and beams around them. OpeningGeometry reads an
 * entity once and closes it; GetDWHSize filters its result, and area, girth and side length are
 * built on that size. GetDWHAttachObj searches the walls of the opening's own drawing, and
 * GetDWHOutQiangLiang uses it to find how high an opening may reach. The int results are 1 on
 * success and 0 otherwise, with the output left untouched on 0.
 */
#include "suite/qzopeningmodel/CDWHExport.h"

#include <cmath>
#include <algorithm>
#include <limits>

#include "platform/acad/db/open_object.h"
#include "suite/qzcadcore/CGeBorder.h"
#include "suite/qzentities/CQzAcDwhEnt.h"
#include "suite/qzentities/CQzAcWall.h"
#include "suite/qzlogic/BGOpr.h"
#include "suite/qzlogic/QzStackedRepeat.h"
#include "suite/qzlogic/SLPubFun.h"

namespace {

// Drawing units (mm): a centre line this close to the wall band still lies in it.
constexpr double kBandSlack = 1.0;

// Everything needed is copied out before the entity is closed. For a one-line entity that is no
// opening, the outputs are filled all the same, so callers must heed the result.
bool OpeningGeometry(const AcDbObjectId& id, AcGePoint3d& start, AcGePoint3d& end, double& width, double& height,
                     AcDbDatabase*& db) {
  CQzAcOneLineEnt* ent = nullptr;
  if (id.isNull() || acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk) return false;
  const bool opening = CQzAcDwhEnt::cast(ent) != nullptr || CQzAcPc_Diff::cast(ent) != nullptr;
  start = ent->GetStartPt();
  end = ent->GetEndPt();
  // Measured along the centre line with its bulge, so a curved opening gets its arc length, not
  // the straight distance between its ends.
  width = CGeBorder(start, end, ent->GetBulge()).GetPlanLength();
  height = std::fabs(ent->GetDingBG() - ent->GetDiBG());
  db = ent->database();
  ent->close();
  return opening;
}

}  // namespace

int CDWHExport::GetDWHSize(const AcDbObjectId& opening, double& width, double& height) {
  AcGePoint3d s, e;
  AcDbDatabase* db = nullptr;
  double w = 0.0, h = 0.0;
  // The negated comparisons also turn away NaN sizes.
  if (!OpeningGeometry(opening, s, e, w, h, db) || !(w > 0.0) || !(h > 0.0)) return 0;
  width = w;
  height = h;
  return 1;
}

int CDWHExport::GetDWHAttachObj(const AcDbObjectId& opening, AcDbObjectId& host) {
  AcGePoint3d s, e;
  AcDbDatabase* db = nullptr;
  double w = 0.0, h = 0.0;
  if (!OpeningGeometry(opening, s, e, w, h, db) || db == nullptr) return 0;
  AcDbObjectIdArray walls;
  SLPubFun::GetObjsOfKey(db, CQzAcWall::desc(), walls);
  double best = std::numeric_limits<double>::infinity();
  AcDbObjectId found;
  for (const AcDbObjectId& id : walls) {
    CQzAcWall* wall = nullptr;
    if (acdbOpenObject(wall, id, AcDb::kForRead) != Acad::eOk) continue;
    const CGeBorder centre(wall->GetStartPt(), wall->GetEndPt(), wall->GetBulge());
    const double reach = wall->GetQH() / 2.0 + kBandSlack;
    wall->close();
    const double ds = centre.GetClosestDist(s), de = centre.GetClosestDist(e);
    // Both ends must lie in the band, so a wall that merely crosses the opening at one end is not
    // taken. A wall 200 thick reaches 101 from its centre line. The smallest sum of distances
    // wins, and the strict comparison keeps the earlier wall on a tie.
    if (ds <= reach && de <= reach && ds + de < best) {
      best = ds + de;
      found = id;
    }
  }
  if (found.isNull()) return 0;
  host = found;
  return 1;
}

int CDWHExport::GetDWHArea(const AcDbObjectId& opening, double& area) {
  double w = 0.0, h = 0.0;
  if (!GetDWHSize(opening, w, h)) return 0;
  area = w * h;
  return 1;
}

int CDWHExport::GetDWHGirth(const AcDbObjectId& opening, double& girth) {
  double w = 0.0, h = 0.0;
  if (!GetDWHSize(opening, w, h)) return 0;
  girth = 2.0 * (w + h);
  return 1;
}

int CDWHExport::GetDWHSideLength(const AcDbObjectId& opening, double& length) {
  double w = 0.0, h = 0.0;
  if (!GetDWHSize(opening, w, h)) return 0;
  // A door 900 wide and 2100 high gives 4200 + 900 = 5100.
  length = 2.0 * h + w;
  return 1;
}

void CDWHExport::GetDWHOutQiangLiang(AcDbObjectIdArray& ids) {
  constexpr double kSlack = 1.0;
  AcDbObjectIdArray openings, beams;
  SLPubFun::GetObjsOfKey(nullptr, {12, 13, 14, 15, 16}, openings);
  if (openings.length() == 0) return;
  SLPubFun::GetObjsOfKey(nullptr, {28, 29, 30}, beams);
  CIdMap over;
  SLPubFun::GetObjIn(openings, beams, over, -1);
  for (int i = 0; i < over.GetSize(); ++i) {
    const AcDbObjectId opening = over.GetKeyAt(i);
    double bottom = 0.0, top = 0.0;
    if (!BGOpr::GetBottomTop(opening, bottom, top)) continue;
    bool bounded = false;
    double ceiling = 0.0;
    AcDbObjectId wall;
    double wb = 0.0, wt = 0.0;
    // The wall sets the first limit; without one, bounded stays false and the first beam that
    // counts sets it instead.
    if (GetDWHAttachObj(opening, wall) && BGOpr::GetBottomTop(wall, wb, wt)) {
      bounded = true;
      ceiling = wt;
    }
    if (const IdArrayPtr& list = over.GetValueAt(i)) {
      for (const AcDbObjectId& beam : *list) {
        double bb = 0.0, bt = 0.0;
        if (!BGOpr::GetBottomTop(beam, bb, bt)) continue;
        // A beam lying wholly below the opening's bottom holds nothing above it.
        if (bt <= bottom) continue;
        // Takes the lowest limit so far. With a wall top at 3000 and a beam bottom at 2400 the
        // ceiling is 2400.
        ceiling = bounded ? std::min(ceiling, bb) : bb;
        bounded = true;
      }
    }
    // With that ceiling, a top at 2401 still passes and one at 2402 is listed.
    if (bounded && top > ceiling + kSlack) ids.append(opening);
  }
}

void CDWHExport::GetDWHRepeated(std::vector<SLPubFun::ErrorInfo>& found) { QzFindStackedRepeats({12, 13, 14, 15, 16}, found); }
