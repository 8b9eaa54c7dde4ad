#include "suite/qzlogic/CGjOp.h"

#include "platform/acad/db/open_object.h"
#include "suite/qzarxcore/CQzAcDbOpenAction.h"
#include "suite/qzentities/CQzAcEntity.h"
#include "suite/qzlogic/BGOpr.h"
#include "suite/qzlogic/CRegistOpSingle.h"
#include "suite/qzprojdb/CSLComponentManager.h"

CGjOp::CGjOp(int kind, const wchar_t* name, const AcRxClass* cls, bool exactClass,
             std::vector<std::pair<int, int>> types)
    : kind_(kind), name_(name), cls_(cls), exact_(exactClass), types_(std::move(types)) {}

bool CGjOp::Accepts(const CQzAcEntity& entity) const {
  return AcceptsClass(entity.isA()) && AcceptsType(entity.GetComType());
}

bool CGjOp::AcceptsClass(const AcRxClass* cls) const {
  return exact_ ? cls == cls_ : cls != nullptr && cls->isDerivedFrom(cls_);
}

bool CGjOp::AcceptsType(int t) const {
  if (types_.empty()) return true;
  for (const auto& [lo, hi] : types_)
    if (t >= lo && t <= hi) return true;
  return false;
}

bool CGjOp::ValideOperate(const AcDbObjectId& id) const {
  TQzAcDbOpenAcTion<CQzAcEntity> ent(id);
  return ent && Accepts(*ent.Get());
}

bool CGjOp::IsMyEntity(const AcDbEntity* entity) const {
  const CQzAcEntity* component = entity ? CQzAcEntity::cast(entity) : nullptr;
  return component != nullptr && Accepts(*component);
}

int CGjOp::AfterCopyFloor(AcDbIdMapping& idMap) {
  const int floor = CSLComponentManager::Instance()->GetCurFloorID();
  int changed = 0;
  for (const AcDbIdPair& pair : idMap.qzPairs()) {
    if (!pair.isCloned() || pair.value().isNull()) continue;
    CQzAcEntity* entity = nullptr;
    if (acdbOpenObject(entity, pair.value(), AcDb::kForWrite) != Acad::eOk) continue;
    if (entity->GetFloorId() != floor && entity->SetFloorId(floor) == Acad::eOk) ++changed;
    entity->close();
  }
  return changed;
}

int CGjOp::UpDateFromDb(const AcDbObjectIdArray& ids, int flag) {
  int done = 0;
  for (const AcDbObjectId& id : ids) {
    CQzAcEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) continue;
    if (entity->UpdateFromDb(flag == -1 ? 1 : flag)) ++done;
    entity->close();
  }
  return done;
}

int CRegisterForCmd::GetAllSingleForCmd(std::vector<CGjOp*>& ops) {
  for (CGjOp* op : CRegistOpSingle::All()) ops.push_back(op);
  return 1;
}

int CGjOp::GetComId(const AcDbObjectId& id, int& comId) const {
  TQzAcDbOpenAcTion<CQzAcEntity> ent(id);
  if (!ent || ent->GetComId() < 0) return 0;
  comId = ent->GetComId();
  return 1;
}

int CGjOp::GetEndDiBG(const AcDbObjectId& id, int mode, std::vector<double>& values) const {
  CLineEntBG bg;
  return bg.GetDataFrom(id, mode) && bg.GetDiBG(values) ? 1 : 0;
}

int CGjOp::GetEndDingBG(const AcDbObjectId& id, int mode, std::vector<double>& values) const {
  CLineEntBG bg;
  return bg.GetDataFrom(id, mode) && bg.GetDingBG(values) ? 1 : 0;
}
