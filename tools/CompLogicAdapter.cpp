/*
 * Walks model space and opens drawing objects by id, for read, to tell live component entities and
 * vertices from everything else. The one instance holds no state, so callers share it freely. Each
 * object is closed before its method returns, because an object left open for read would block a
 * later open for write.
 */
#include "tools/CompLogicAdapter.h"

#include <memory>

#include "platform/acad/db/open_object.h"
#include "suite/qzarxcore/CGUtilDb.h"
#include "suite/qzentities/CQzAcEntity.h"
#include "suite/qzentities/CQzDbVertex.h"

CompLogicAdapter* CompLogicAdapter::Instance() {
  static CompLogicAdapter logic;
  return &logic;
}

int CompLogicAdapter::CollectComEntIds(AcDbDatabase* db, AcDbObjectIdArray& ids) {
  std::unique_ptr<AcDbBlockTableRecordIterator> it(CGUtilDb::GetModelSpaceRecordIterator(db));
  if (!it) return 0;
  for (it->start(); !it->done(); it->step()) {
    AcDbObjectId id;
    // An id that cannot be read ends the walk with 0, but the ids appended so far stay in the
    // array.
    if (it->getEntityId(id) != Acad::eOk || id.isNull()) return 0;
    AcDbEntity* entity = nullptr;
    // An entity that will not open is only passed over; the walk goes on.
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
    const bool keep = !entity->isErased() &&
                      (entity->isKindOf(CQzAcEntity::desc()) || entity->isKindOf(CQzDbVertex::desc()));
    entity->close();
    if (keep) ids.append(id);
  }
  return 1;
}

int CompLogicAdapter::IsComEntity(const AcDbObjectId& id) {
  AcDbEntity* entity = nullptr;
  if (id.isNull() || acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return 0;
  const bool yes = !entity->isErased() && entity->isKindOf(CQzAcEntity::desc());
  entity->close();
  return yes ? 1 : 0;
}

int CompLogicAdapter::GetVertexCent(const AcDbObjectId& id, AcGePoint3d& centre) {
  CQzDbVertex* vertex = nullptr;
  if (id.isNull() || acdbOpenObject(vertex, id, AcDb::kForRead) != Acad::eOk) return 0;
  centre = vertex->GetCent();
  vertex->close();
  return 1;
}
