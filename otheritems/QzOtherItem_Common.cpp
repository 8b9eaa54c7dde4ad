/*
 * Turns picked object ids into total lengths, areas and volumes, kept in drawing units until the
 * final conversion to text. Lengths come from the segments CGeLineOpr makes of each object.
 * CalcPickedArea first gathers the segments of all objects, then has regions found among them and
 * adds up the regions' outlines. MeasureSubItemPick instead measures object by object. An object
 * that cannot be opened or measured is passed over, so one bad pick does not spoil the total.
 */
#include "otheritems/QzOtherItem_Common.h"

#include <algorithm>
#include <cmath>

#include "platform/acad/db/curve.h"
#include "platform/acad/db/ellipse.h"
#include "platform/acad/db/open_object.h"
#include "platform/acad/db/polyline.h"
#include "platform/acad/db/solid3d.h"
#include "platform/acad/docman/doc_lock.h"
#include "platform/acad/ed/acut_printf.h"
#include "suite/qzarxcore/CQzAcDbOpenAction.h"
#include "suite/qzarxcore/QzFunEnt.h"
#include "suite/qzarxcore/geo/QzFunBorder.h"
#include "suite/qzarxcore/geo/QzFunGeo.h"
#include "suite/qzarxcore/geo/QzFunPoly.h"
#include "suite/qzentities/CQzAcEntity.h"
#include "suite/qzlogic/CAreaOprFast.h"
#include "suite/qzlogic/CGeLineOpr.h"
#include "suite/qzrebarproj/CEraseEnt.h"
#include "suite/qzrebarproj/CQZGeoOpr.h"
#include "suite/qzshared/text/qzcommon_text.h"

namespace {

// A broken geometry must not turn a whole sum into nonsense.
void AddMeasure(double& sum, double value) {
  // One NaN added to the sum would make every later total NaN.
  if (std::isfinite(value)) sum += value;
}

int IsEntityOfClass(const AcDbObjectId& id, const AcRxClass* cls) {
  // Declared outside the try so that the handler can still reach and close the object.
  AcDbEntity* entity = nullptr;
  try {
    if (!id.isValid()) return 0;
    if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk) return 0;
    const int result = entity->isKindOf(cls) ? 1 : 0;
    entity->close();
    return result;
  } catch (...) {
    // An object that threw while open is closed all the same, so that
    // nobody finds it locked afterwards.
    if (entity && entity->isReadEnabled()) entity->close();
    acutPrintf(L"24/9/2007 15:17");
    return 0;
  }
}

// An ellipse counts by the pieces it splits into. The pieces are in the
// drawing only while their segments are taken.
void AddEllipsePieces(const AcDbObjectId& ellipse, CArray<CGeBorder>& borders) {
  AcDbObjectIdArray pieces;
  if (!CQZGeoOpr::ExplodeEllipse(ellipse, pieces)) return;
  // Holds the pieces for erasing when the function ends, so their segments must be read into
  // borders before that.
  CEraseEnt temporary(pieces);
  for (const AcDbObjectId& piece : pieces) QzFun::GetBorderFrom(piece, borders);
}

bool IsPlainCurve(const AcDbObjectId& id) {
  return QzFun::ent::IsPolyline(id) || QzFun::ent::IsLine(id) || QzFun::ent::IsArc(id) || QzFun::ent::IsCircle(id);
}

CString MetricText(double value) {
  CString text;
  text.Format(L"%f", value);
  return text;
}

}  // namespace

int GetEntityLength(AcDbObjectId id, double& length) {
  // Set first, so that the caller reads 0 on every early return.
  length = 0.0;
  CArray<CGeBorder> borders;
  if (CGeLineOpr::Instance()->CreateBorder(id, borders) == 0) return 0;
  double sum = 0.0;
  for (const CGeBorder& b : borders) AddMeasure(sum, b.GetLength());
  length = sum;
  return 1;
}

CString CalcPickedLength(const AcDbObjectIdArray& ids) {
  double total = 0.0;
  for (const AcDbObjectId& id : ids) {
    double length = 0.0;
    // Objects without segments add nothing; lengths of 1500 and 500 give 2000 mm for the
    // conversion.
    if (GetEntityLength(id, length)) total += length;
  }
  return qzcommon::ConvertMmToMStr(total);
}

CString CalcPickedArea(const AcDbObjectIdArray& ids) {
  return CalcPickedArea(ids, [](const CArray<CGeBorder>& borders, CArray<CGeArea>& regions) {
    CAreaOprFast().AnalyseAreas_Large(borders, 0, regions);
  });
}

CString CalcPickedArea(const AcDbObjectIdArray& ids, const PickedAreaAnalysis& analyse) {
  // Held for the whole run: the ellipse pieces go into the drawing and out.
  AcAxDocLock lock;
  // One list for all objects, because a region may be bounded by several of them: four separate
  // lines close a rectangle only when analysed together.
  CArray<CGeBorder> borders;
  const CGeLineOpr* lines = CGeLineOpr::Instance();
  for (const AcDbObjectId& id : ids) {
    if (IsPlainCurve(id))
      lines->CreateBorder(id, borders);
    else if (QzFun::ent::IsKindOf(id, AcDbEllipse::desc()))
      AddEllipsePieces(id, borders);
    // Tested apart from the chain above. An object that fits none of these tests, such as a 3D
    // solid, adds no segments.
    if (QzFun::ent::IsKindOf(id, CQzAcEntity::desc())) lines->CreateBorder(id, borders);
  }
  CArray<CGeArea> regions;
  analyse(borders, regions);
  double total = 0.0;
  for (const CGeArea& region : regions) {
    // The outline is a local polyline, filled anew for each region. A region that yields no
    // polyline or no area is left out.
    AcDbPolyline outline;
    double area = 0.0;
    if (region.GetPoly(outline) && outline.getArea(area) == Acad::eOk) AddMeasure(total, area);
  }
  return qzcommon::ConvertSmToMStr(total);
}

CString CalcPickedVolume(const AcDbObjectIdArray& ids) {
  double total = 0.0;
  for (const AcDbObjectId& id : ids) {
    CQzAcDbOpenAction open;
    if (open.OpenEntity(id, AcDb::kForRead, false, __FILE__, __LINE__) != Acad::eOk) continue;
    // The cast gives null for anything but a 3D solid, which then adds nothing.
    if (const AcDb3dSolid* solid = AcDb3dSolid::cast(open.GetEntity())) AddMeasure(total, solid->volume());
  }
  return qzcommon::ConvertCmToMStr(total);
}

int IsCurveId(AcDbObjectId id) { return IsEntityOfClass(id, AcDbCurve::desc()); }

int IsComEntityId(AcDbObjectId id) { return IsEntityOfClass(id, CQzAcEntity::desc()); }

int UIntArrayContains(int value, CUIntArray& values) {
  // The array holds unsigned values, so a negative value is looked up in its wrapped form: -1
  // matches 4294967295.
  const auto wanted = static_cast<UINT>(value);
  return std::find(values.begin(), values.end(), wanted) != values.end() ? 1 : 0;
}

SubItemPickMeasures MeasureSubItemPick(const AcDbObjectIdArray& ids) {
  double length = 0.0, area = 0.0, volume = 0.0;  // mm, mm2, mm3
  for (const AcDbObjectId& id : ids) {
    // The first branch that fits measures the object, so it is counted once. Solids are looked for
    // only when it is neither a curve nor a component entity.
    if (IsCurveId(id)) {
      double a = 0.0, l = 0.0;
      // Area and length are taken independently; when one fails, the other still counts.
      if (QzFun::geo::GetArea(id, a)) AddMeasure(area, a);
      if (QzFun::geo::GetLenth(id, l)) AddMeasure(length, l);
    } else if (IsComEntityId(id)) {
      AcDbPolyline outline;
      if (!QzFun::GetPoly(id, outline)) continue;
      double a = 0.0, l = 0.0;
      if (outline.getArea(a) == Acad::eOk) AddMeasure(area, a);
      if (QzFun::geo::GetLenth(outline, l)) AddMeasure(length, l);
    } else {
      CQzAcDbOpenAction open;
      if (open.OpenEntity(id, AcDb::kForRead, false, __FILE__, __LINE__) != Acad::eOk) continue;
      if (const AcDb3dSolid* solid = AcDb3dSolid::cast(open.GetEntity())) {
        // A solid's area is its surface area, the measure the solid itself gives.
        double surface = 0.0;
        if (solid->getArea(surface) == Acad::eOk) AddMeasure(area, surface);
        AddMeasure(volume, solid->volume());
      }
    }
  }
  // 2500 mm gives "2.500000" and 3000000 mm2 gives "3.000000". Six decimals remain, so a volume of
  // 400 mm3 shows as "0.000000".
  return {MetricText(length / 1000.0), MetricText(area / 1.0e6), MetricText(volume / 1.0e9)};
}
