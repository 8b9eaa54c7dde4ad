#include "modelcheck/rules/EntFarFromOrigin.h"

#include <cmath>

#include "modelcheck/rules/EntityFinding.h"
#include "suite/qzcadcore/QzPoly.h"
#include "suite/qzlogic/SLPubFun.h"

namespace CheckEntAttr {

CCheckAttr* MakeEntFarFromOrigin() { return new CEntFarFromOrigin; }

void CEntFarFromOrigin::CheckFloor(int floorId, AcDbDatabase* floorDb, CheckFindingList& out) {
  AcArray<AcDbObjectId> ids;
  SLPubFun::GetAllCustomEnt(floorDb, ids);
  FilterIds(112, ids);
  if (ids.length() == 0) return;
  AcArray<AcDbObjectId> invalid, far;
  for (const AcDbObjectId& id : ids) {
    AcDbPolyline outline;
    // An area that is not a finite number is no valid outline either, nor
    // one without three vertices: a polyline refuses a vertex whose
    // coordinates are not numbers, so such an outline comes back empty.
    double area = 0.0;
    if (!SLPubFun::GetBound(id, outline) || outline.numVerts() < 3 || outline.getArea(area) != Acad::eOk ||
        !std::isfinite(area)) {
      invalid.append(id);
      continue;
    }
    AcGePoint2dArray points;
    AcGeDoubleArray bulges;
    QzPoly::GetPlPtAndBugle(outline, points, bulges);
    for (const AcGePoint2d& p : points)
      if (AcGePoint3d(p.x, p.y, 0.0).distanceTo(AcGePoint3d::kOrigin) > limit) {
        far.append(id);
        break;
      }
  }
  for (const AcDbObjectId& id : invalid) out.Add(EntityFinding(floorId, id, 112, L"离远点过远，存在Nan无效数据"));
  for (const AcDbObjectId& id : far) out.Add(EntityFinding(floorId, id, 112, L"离远点过远，超过七位数"));
}

}  // namespace CheckEntAttr
