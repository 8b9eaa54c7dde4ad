/*
 * Tests, erases, moves and highlights drawing entities by id, compares id lists, and measures
 * curves. Most operations open the object, act on it and close it again before returning, so no
 * object stays open between calls. The array forms repeat the work for each id, pass over those
 * that fail and return how many succeeded.
 */
#include "suite/qzarxcore/QzFunEnt.h"

#include <unordered_set>

#include "platform/acad/db/circle.h"
#include "platform/acad/db/line.h"
#include "platform/acad/db/open_object.h"
#include "platform/acad/db/polyline.h"
#include "suite/qzarxcore/CGUtilDb.h"
#include "suite/qzentities/CQzDbVertex.h"

namespace QzFun::ent {

bool IsObjectValid(const AcDbObjectId& id) { return !id.isNull() && !id.isErased(); }

bool IsKindOf(const AcDbObjectId& id, const AcRxClass* cls) {
  // Null and erased ids are rejected before the class is asked for, so the IsLine family is false
  // for an erased line.
  if (!IsObjectValid(id) || cls == nullptr) return false;
  const AcRxClass* c = id.objectClass();
  return c != nullptr && c->isDerivedFrom(cls);
}

bool IsLine(const AcDbObjectId& id) { return IsKindOf(id, AcDbLine::desc()); }
bool IsArc(const AcDbObjectId& id) { return IsKindOf(id, AcDbArc::desc()); }
bool IsCircle(const AcDbObjectId& id) { return IsKindOf(id, AcDbCircle::desc()); }
bool IsPolyline(const AcDbObjectId& id) { return IsKindOf(id, AcDbPolyline::desc()); }

bool Erase(const AcDbObjectId& id, bool erase) {
  AcDbObject* obj = nullptr;
  // Restoring needs erased objects to be openable, hence !erase. When erasing, an object already
  // erased fails to open and is not counted by the array form.
  if (acdbOpenAcDbObject(obj, id, AcDb::kForWrite, !erase) != Acad::eOk) return false;
  const Acad::ErrorStatus es = obj->erase(erase);
  obj->close();
  return es == Acad::eOk;
}

int Erase(const AcDbObjectIdArray& ids, bool erase) {
  int n = 0;
  for (const AcDbObjectId& id : ids)
    if (Erase(id, erase)) ++n;
  return n;
}

int Move(const AcDbObjectIdArray& ids, const AcGePoint3d& from, const AcGePoint3d& to) {
  // One shift serves all entities: from (1,2,0) to (4,6,0) moves each by (3,4,0).
  const AcGeMatrix3d m = AcGeMatrix3d::translation(to - from);
  int n = 0;
  for (const AcDbObjectId& id : ids) {
    AcDbEntity* ent = nullptr;
    if (acdbOpenAcDbEntity(ent, id, AcDb::kForWrite) != Acad::eOk) continue;
    if (ent->transformBy(m) == Acad::eOk) ++n;
    ent->close();
  }
  return n;
}

namespace {
bool SetHighlight(const AcDbObjectId& id, bool on) {
  AcDbEntity* ent = nullptr;
  if (acdbOpenAcDbEntity(ent, id, AcDb::kForRead) != Acad::eOk) return false;
  on ? ent->highlight() : ent->unhighlight();
  ent->close();
  return true;
}
}  // namespace

bool HighLight(const AcDbObjectId& id) { return SetHighlight(id, true); }
bool UnHighLight(const AcDbObjectId& id) { return SetHighlight(id, false); }

int HighLight(const AcDbObjectIdArray& ids) {
  int n = 0;
  for (const AcDbObjectId& id : ids) n += SetHighlight(id, true) ? 1 : 0;
  return n;
}

int UnHighLight(const AcDbObjectIdArray& ids) {
  int n = 0;
  for (const AcDbObjectId& id : ids) n += SetHighlight(id, false) ? 1 : 0;
  return n;
}

void RemoveObjIdArray(AcDbObjectIdArray& a, const AcDbObjectIdArray& b) {
  // A set makes each membership test quick. Every occurrence of a listed id goes and the rest keep
  // their order: {1,2,2,3} without {2} leaves {1,3}.
  const std::unordered_set<AcDbObjectId> drop(b.begin(), b.end());
  AcDbObjectIdArray kept;
  for (const AcDbObjectId& id : a)
    if (!drop.count(id)) kept.append(id);
  a = kept;
}

void GetObjIdSame(const AcDbObjectIdArray& a, const AcDbObjectIdArray& b, AcDbObjectIdArray& common) {
  // Built before common is emptied, so common may be the same array as b. It must not be a, which
  // is read after the emptying.
  const std::unordered_set<AcDbObjectId> inB(b.begin(), b.end());
  common.removeAll();
  for (const AcDbObjectId& id : a)
    if (inB.count(id)) common.append(id);
}

bool CreateQzDbVertex(const AcGePoint3d& point, AcDbObjectId& id, AcDbDatabase* db) {
  auto* vertex = new CQzDbVertex(point);
  if (!CGUtilDb::append(vertex, id, db)) {
    // A failed append leaves the vertex with its creator, so it is deleted here; after success the
    // database owns it.
    delete vertex;
    return false;
  }
  return true;
}

}  // namespace QzFun::ent

namespace QzFun::geo {

int GetLenth(const AcDbObjectId& curve, double& length) {
  AcDbCurve* c = nullptr;
  // The typed open also fails for an object that is not a curve, and length is then left
  // unchanged.
  if (acdbOpenObject(c, curve, AcDb::kForRead) != Acad::eOk) return 0;
  const Acad::ErrorStatus es = c->getLength(length);
  c->close();
  return es == Acad::eOk ? 1 : 0;
}

int GetArea(const AcDbObjectId& curve, double& area) {
  AcDbCurve* c = nullptr;
  if (acdbOpenObject(c, curve, AcDb::kForRead) != Acad::eOk) return 0;
  const Acad::ErrorStatus es = c->getArea(area);
  // Closed whatever getArea returned, so a curve without an area is not left open.
  c->close();
  return es == Acad::eOk ? 1 : 0;
}

}  // namespace QzFun::geo
