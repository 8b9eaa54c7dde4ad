/*
 * Keeps the ordered list of entity ids that makes up a block, and walks it. Appending registers an
 * entity with the database and then records its id; filing writes and restores the list with the
 * origin. The iterator holds the record's id and a position, and reads the record's own list
 * instead of a copy, so entities appended during a walk are reached too. Lookup by name in the
 * block table ends in opening the record found.
 */
#include "platform/acad/db/block_table.h"

#include "platform/acad/db/database.h"
#include "platform/acad/db/entity.h"
#include "platform/acad/db/layer_table.h"
#include "platform/acad/db/open_object.h"

ACRX_DEFINE_MEMBERS(AcDbBlockTableRecord, AcDbSymbolTableRecord)
ACRX_DEFINE_MEMBERS(AcDbBlockTable, AcDbSymbolTable)

Acad::ErrorStatus AcDbBlockTableRecord::appendAcDbEntity(AcDbEntity* entity) {
  AcDbObjectId id;
  return appendAcDbEntity(id, entity);
}

Acad::ErrorStatus AcDbBlockTableRecord::appendAcDbEntity(AcDbObjectId& id, AcDbEntity* entity) {
  // Cleared before the checks, so a refused append does not leave an old id with the caller.
  id.setNull();
  if (entity == nullptr) return Acad::eNullEntityPointer;
  if (!isDatabaseResident()) return Acad::eNotInDatabase;
  if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
  if (entity->isDatabaseResident()) return Acad::eAlreadyInDb;
  AcDbDatabase* db = database();
  // An entity without a layer is given the name the database supplies. One that names a layer must
  // find it in this database, or it is refused before anything is registered.
  if (!entity->qzHasLayer()) {
    entity->qzSetLayerName(db->qzClayerName());
  } else if (db->qzLayerId(entity->layer()).isNull()) {
    return Acad::eKeyNotFound;
  }
  const Acad::ErrorStatus es = db->qzAddObject(entity, objectId(), id);
  if (es != Acad::eOk) return es;
  // The entity stays open for write after a successful append, and the caller has to close it.
  entity->qzMarkWriteOpen();
  // Recorded only after the database has accepted the entity, so a failed append leaves the list
  // unchanged.
  entities_.push_back(id);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecord::newIterator(AcDbBlockTableRecordIterator*& iterator, bool atBeginning,
                                                    bool skipDeleted) const {
  iterator = nullptr;
  if (!isDatabaseResident()) return Acad::eNotInDatabase;
  // The caller owns the iterator and must delete it.
  iterator = new AcDbBlockTableRecordIterator(objectId(), atBeginning, skipDeleted);
  return Acad::eOk;
}

bool AcDbBlockTableRecord::isLayout() const { return qzSameKey(name(), ACDB_MODEL_SPACE); }

Acad::ErrorStatus AcDbBlockTableRecord::setOrigin(const AcGePoint3d& origin) {
  QZ_ASSERT_WRITE();
  origin_ = origin;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
  if (AcDbSymbolTableRecord::dwgOutFields(filer) != Acad::eOk) return filer->filerStatus();
  filer->writePoint3d(origin_);
  // The count is written ahead of the ids, so the ids to write are gathered first. With three
  // entities, one of them erased, a file filer gets 2 and two ids; another filer gets 3 and all
  // three.
  std::vector<AcDbObjectId> live;
  for (const AcDbObjectId& id : entities_)
    if (filer->filerType() != AcDb::kFileFiler || !id.isErased()) live.push_back(id);
  filer->writeInt32(static_cast<Adesk::Int32>(live.size()));
  for (const AcDbObjectId& id : live) filer->writeHardOwnershipId(id);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbBlockTableRecord::dwgInFields(AcDbDwgFiler* filer) {
  if (AcDbSymbolTableRecord::dwgInFields(filer) != Acad::eOk) return filer->filerStatus();
  AcGePoint3d origin;
  Adesk::Int32 n = 0;
  if (filer->readPoint3d(&origin) != Acad::eOk || filer->readCount(&n) != Acad::eOk) return filer->filerStatus();
  std::vector<AcDbObjectId> ids;
  for (Adesk::Int32 i = 0; i < n; ++i) {
    AcDbObjectId id;
    if (filer->readHardOwnershipId(&id) != Acad::eOk) return filer->filerStatus();
    // Null ids are dropped, so the list may end up shorter than the count read.
    if (!id.isNull()) ids.push_back(id);
  }
  // Origin and list are replaced together once everything has been read; a failure before this
  // point leaves both as they were.
  origin_ = origin;
  entities_ = std::move(ids);
  return Acad::eOk;
}

AcDbBlockTableRecordIterator::AcDbBlockTableRecordIterator(const AcDbObjectId& recordId, bool atBeginning,
                                                           bool skipDeleted)
    : record_(recordId) {
  start(atBeginning, skipDeleted);
}

const std::vector<AcDbObjectId>* AcDbBlockTableRecordIterator::list() const {
  const AcDbObject* obj = record_.stub() ? record_.stub()->object : nullptr;
  // The cast is repeated only when the id leads to a different object. The cached pointer is to
  // the vector itself, so it stays good when appending makes the vector reallocate its elements.
  if (obj != listOwner_) {
    const AcDbBlockTableRecord* r = AcDbBlockTableRecord::cast(obj);
    list_ = r ? &r->qzEntities() : nullptr;
    listOwner_ = obj;
  }
  return obj ? list_ : nullptr;
}

void AcDbBlockTableRecordIterator::skip(bool forward, bool skipDeleted) {
  const auto* l = list();
  if (!l || !skipDeleted) return;
  // Moves on in the walking direction until a live entity or an end is reached. For ids A, B
  // (erased), C, a forward step from A lands on B and is carried on to C; a backward step from C
  // is carried on to A.
  while (index_ >= 0 && index_ < static_cast<long>(l->size()) && (*l)[static_cast<std::size_t>(index_)].isErased())
    index_ += forward ? 1 : -1;
}

void AcDbBlockTableRecordIterator::start(bool atBeginning, bool skipDeleted) {
  const auto* l = list();
  // An empty list gives 0 or -1, and done() is true for both.
  index_ = atBeginning ? 0 : (l ? static_cast<long>(l->size()) - 1 : -1);
  skip(atBeginning, skipDeleted);
}

bool AcDbBlockTableRecordIterator::done() const {
  const auto* l = list();
  return !l || index_ < 0 || index_ >= static_cast<long>(l->size());
}

void AcDbBlockTableRecordIterator::step(bool forward, bool skipDeleted) {
  // A finished iterator does not move again, not even in the other direction; start or seek has to
  // place it anew.
  if (done()) return;
  index_ += forward ? 1 : -1;
  skip(forward, skipDeleted);
}

Acad::ErrorStatus AcDbBlockTableRecordIterator::getEntityId(AcDbObjectId& id) const {
  if (done()) return Acad::eInvalidIndex;
  id = (*list())[static_cast<std::size_t>(index_)];
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecordIterator::getEntity(AcDbEntity*& entity, AcDb::OpenMode mode,
                                                          bool openErased) const {
  entity = nullptr;
  AcDbObjectId id;
  const Acad::ErrorStatus es = getEntityId(id);
  if (es != Acad::eOk) return es;
  return acdbOpenObject(entity, id, mode, openErased);
}

Acad::ErrorStatus AcDbBlockTableRecordIterator::seek(const AcDbObjectId& id) {
  const auto* l = list();
  if (!l) return Acad::eKeyNotFound;
  // Erased entities are found as well. When the id is not in the list, the position stays where it
  // was.
  for (std::size_t i = 0; i < l->size(); ++i)
    if ((*l)[i] == id) {
      index_ = static_cast<long>(i);
      return Acad::eOk;
    }
  return Acad::eKeyNotFound;
}

Acad::ErrorStatus AcDbBlockTable::getAt(const ACHAR* name, AcDbBlockTableRecord*& record, AcDb::OpenMode mode,
                                        bool openErased) const {
  record = nullptr;
  AcDbObjectId id;
  // openErased goes to both the lookup and the opening, so an erased record that is found by name
  // can also be opened.
  const Acad::ErrorStatus es = AcDbSymbolTable::getAt(name, id, openErased);
  if (es != Acad::eOk) return es;
  return acdbOpenObject(record, id, mode, openErased);
}
