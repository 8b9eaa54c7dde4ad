// SLPubFun's queries for the component tools: attached entities, levels,
// the entities of components, and writes back to the entities.
#include <algorithm>

#include "platform/acad/db/open_object.h"
#include "suite/qzarxcore/CGUtilDb.h"
#include "suite/qzarxcore/CQzAcDbOpenAction.h"
#include "suite/qzentities/CQzAcEntity.h"
#include "suite/qzlogic/SLPubFun.h"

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
  return ent && ent->SetComId(comId) == Acad::eOk ? 1 : 0;
}

int SLPubFun::UpDateByComtype(int comType, const AcArray<AcDbObjectId>& ids, int flag) {
  int count = 0;
  for (const AcDbObjectId& id : ids) {
    TQzAcDbOpenAcTion<CQzAcEntity> ent(id, AcDb::kForWrite);
    if (ent && ent->GetComType() == comType && ent->UpdateFromDb(flag) != 0) ++count;
  }
  return count;
}
