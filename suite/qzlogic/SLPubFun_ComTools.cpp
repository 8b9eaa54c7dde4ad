// SLPubFun's queries for the component tools: attached entities, levels,
// the entities of components, and writes back to the entities.
#include <algorithm>

#include "platform/acad/db/open_object.h"
#include "suite/qzarxcore/CGUtilDb.h"
#include "suite/qzarxcore/CQzAcDbOpenAction.h"
#include "suite/qzentities/CQzAcEntity.h"
#include "suite/qzentities/CQzAcLiang.h"
#include "suite/qzentities/CQzClassFactory.h"
#include "suite/qzlogic/SLPubFun.h"
#include "suite/qzprojdb/CSLComponentManager.h"

namespace {

template <class F>
void ForEachComponent(AcDbDatabase* db, F f) {
  std::unique_ptr<AcDbBlockTableRecordIterator> it(CGUtilDb::GetModelSpaceRecordIterator(db));
  if (!it) return;
  for (it->start(); !it->done(); it->step()) {
    AcDbObjectId id;
    if (it->getEntityId(id) != Acad::eOk) continue;
    TQzAcDbOpenAcTion<CQzAcEntity> ent(id);
    if (ent) f(id, *ent.Get());
  }
}

}  // namespace

void SLPubFun::GetGJWithAttachZS(const AcArray<AcDbObjectId>& ids, AcArray<AcDbObjectId>& all) {
  all.removeAll();
  for (const AcDbObjectId& id : ids)
    if (!all.contains(id)) all.append(id);
  if (ids.isEmpty()) return;
  ForEachComponent(ids[0].database(), [&](const AcDbObjectId& id, const CQzAcEntity& e) {
    AcDbObjectId host;
    if (!all.contains(id) && e.GetHostObjId(host) == 1 && ids.contains(host)) all.append(id);
  });
}

void SLPubFun::RemoveEntNotOnSameLevel(int level, AcArray<AcDbObjectId>& ids) {
  AcArray<AcDbObjectId> kept;
  for (const AcDbObjectId& id : ids) {
    TQzAcDbOpenAcTion<CQzAcEntity> ent(id);
    if (ent && ent->GetLevel() == level) kept.append(id);
  }
  ids = kept;
}

void SLPubFun::GetObjsOfComId(AcDbDatabase* db, const std::vector<int>& comIds,
                              std::map<int, AcArray<AcDbObjectId>>& entities) {
  std::vector<int> sorted(comIds);
  std::sort(sorted.begin(), sorted.end());
  ForEachComponent(db, [&](const AcDbObjectId& id, const CQzAcEntity& e) {
    const int comId = e.GetComId();
    if (comId >= 0 && std::binary_search(sorted.begin(), sorted.end(), comId)) entities[comId].append(id);
  });
}

int SLPubFun::SetComIdToObjId(const AcDbObjectId& id, int comId) {
  TQzAcDbOpenAcTion<CQzAcEntity> ent(id, AcDb::kForWrite);
  if (!ent) return 0;
  // An entity takes a component only when its class can draw the
  // component's type: the class the factory makes for it, a base or a
  // derived class of that one; the drawn pieces of a beam take any beam.
  const int type = comId >= 0 ? CSLComponentManager::Instance()->GetComType(comId) : 0;
  const AcRxClass* drawer = type != 0 ? CQzClassFactory::Instance()->ClassOf(type) : nullptr;
  const bool beamPiece = ent->isA() == CQzAcLiang::desc() && type / 100 == 1;
  if (drawer && !beamPiece && !ent->isKindOf(drawer) && !drawer->isDerivedFrom(ent->isA())) return 0;
  return ent->SetComId(comId) == Acad::eOk ? 1 : 0;
}

int SLPubFun::UpDateByComtype(int comType, const AcArray<AcDbObjectId>& ids, int flag) {
  int count = 0;
  for (const AcDbObjectId& id : ids) {
    TQzAcDbOpenAcTion<CQzAcEntity> ent(id, AcDb::kForWrite);
    if (ent && ent->GetComType() == comType && ent->UpdateFromDb(flag) != 0) ++count;
  }
  return count;
}
