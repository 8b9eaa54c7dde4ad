// Selections of entity lists by class and by level.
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

void SLPubFun::RemoveEntNotOnSameLevel(int level, AcArray<AcDbObjectId>& ids) {
  AcArray<AcDbObjectId> kept;
  for (const AcDbObjectId& id : ids) {
    TQzAcDbOpenAcTion<CQzAcEntity> ent(id);
    if (ent && ent->GetLevel() == level) kept.append(id);
  }
  ids = kept;
}
