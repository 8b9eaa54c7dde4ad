#include "suite/qzrebarproj/CQZGeoOpr.h"

#include <cmath>
#include <memory>

#include "platform/acad/db/circle.h"
#include "platform/acad/db/ellipse.h"
#include "platform/acad/db/line.h"
#include "suite/qzarxcore/CGUtilDb.h"
#include "suite/qzarxcore/CQzAcDbOpenAction.h"
#include "suite/qzcadcore/QzcommonEllipse.h"
#include "suite/qzrebarproj/CEraseEnt.h"

namespace {

// A drawing entity for one fitted piece: an arc running counter-clockwise
// about +z (a clockwise piece is the same arc from its other end), or a
// line where the piece came out straight.
std::unique_ptr<AcDbEntity> EntityOf(const CGeBorder& piece) {
  if (!piece.IsArc())
    return std::make_unique<AcDbLine>(piece.GetPointBegin(), piece.GetPointEnd());
  const CGeBorder ccw = piece.GetSweep() < 0.0 ? piece.GetReverse() : piece;
  const AcGePoint3d c = ccw.GetCenter();
  const AcGePoint3d& b = ccw.GetPointBegin();
  const double start = std::atan2(b.y - c.y, b.x - c.x);
  return std::make_unique<AcDbArc>(c, ccw.GetRadius(), start, start + ccw.GetSweep());
}

}  // namespace

int CQZGeoOpr::ExplodeEllipse(const AcDbObjectId& ellipse, AcDbObjectIdArray& pieces, int count) {
  pieces.removeAll();
  if (count < 1) return 0;
  CArray<CGeBorder> arcs;
  CString layer;
  AcDbDatabase* db = nullptr;
  {
    TQzAcDbOpenAcTion<AcDbEllipse> open(ellipse, AcDb::kForRead);
    if (!open) return 0;
    double t0 = 0.0, t1 = 0.0;
    open->getStartParam(t0);
    open->getEndParam(t1);
    if (qzcommon::FitEllipseArcs(open->center(), open->majorAxis(), open->minorAxis(), t0, t1, count, arcs) != count)
      return 0;
    layer = open->layer();
    db = open->database();
  }
  // Until every piece is in, the pieces added so far are only on trial.
  CEraseEnt trial;
  for (const CGeBorder& arc : arcs) {
    std::unique_ptr<AcDbEntity> entity = EntityOf(arc);
    entity->setLayer(layer);
    AcDbObjectId id;
    if (!CGUtilDb::append(entity.get(), id, db)) return 0;
    entity.release();  // the drawing owns it now
    trial.Add(id);
  }
  pieces = trial.Ids();
  trial.Release();
  return 1;
}
