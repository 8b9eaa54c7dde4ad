#include "suite/qzlogic/CGjSelBase.h"

#include <algorithm>

#include "platform/acad/db/open_object.h"
#include "suite/qzarxcore/sel/ArxDbgSelSet.h"
#include "suite/qzentities/CQzAcEntity.h"

namespace {

bool ComTypeOf(const AcDbObjectId& id, int& type) {
  AcDbObject* obj = nullptr;
  if (acdbOpenObject(obj, id, AcDb::kForRead) != Acad::eOk) return false;
  const CQzAcEntity* ent = CQzAcEntity::cast(obj);
  const bool ok = ent && ent->GetComId() >= 0;
  if (ok) type = ent->GetComType();
  obj->close();
  return ok;
}

}  // namespace

AcDbObjectIdArray CGjSelBase::Filter(const AcDbObjectIdArray& picked) const {
  AcDbObjectIdArray out;
  int firstType = 0;
  for (int i = 0; i < picked.length(); ++i) {
    int type = 0;
    if (!ComTypeOf(picked[i], type)) continue;
    if (!types_.empty() && std::find(types_.begin(), types_.end(), type) == types_.end()) continue;
    if (!ops_.empty()) {
      bool known = false;
      for (const CGjOp* op : ops_) known = known || (op && op->GetKind() == type / 100);
      if (!known) continue;
    }
    if (sameType_ && !out.isEmpty() && type != firstType) continue;
    if (out.isEmpty()) firstType = type;
    if (!out.contains(picked[i])) out.append(picked[i]);
  }
  return out;
}

int CGjSelBase::DoUserMultiSel() {
  picked_.removeAll();
  QzFun::cad::ArxDbgSelSet set;
  const auto status = set.userSelect();
  if (status == QzFun::cad::ArxDbgSelSet::kCanceled) return -5002;
  if (status != QzFun::cad::ArxDbgSelSet::kSelected) return 5000;
  picked_ = Filter(set.ids());
  done_ = true;
  return picked_.isEmpty() ? 5000 : 5100;
}

int CGjSelBase::GetSelIdArr(AcDbObjectIdArray& ids) const {
  if (!done_) return 0;
  ids = picked_;
  return 1;
}
