/*
 * Relates, copies and reshapes entities in the drawing. GetObjsRelative gathers the hosts of a
 * selection and the entities hosted by it. CloneWallOrTj chains DeepCloneObject with SetWallOrTj,
 * which fits a wall to the centre line of a four-cornered outline. Each entity opened here is
 * closed again before its method returns, since one left open would block later opens.
 */
#include "suite/qzlogic/CCmdLogic.h"

#include "platform/acad/db/block_table.h"
#include "platform/acad/db/database.h"
#include "platform/acad/db/id_mapping.h"
#include "platform/acad/db/open_object.h"
#include "suite/qzarxcore/CGUtilDb.h"
#include "suite/qzentities/CQzAcEntity.h"
#include "suite/qzentities/CQzAcWall.h"

CCmdLogic* CCmdLogic::Instance() {
  static CCmdLogic logic;
  return &logic;
}

namespace {

AcDbObjectId HostOf(const AcDbObjectId& id) {
  AcDbObjectId host;
  CQzAcEntity* entity = nullptr;
  if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return host;
  // A null id thus stands both for an entity without a host and for one that does not open.
  if (!entity->GetHostObjId(host)) host = AcDbObjectId();
  entity->close();
  return host;
}

}  // namespace

int CCmdLogic::GetObjsRelative(const AcDbObjectIdArray& ids, AcDbObjectIdArray& related) {
  if (ids.isEmpty()) return 1;
  auto add = [&](const AcDbObjectId& id) {
    // Selected entities and those already listed are skipped. The list is not cleared at the
    // start, so entries the caller passes in are kept.
    if (!id.isNull() && !id.isErased() && !ids.contains(id) && !related.contains(id)) related.append(id);
  };
  for (const AcDbObjectId& id : ids) add(HostOf(id));
  // Entities that sit on a selected one: one walk over that drawing.
  AcDbBlockTableRecordIterator* it = CGUtilDb::GetModelSpaceRecordIterator(ids[0].database());
  if (!it) return 1;
  for (it->start(); !it->done(); it->step()) {
    AcDbObjectId id;
    if (it->getEntityId(id) != Acad::eOk) continue;
    // Hosting is followed one step only: the host is looked up in ids, not in related, so entities
    // sitting on a newly added one are not pulled in.
    const AcDbObjectId host = HostOf(id);
    if (!host.isNull() && ids.contains(host)) add(id);
  }
  delete it;
  return 1;
}

int CCmdLogic::DeepCloneObject(const AcDbObjectIdArray& ids, AcDbObjectIdArray& clones, int flag) {
  clones.removeAll();
  if (ids.isEmpty()) return 1;
  AcDbDatabase* db = ids[0].database();
  AcDbObjectId owner;
  if (!db || !CGUtilDb::GetRecordOwnerId(db, owner)) return 0;
  AcDbIdMapping map;
  if (db->deepCloneObjects(ids, owner, map) != Acad::eOk) return 0;
  for (const AcDbObjectId& id : ids) {
    AcDbIdPair pair(id, AcDbObjectId(), false);
    if (map.compute(pair) && pair.isCloned()) clones.append(pair.value());
  }
  // Fewer clones than ids gives 0, yet clones then still lists the copies that were made.
  return clones.length() == ids.length() ? 1 : 0;
}

int CCmdLogic::UpdateAfterClone(const AcDbObjectIdArray& ids, int flag) {
  int seen = 0;
  for (const AcDbObjectId& id : ids) {
    CQzAcEntity* entity = nullptr;
    // An entity that does not open for writing is skipped and not counted, so a result below the
    // number of ids shows that some were missed.
    if (acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) continue;
    if (flag) entity->UpdateFromDb(1);
    entity->close();
    ++seen;
  }
  return seen;
}

int CCmdLogic::RectifyArea(const AcDbObjectIdArray& ids) {
  for (const AcDbObjectId& id : ids)
    if (id.isNull() || id.isErased()) return 0;
  return 1;
}

namespace {

// The centre line of a band-shaped piece of a wall outline: the middle of
// its two long sides. False when the piece is not a four-sided band.
bool CentreOfPiece(const AcDbPolyline& piece, AcGePoint3d& start, AcGePoint3d& end, double& width) {
  if (piece.numVerts() != 4) return false;
  AcGePoint3d p[4];
  for (unsigned i = 0; i < 4; ++i) piece.getPointAt(i, p[i]);
  const double d01 = p[0].distanceTo(p[1]), d12 = p[1].distanceTo(p[2]);
  const int a = d01 >= d12 ? 0 : 1;  // first long side starts at p[a]
  const AcGePoint3d& s1 = p[a];
  const AcGePoint3d& e1 = p[a + 1];
  // Vertices run round the outline, so the second long side is taken backwards to point the same
  // way as the first. For (0,0), (4000,0), (4000,200), (0,200), a is 0 and this side runs from
  // p[3] to p[2], giving a centre line from (0,100) to (4000,100) and a width of 200.
  const AcGePoint3d& s2 = p[(a + 3) % 4];
  const AcGePoint3d& e2 = p[(a + 2) % 4];
  start = AcGePoint3d((s1.x + s2.x) / 2, (s1.y + s2.y) / 2, 0);
  end = AcGePoint3d((e1.x + e2.x) / 2, (e1.y + e2.y) / 2, 0);
  width = a == 0 ? d12 : d01;
  return start.distanceTo(end) > 1e-6;
}

}  // namespace

int CCmdLogic::SetWallOrTj(const AcDbObjectId& wallId, const AcDbPolyline& piece) {
  AcGePoint3d s, e;
  double width = 0;
  // The outline is measured before the wall is opened, so an unsuitable piece leaves the wall
  // untouched.
  if (!CentreOfPiece(piece, s, e, width)) return 0;
  CQzAcWall* wall = nullptr;
  if (acdbOpenObject(wall, wallId, AcDb::kForWrite) != Acad::eOk) return 0;
  const AcGeVector3d dir = wall->GetEndPt() - wall->GetStartPt();
  // Keep the wall's direction of travel.
  if ((e - s).dotProduct(dir) < 0) std::swap(s, e);
  const bool ok = wall->SetCentLine(s, e) == Acad::eOk;
  wall->close();
  return ok ? 1 : 0;
}

int CCmdLogic::CloneWallOrTj(const AcDbObjectId& wallId, const AcDbPolyline& piece, AcDbObjectId& newId) {
  AcDbObjectIdArray one, clones;
  one.append(wallId);
  if (!DeepCloneObject(one, clones, 1) || clones.isEmpty()) return 0;
  if (!SetWallOrTj(clones[0], piece)) return 0;
  // Assigned last, so newId keeps the caller's value whenever the result is 0.
  newId = clones[0];
  return 1;
}
