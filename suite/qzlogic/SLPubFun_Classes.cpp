// Selections of entity lists by class.
#include "suite/qzarxcore/CQzAcDbOpenAction.h"
#include "suite/qzentities/CQzAcEntity.h"
#include "suite/qzlogic/SLPubFun.h"

void SLPubFun::GetObjsOfClass(const AcArray<AcDbObjectId>& ids, const AcRxClass* cls, AcArray<AcDbObjectId>& result) {
  if (cls == nullptr) return;
  for (const AcDbObjectId& id : ids) {
    CQzAcDbOpenAction open;
    if (open.OpenEntity(id) == Acad::eOk && open.GetEntity()->isKindOf(cls)) result.append(id);
  }
}
