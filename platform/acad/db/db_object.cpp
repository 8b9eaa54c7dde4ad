#include "platform/acad/db/db_object.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "platform/acad/db/database.h"
#include "platform/acad/db/dictionary.h"
#include "platform/acad/db/entity.h"
#include "platform/acad/db/layer_table.h"
#include "platform/acad/db/open_object.h"

ACRX_NO_CONS_DEFINE_MEMBERS(AcDbObject, AcRxObject)

Acad::ErrorStatus AcDbObject::setOwnerId(const AcDbObjectId& owner) {
  QZ_ASSERT_WRITE();
  owner_ = owner;
  return Acad::eOk;
}

bool AcDbObject::isReadEnabled() const {
  return stub_ == nullptr || readers_ > 0 || writer_ || notifiers_ > 0;
}

bool AcDbObject::isWriteEnabled() const { return stub_ == nullptr || writer_; }

Acad::ErrorStatus AcDbObject::qzOpen(AcDb::OpenMode mode) {
  switch (mode) {
    case AcDb::kForRead:
      if (writer_) return Acad::eWasOpenForWrite;
      if (readers_ >= kMaxReaders) return Acad::eAtMaxReaders;
      ++readers_;
      return Acad::eOk;
    case AcDb::kForWrite: {
      if (writer_) return Acad::eWasOpenForWrite;
      if (readers_ > 0) return Acad::eWasOpenForRead;
      if (notifiers_ > 0) return Acad::eWasOpenForNotify;
      if (const AcDbEntity* ent = AcDbEntity::cast(this); ent && ent->qzIsOnLockedLayer())
        return Acad::eOnLockedLayer;
      writer_ = true;
      return Acad::eOk;
    }
    case AcDb::kForNotify:
      ++notifiers_;
      return Acad::eOk;
  }
  return Acad::eInvalidInput;
}

Acad::ErrorStatus AcDbObject::close() {
  if (stub_ == nullptr) return Acad::eOk;
  if (writer_) writer_ = false;
  else if (readers_ > 0) --readers_;
  else if (notifiers_ > 0) --notifiers_;
  else return Acad::eNotOpenForRead;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::upgradeOpen() {
  if (stub_ == nullptr || writer_) return Acad::eOk;
  if (readers_ == 0) return Acad::eNotOpenForRead;
  if (readers_ > 1) return Acad::eWasOpenForRead;
  if (const AcDbEntity* ent = AcDbEntity::cast(this); ent && ent->qzIsOnLockedLayer())
    return Acad::eOnLockedLayer;
  readers_ = 0;
  writer_ = true;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::downgradeOpen() {
  if (stub_ == nullptr) return Acad::eOk;
  if (!writer_) return Acad::eNotOpenForWrite;
  writer_ = false;
  readers_ = 1;
  return Acad::eOk;
}

namespace {
void SetErasedTree(AcDbObject* obj, bool erased, int depth) {
  if (obj == nullptr || depth > 64) return;
  obj->qzSetErased(erased);
  for (const AcDbObjectId& id : obj->qzOwnedIds())
    if (AcDbStub* s = id.stub(); s && s->object && s->object != obj) SetErasedTree(s->object, erased, depth + 1);
}
}  // namespace

Acad::ErrorStatus AcDbObject::erase(bool erasing) {
  if (stub_ == nullptr) return Acad::eNotInDatabase;
  if (!writer_) return Acad::eNotOpenForWrite;
  if (erasing && erased_) return Acad::eWasErased;
  if (!erasing && !erased_) return Acad::eWasNotErased;
  SetErasedTree(this, erasing, 0);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::createExtensionDictionary() {
  if (stub_ == nullptr) return Acad::eNotInDatabase;
  if (!writer_) return Acad::eNotOpenForWrite;
  if (!extensionDictionary_.isNull() && !extensionDictionary_.isErased()) return Acad::eAlreadyInDb;
  auto dict = std::make_unique<AcDbDictionary>();
  AcDbObjectId id;
  const Acad::ErrorStatus es = database()->qzAddObject(dict.get(), objectId(), id);
  if (es != Acad::eOk) return es;
  dict.release();
  extensionDictionary_ = id;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::releaseExtensionDictionary() {
  if (stub_ == nullptr) return Acad::eNotInDatabase;
  if (!writer_) return Acad::eNotOpenForWrite;
  if (extensionDictionary_.isNull()) return Acad::eKeyNotFound;
  AcDbDictionary* dict = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(dict, extensionDictionary_, AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  if (dict->numEntries() > 0) {
    dict->close();
    return Acad::eContainerNotEmpty;
  }
  dict->erase();
  dict->close();
  extensionDictionary_.setNull();
  return Acad::eOk;
}

void AcDbObject::qzAddReactor(const AcDbObjectId& id) {
  if (!id.isNull() && std::find(reactors_.begin(), reactors_.end(), id) == reactors_.end()) reactors_.push_back(id);
}

void AcDbObject::qzRemoveReactor(const AcDbObjectId& id) {
  reactors_.erase(std::remove(reactors_.begin(), reactors_.end(), id), reactors_.end());
}

Acad::ErrorStatus AcDbObject::addPersistentReactor(const AcDbObjectId& reactor) {
  QZ_ASSERT_WRITE();
  if (reactor.isNull()) return Acad::eNullObjectId;
  qzAddReactor(reactor);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::removePersistentReactor(const AcDbObjectId& reactor) {
  QZ_ASSERT_WRITE();
  if (!hasPersistentReactor(reactor)) return Acad::eKeyNotFound;
  qzRemoveReactor(reactor);
  return Acad::eOk;
}

bool AcDbObject::hasPersistentReactor(const AcDbObjectId& reactor) const {
  return std::find(reactors_.begin(), reactors_.end(), reactor) != reactors_.end();
}

const AcDbVoidPtrArray* AcDbObject::reactors() const {
  reactorView_.removeAll();
  // A persistent reactor is its id's stub with the lowest bit set.
  for (const AcDbObjectId& id : reactors_)
    reactorView_.append(reinterpret_cast<void*>(reinterpret_cast<std::uintptr_t>(id.stub()) | 1u));
  return &reactorView_;
}

AcDbObjectIdArray AcDbObject::persistentReactorIds() const {
  AcDbObjectIdArray ids;
  for (const AcDbObjectId& id : reactors_) ids.append(id);
  return ids;
}

bool acdbIsPersistentReactor(void* reactor) { return (reinterpret_cast<std::uintptr_t>(reactor) & 1u) != 0; }

AcDbObjectId acdbPersistentReactorObjectId(void* reactor) {
  if (!acdbIsPersistentReactor(reactor)) return AcDbObjectId::kNull;
  return AcDbObjectId(reinterpret_cast<AcDbStub*>(reinterpret_cast<std::uintptr_t>(reactor) & ~std::uintptr_t(1)));
}

Acad::ErrorStatus AcDbObject::dwgOutFields(AcDbDwgFiler* filer) const {
  filer->writeHardOwnershipId(extensionDictionary_);
  filer->writeInt32(static_cast<Adesk::Int32>(reactors_.size()));
  for (const AcDbObjectId& id : reactors_) filer->writeSoftPointerId(id);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbObject::dwgInFields(AcDbDwgFiler* filer) {
  AcDbObjectId ext;
  Adesk::Int32 n = 0;
  if (filer->readHardOwnershipId(&ext) != Acad::eOk || filer->readCount(&n) != Acad::eOk) return filer->filerStatus();
  std::vector<AcDbObjectId> reactors;
  for (Adesk::Int32 i = 0; i < n; ++i) {
    AcDbObjectId id;
    if (filer->readSoftPointerId(&id) != Acad::eOk) return filer->filerStatus();
    if (!id.isNull()) reactors.push_back(id);  // a reactor that did not follow a clone is dropped
  }
  extensionDictionary_ = ext;
  reactors_ = std::move(reactors);
  return Acad::eOk;
}

AcRxObject* AcDbObject::clone() const {
  AcRxObject* made = isA()->create();
  AcDbObject* copy = AcDbObject::cast(made);
  if (copy == nullptr) {
    delete made;
    return nullptr;
  }
  AcDbDwgFiler out(AcDb::kCopyFiler, database());
  if (dwgOutFields(&out) != Acad::eOk) {
    delete copy;
    return nullptr;
  }
  const AcDbFilerItems items = out.takeItems();
  AcDbDwgFiler in(&items, AcDb::kCopyFiler, database());
  if (copy->dwgInFields(&in) != Acad::eOk) {
    delete copy;
    return nullptr;
  }
  copy->extensionDictionary_.setNull();
  copy->reactors_.clear();
  return copy;
}

Acad::ErrorStatus AcDbObject::copyFrom(const AcRxObject* other) {
  QZ_ASSERT_WRITE();
  const AcDbObject* src = AcDbObject::cast(other);
  if (src == nullptr || src->isA() != isA()) return Acad::eNotThatKindOfClass;
  AcDbDwgFiler out(AcDb::kCopyFiler, src->database());
  if (src->dwgOutFields(&out) != Acad::eOk) return out.filerStatus();
  const AcDbFilerItems items = out.takeItems();
  const AcDbObjectId keepExt = extensionDictionary_;
  const std::vector<AcDbObjectId> keepReactors = reactors_;
  AcDbDwgFiler in(&items, AcDb::kCopyFiler, database());
  const Acad::ErrorStatus es = dwgInFields(&in);
  extensionDictionary_ = keepExt;
  reactors_ = keepReactors;
  return es;
}

std::vector<AcDbObjectId> AcDbObject::qzOwnedIds() const {
  std::vector<AcDbObjectId> ids;
  AcDbDwgFiler out(AcDb::kIdFiler, database());
  if (dwgOutFields(&out) != Acad::eOk) return ids;
  int depth = 0;
  for (const AcDbFilerItem& it : out.items()) {
    if (it.kind == AcDbFilerItem::Kind::BeginObject) ++depth;
    else if (it.kind == AcDbFilerItem::Kind::EndObject) --depth;
    else if (depth == 0 && it.isOwnership() && !it.id.isNull()) ids.push_back(it.id);
  }
  return ids;
}
