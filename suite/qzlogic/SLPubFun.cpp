#include "suite/qzlogic/SLPubFun.h"

#include <algorithm>

#include "platform/acad/db/open_object.h"
#include "platform/acad/db/polyline.h"
#include "suite/qzarxcore/CGUtilDb.h"
#include "suite/qzentities/CQzAcEntity.h"

namespace SLPubFun {

namespace {

template <class Fn>
bool WithEntity(const AcDbObjectId& id, AcDb::OpenMode mode, Fn fn) {
  AcDbObject* obj = nullptr;
  if (id.isNull() || acdbOpenObject(obj, id, mode) != Acad::eOk) return false;
  CQzAcEntity* ent = CQzAcEntity::cast(obj);
  const bool ok = ent && fn(*ent);
  obj->close();
  return ok;
}

template <class Fn>
void ForModelSpace(AcDbDatabase* db, Fn fn) {
  AcDbBlockTableRecordIterator* it = CGUtilDb::GetModelSpaceRecordIterator(db);
  if (!it) return;
  for (; !it->done(); it->step()) {
    AcDbObjectId id;
    if (it->getEntityId(id) == Acad::eOk) fn(id);
  }
  delete it;
}

// The outline's box, for the plan test.
bool Box(const AcDbObjectId& id, double box[4]) {
  return WithEntity(id, AcDb::kForRead, [&](CQzAcEntity& e) {
    AcDbPolyline outline;
    if (!e.GetBound(outline) || outline.numVerts() == 0) return false;
    box[0] = box[1] = 1e300;
    box[2] = box[3] = -1e300;
    for (unsigned int i = 0; i < outline.numVerts(); ++i) {
      AcGePoint2d p;
      outline.getPointAt(i, p);
      box[0] = std::min(box[0], p.x);
      box[1] = std::min(box[1], p.y);
      box[2] = std::max(box[2], p.x);
      box[3] = std::max(box[3], p.y);
    }
    return true;
  });
}

}  // namespace

bool GetComIdFromObjId(const AcDbObjectId& id, int& comId) {
  return WithEntity(id, AcDb::kForRead, [&](CQzAcEntity& e) {
    if (e.GetComId() < 0) return false;
    comId = e.GetComId();
    return true;
  });
}

bool GetComTypeFromObjId(const AcDbObjectId& id, int& type) {
  return WithEntity(id, AcDb::kForRead, [&](CQzAcEntity& e) {
    type = e.GetComType();
    return true;
  });
}

void GetGJWithAttachZS(const AcDbObjectIdArray& ids, AcDbObjectIdArray& all) {
  all.removeAll();
  for (int i = 0; i < ids.length(); ++i)
    if (!all.contains(ids[i])) all.append(ids[i]);
  if (ids.isEmpty()) return;
  ForModelSpace(ids[0].database(), [&](const AcDbObjectId& id) {
    if (all.contains(id)) return;
    AcDbObjectId host;
    if (WithEntity(id, AcDb::kForRead, [&](CQzAcEntity& e) { return e.GetHostObjId(host) == 1; }) &&
        ids.contains(host))
      all.append(id);
  });
}

void GetObjsOfComtype(AcDbDatabase* db, const std::vector<int>& types, AcDbObjectIdArray& ids) {
  ForModelSpace(db, [&](const AcDbObjectId& id) {
    int type = 0;
    if (WithEntity(id, AcDb::kForRead, [&](CQzAcEntity& e) {
          type = e.GetComType();
          return e.GetComId() >= 0;
        }) &&
        std::find(types.begin(), types.end(), type) != types.end())
      ids.append(id);
  });
}

void RemoveEntNotOnSameLevel(int level, AcDbObjectIdArray& ids) {
  AcDbObjectIdArray kept;
  for (int i = 0; i < ids.length(); ++i)
    if (WithEntity(ids[i], AcDb::kForRead, [&](CQzAcEntity& e) { return e.GetLevel() == level; }))
      kept.append(ids[i]);
  ids = kept;
}

void GetObjsOfComId(AcDbDatabase* db, const std::vector<int>& comIds, std::map<int, AcDbObjectIdArray>& entities) {
  ForModelSpace(db, [&](const AcDbObjectId& id) {
    int comId = -1;
    if (GetComIdFromObjId(id, comId) && std::find(comIds.begin(), comIds.end(), comId) != comIds.end())
      entities[comId].append(id);
  });
}

void GetObjIn(const AcDbObjectId& id, const AcDbObjectIdArray& others, AcDbObjectIdArray& found) {
  double a[4];
  if (!Box(id, a)) return;
  for (int i = 0; i < others.length(); ++i) {
    double b[4];
    if (others[i] == id || !Box(others[i], b)) continue;
    if (a[0] <= b[2] && b[0] <= a[2] && a[1] <= b[3] && b[1] <= a[3]) found.append(others[i]);
  }
}

bool SetComIdToObjId(const AcDbObjectId& id, int comId) {
  return WithEntity(id, AcDb::kForWrite, [&](CQzAcEntity& e) { return e.SetComId(comId) == Acad::eOk; });
}

int UpDateByComtype(int comType, const AcDbObjectIdArray& ids, int flag) {
  int count = 0;
  for (int i = 0; i < ids.length(); ++i)
    if (WithEntity(ids[i], AcDb::kForWrite,
                   [&](CQzAcEntity& e) { return e.GetComType() == comType && e.UpdateFromDb(flag) != 0; }))
      ++count;
  return count;
}

}  // namespace SLPubFun
