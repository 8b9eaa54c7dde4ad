#include "suite/qzlogic/CGjSelBase.h"

#include <algorithm>

#include "platform/acad/db/entity.h"
#include "platform/acad/db/open_object.h"
#include "platform/acad/ed/adscodes.h"
#include "suite/qzarxcore/sel/ArxDbgSelSet.h"
#include "suite/qzentities/CQzAcEntity.h"

int CGjSelBase::DoUserMultiSel() {
  picked_.removeAll();
  QzFun::cad::ArxDbgSelSet set;
  const auto status = set.userSelect();
  if (status == QzFun::cad::ArxDbgSelSet::kCanceled) return RTCAN;
  if (status != QzFun::cad::ArxDbgSelSet::kSelected) return RTNONE;
  int firstType = 0;
  const CGjOp* firstOp = nullptr;
  for (const AcDbObjectId& id : set.ids()) {
    if (picked_.contains(id)) continue;
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
    const CGjOp* mine = nullptr;
    for (const CGjOp* op : ops_)
      if (!mine && (!onlyOne_ || !firstOp || op == firstOp) && op->IsMyEntity(entity)) mine = op;
    const CQzAcEntity* component = CQzAcEntity::cast(entity);
    const int type = component ? component->GetComType() : 0;
    entity->close();
    if (!mine) continue;
    if (!filterTypes_.empty() &&
        (!component || std::find(filterTypes_.begin(), filterTypes_.end(), type) == filterTypes_.end()))
      continue;
    if (sameType_ && !picked_.isEmpty() && (!component || type != firstType)) continue;
    if (picked_.isEmpty()) {
      firstType = type;
      firstOp = mine;
    }
    picked_.append(id);
  }
  return picked_.isEmpty() ? RTNONE : RTNORM;
}

int CGjSelBase::GetSelIdArr(AcDbObjectIdArray& ids) const {
  ids = picked_;
  return 1;
}
