#include "suite/qzarxcore/geo/QzFunBorder.h"

#include <algorithm>
#include <cmath>

#include "platform/acad/db/circle.h"
#include "platform/acad/db/ellipse.h"
#include "platform/acad/db/line.h"
#include "platform/acad/db/polyline.h"
#include "suite/qzarxcore/CQzAcDbOpenAction.h"
#include "suite/qzcadcore/QzPoly.h"
#include "suite/qzcadcore/QzcommonEllipse.h"
#include "suite/qzentities/CQzAcEntity.h"

namespace QzFun {
namespace {

int AddIfReal(const CGeBorder& border, CArray<CGeBorder>& borders) {
  if (border.IsNull()) return 0;
  borders.Add(border);
  return 1;
}

// A circular curve from param t0 to t1 in pieces of at most half a turn,
// so that no bulge grows past 1 and every centre stays well defined.
int CircularBorders(const AcDbCurve& curve, double t0, double t1, CArray<CGeBorder>& borders) {
  if (!(t1 > t0)) return 0;
  const int pieces = static_cast<int>(std::ceil((t1 - t0) / AcGe::kPi - 1e-9));
  const double step = (t1 - t0) / pieces;
  int added = 0;
  for (int i = 0; i < pieces; ++i) {
    const double a = t0 + step * i;
    const double b = i + 1 == pieces ? t1 : a + step;
    AcGePoint3d pa, pm, pb;
    if (curve.getPointAtParam(a, pa) != Acad::eOk || curve.getPointAtParam(0.5 * (a + b), pm) != Acad::eOk ||
        curve.getPointAtParam(b, pb) != Acad::eOk)
      continue;
    added += AddIfReal(CGeBorder::FromThreePoints(pa, pm, pb), borders);
  }
  return added;
}

int EllipseBorders(const AcDbEllipse& ellipse, CArray<CGeBorder>& borders) {
  double t0 = 0.0, t1 = 0.0;
  ellipse.getStartParam(t0);
  ellipse.getEndParam(t1);
  const int pieces = std::max(1, static_cast<int>(std::ceil(kEllipseArcsPerTurn * (t1 - t0) / AcGe::k2Pi)));
  return qzcommon::FitEllipseArcs(ellipse.center(), ellipse.majorAxis(), ellipse.minorAxis(), t0, t1, pieces,
                                  borders);
}

}  // namespace

int GetBorderFrom(const AcDbEntity& entity, CArray<CGeBorder>& borders) {
  if (const AcDbLine* line = AcDbLine::cast(&entity))
    return AddIfReal(CGeBorder(line->startPoint(), line->endPoint()), borders);
  if (const AcDbPolyline* polyline = AcDbPolyline::cast(&entity)) return QzPoly::GetBorders(*polyline, borders);
  if (const AcDbEllipse* ellipse = AcDbEllipse::cast(&entity)) return EllipseBorders(*ellipse, borders);
  if (AcDbArc::cast(&entity) != nullptr || AcDbCircle::cast(&entity) != nullptr) {
    const AcDbCurve& curve = *AcDbCurve::cast(&entity);
    double t0 = 0.0, t1 = 0.0;
    curve.getStartParam(t0);
    curve.getEndParam(t1);
    return CircularBorders(curve, t0, t1, borders);
  }
  if (const CQzAcEntity* component = CQzAcEntity::cast(&entity)) {
    AcDbPolyline outline;
    if (!component->GetBound(outline)) return 0;
    return QzPoly::GetBorders(outline, borders);
  }
  return 0;
}

int GetBorderFrom(const AcDbObjectId& id, CArray<CGeBorder>& borders) {
  CQzAcDbOpenAction open;
  if (open.OpenEntity(id, AcDb::kForRead) != Acad::eOk) return 0;
  return GetBorderFrom(*open.GetEntity(), borders);
}

}  // namespace QzFun
