#include "suite/qzlogic/SLPubFun.h"

#include "suite/qzprojdb/CSLComponentManager.h"

#include <unordered_map>

#include <boost/make_shared.hpp>

#include "platform/acad/db/block_table.h"
#include "suite/qzarxcore/CGUtilDb.h"
#include "suite/qzarxcore/CQzAcDbOpenAction.h"
#include "suite/qzentities/Qzentities.h"
#include "suite/qzlogic/CRegistOpSingle.h"
#include "suite/qzlogic/PlanShape.h"
#include "suite/qzlogic/QzModelSnapshot.h"

namespace {

// Walks model space, calling f(id, entity) for every live entity.
template <class F>
void ForEachEntity(AcDbDatabase* db, F f) {
  std::unique_ptr<AcDbBlockTableRecordIterator> it(CGUtilDb::GetModelSpaceRecordIterator(db));
  if (!it) return;
  for (it->start(); !it->done(); it->step()) {
    AcDbObjectId id;
    if (it->getEntityId(id) != Acad::eOk) continue;
    CQzAcDbOpenAction open;
    if (open.OpenEntity(id) != Acad::eOk) continue;
    f(id, *open.GetEntity());
  }
}

}  // namespace

void SLPubFun::AppendErrorInfo(std::vector<ErrorInfo>& dst, const std::vector<ErrorInfo>& src) {
  dst.insert(dst.end(), src.begin(), src.end());
}

void SLPubFun::GetAllCustomEnt(AcDbDatabase* db, AcArray<AcDbObjectId>& ids) {
  if (const QzModelSnapshot* snap = QzModelSnapshot::Current(db)) return snap->Components(ids);
  ForEachEntity(db, [&](const AcDbObjectId& id, const AcDbEntity& e) {
    if (CQzAcEntity::cast(&e)) ids.append(id);
  });
}

void SLPubFun::GetObjsOfKey(int kind, AcArray<AcDbObjectId>& ids) { GetObjsOfKey(nullptr, std::vector<int>{kind}, ids); }

void SLPubFun::GetObjsOfKey(int kind, AcArray<AcDbObjectId>& ids, std::vector<int>& comTypes) {
  const std::vector<CGjOp*> ops = CRegistOpSingle::GetMe(std::vector<int>{kind});
  if (ops.empty()) return;
  if (const QzModelSnapshot* snap = QzModelSnapshot::Current(nullptr); snap && snap->IdsOfOps(ops, ids, &comTypes))
    return;
  ForEachEntity(nullptr, [&](const AcDbObjectId& id, const AcDbEntity& e) {
    const CQzAcEntity* q = CQzAcEntity::cast(&e);
    if (q && ops.front()->Accepts(*q)) {
      ids.append(id);
      comTypes.push_back(q->GetComType());
    }
  });
}

void SLPubFun::GetObjsOfKey(AcDbDatabase* db, const std::vector<int>& kinds, AcArray<AcDbObjectId>& ids) {
  const std::vector<CGjOp*> ops = CRegistOpSingle::GetMe(kinds);
  if (ops.empty()) return;
  if (const QzModelSnapshot* snap = QzModelSnapshot::Current(db); snap && snap->IdsOfOps(ops, ids)) return;
  ForEachEntity(db, [&](const AcDbObjectId& id, const AcDbEntity& e) {
    const CQzAcEntity* q = CQzAcEntity::cast(&e);
    if (!q) return;
    for (const CGjOp* op : ops)
      if (op->Accepts(*q)) {
        ids.append(id);
        return;
      }
  });
}

int SLPubFun::GetObjsOfKey(AcDbDatabase* db, const AcRxClass* cls, AcArray<AcDbObjectId>& ids) {
  if (cls == nullptr) return 0;
  int added = 0;
  if (const QzModelSnapshot* snap = QzModelSnapshot::Current(db)) {
    snap->IdsOfClass(cls, ids, added);
    return added;
  }
  ForEachEntity(db, [&](const AcDbObjectId& id, const AcDbEntity& e) {
    if (e.isKindOf(cls)) {
      ids.append(id);
      ++added;
    }
  });
  return added;
}

void SLPubFun::GetObjsOfComtype(AcDbDatabase* db, const std::vector<int>& types, AcArray<AcDbObjectId>& ids) {
  if (const QzModelSnapshot* snap = QzModelSnapshot::Current(db)) return snap->IdsOfComTypes(types, ids);
  ForEachEntity(db, [&](const AcDbObjectId& id, const AcDbEntity& e) {
    const CQzAcEntity* q = CQzAcEntity::cast(&e);
    if (!q) return;
    for (int t : types)
      if (q->GetComType() == t) {
        ids.append(id);
        return;
      }
  });
}

void SLPubFun::GetCurDWGEntsBy(const wchar_t* className, AcArray<AcDbObjectId>& ids) {
  const AcRxClass* cls = acrxFindAcRxClass(className);
  if (cls == nullptr) return;
  GetObjsOfKey(nullptr, cls, ids);
}

int SLPubFun::GetComIdFromObjId(const AcDbObjectId& id, int& comId) {
  TQzAcDbOpenAcTion<CQzAcEntity> ent(id);
  if (!ent || ent->GetComId() < 0) return 0;
  comId = ent->GetComId();
  return 1;
}

int SLPubFun::GetComTypeFromObjId(const AcDbObjectId& id, int& comType) {
  TQzAcDbOpenAcTion<CQzAcEntity> ent(id);
  if (!ent) return 0;
  comType = ent->GetComType();
  return 1;
}

int SLPubFun::GetComTypeOfObj(const AcDbObjectId& id) {
  int comId = -1;
  int own = 0;
  {
    TQzAcDbOpenAcTion<CQzAcEntity> ent(id);
    if (!ent) return 0;
    comId = ent->GetComId();
    own = ent->GetComType();
  }
  const int known = comId >= 0 ? CSLComponentManager::Instance()->GetComType(comId) : 0;
  return known != 0 ? known : own;
}

CGjOp* SLPubFun::GetGJOpSuitable(const AcDbObjectId& id) {
  TQzAcDbOpenAcTion<CQzAcEntity> ent(id);
  if (!ent) return nullptr;
  for (CGjOp* op : CRegistOpSingle::All())
    if (op->Accepts(*ent.Get())) return op;
  return nullptr;
}

int SLPubFun::GetExtent(const AcDbObjectId& id, AcDbExtents& extents) {
  CQzAcDbOpenAction open;
  if (open.OpenEntity(id) != Acad::eOk) return 0;
  AcDbExtents e;
  if (open.GetEntity()->getGeomExtents(e) != Acad::eOk || !e.isValid()) return 0;
  extents = e;
  return 1;
}

int SLPubFun::GetBound(const AcDbObjectId& id, AcDbPolyline& outline) {
  TQzAcDbOpenAcTion<CQzAcEntity> ent(id);
  if (!ent) return 0;
  return ent->GetBound(outline);
}

int SLPubFun::GetLevel(const AcDbObjectId& id) {
  TQzAcDbOpenAcTion<CQzAcEntity> ent(id);
  return ent ? ent->GetLevel() : 0;
}

int SLPubFun::GetObjIn(const AcArray<AcDbObjectId>& a, const AcArray<AcDbObjectId>& b, CIdMap& map,
                       double tolerance) {
  map.RemoveAll();
  const std::vector<AcDbObjectId> av(a.begin(), a.end());
  std::vector<AcDbObjectId> bOwn;
  if (&a != &b) bOwn.assign(b.begin(), b.end());
  const std::vector<AcDbObjectId>& bv = &a == &b ? av : bOwn;
  const std::vector<std::vector<int>> partners = qzplan::OverlapPairs(av, bv, tolerance);
  // Every key's list in one block: a list per key without an allocation
  // per key; each pointer still owns the block, and the lists are apart.
  const auto block = boost::make_shared<std::vector<AcArray<AcDbObjectId>>>(av.size());
  map.Reserve(static_cast<int>(av.size()));
  for (std::size_t i = 0; i < av.size(); ++i) {
    AcArray<AcDbObjectId>& list = (*block)[i];
    for (int j : partners[i]) list.append(bv[static_cast<std::size_t>(j)]);
    map.Add(av[i], IdArrayPtr(block, &list));
  }
  return 1;
}

int SLPubFun::GetObjIn(const AcArray<AcDbObjectId>& ids, CIdMap& map, double tolerance) {
  return GetObjIn(ids, ids, map, tolerance);
}

int SLPubFun::GetObjInByPoint(const AcGePoint3d& point, double tolerance, const AcArray<AcDbObjectId>& candidates,
                              AcArray<AcDbObjectId>& found) {
  for (const AcDbObjectId& id : candidates) {
    qzplan::PlanShape shape;
    if (qzplan::ShapeOf(id, shape) && qzplan::DistanceTo(shape, point) <= tolerance) found.append(id);
  }
  return found.length() > 0 ? 1 : 0;
}

bool SLPubFun::IsGJLocked(const AcDbObjectId& id) {
  TQzAcDbOpenAcTion<CQzAcEntity> ent(id);
  return ent && ent->IsGjLocked();
}

int SLPubFun::SetGJLocked(const AcArray<AcDbObjectId>& ids, int locked) {
  int changed = 0;
  for (const AcDbObjectId& id : ids) {
    TQzAcDbOpenAcTion<CQzAcEntity> ent(id, AcDb::kForWrite);
    if (!ent || ent->IsGjLocked() == (locked != 0)) continue;
    if (ent->SetGjLocked(locked != 0) == Acad::eOk) ++changed;
  }
  return changed;
}

int SLPubFun::SortByGjOp(const std::vector<CGjOp*>& ops, const AcArray<AcDbObjectId>& ids,
                         CMapA2BArray<CGjOp*, IdArrayPtr>& map, int) {
  map.RemoveAll();
  for (const AcDbObjectId& id : ids) {
    CQzAcDbOpenAction open;
    if (open.OpenEntity(id) != Acad::eOk) continue;
    const AcDbEntity* entity = open.GetEntity();
    for (CGjOp* op : ops) {
      if (!op || !op->IsMyEntity(entity)) continue;
      IdArrayPtr group;
      if (!map.Lookup(op, group)) {
        group.reset(new AcArray<AcDbObjectId>());
        map.Add(op, group);
      }
      group->append(id);
      break;
    }
  }
  return map.GetSize();
}

void KckjPubFun::RemoveKcSubEnt(AcArray<AcDbObjectId>& ids) {
  for (int i = ids.length() - 1; i >= 0; --i) {
    CQzAcDbOpenAction open;
    if (open.OpenEntity(ids[i]) != Acad::eOk) ids.removeAt(i);
  }
}
