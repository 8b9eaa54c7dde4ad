// Cloning entities within a database or into another one (wblock), through
// the same filer the objects save with: each object writes its fields, a new
// object of its class reads them back, and every reference goes through the
// id mapping.
#include <deque>
#include <unordered_set>
#include <memory>

#include "platform/acad/db/block_table.h"
#include "platform/acad/db/database.h"
#include "platform/acad/db/entity.h"
#include "platform/acad/db/id_mapping.h"
#include "platform/acad/db/layer_table.h"
#include "platform/acad/db/viewport_table.h"

namespace {

enum class Placement { kPrimary, kOwned, kIntoOwnerRecord, kIntoTable, kOwnerless };

struct Pending {
  AcDbObjectId source;
  AcDbObject* clone = nullptr;
  AcDbFilerItems items;
  Placement placement = Placement::kOwned;
  AcDbObjectId table;  // for kIntoTable
};

class Cloner {
 public:
  Cloner(AcDbDatabase& src, AcDbDatabase& dest, const AcDbObjectId& owner, AcDbIdMapping& map, bool wblock,
         AcDb::DuplicateRecordCloning drc)
      : src_(src), dest_(dest), owner_(owner), map_(map), wblock_(wblock), drc_(drc) {}

  Acad::ErrorStatus run(const AcDbObjectIdArray& ids) {
    for (const AcDbObjectId& id : ids) enqueue(id, Placement::kPrimary, AcDbObjectId::kNull);
    while (!queue_.empty()) {
      const auto [id, placement, table] = queue_.front();
      queue_.pop_front();
      const Acad::ErrorStatus es = plan(id, placement, table);
      if (es != Acad::eOk) return rollback(es);
    }
    for (Pending& p : pending_) {
      const Acad::ErrorStatus es = translate(p);
      if (es != Acad::eOk) return rollback(es);
    }
    for (Pending& p : pending_) place(p);
    return Acad::eOk;
  }

 private:
  struct Job {
    AcDbObjectId id;
    Placement placement;
    AcDbObjectId table;
  };

  void enqueue(const AcDbObjectId& id, Placement placement, const AcDbObjectId& table) {
    queue_.push_back({id, placement, table});
  }

  Acad::ErrorStatus plan(const AcDbObjectId& id, Placement placement, const AcDbObjectId& table) {
    AcDbIdPair known(id, AcDbObjectId::kNull, false);
    if (map_.compute(known)) return Acad::eOk;
    const AcDbObject* source = id.stub() ? id.stub()->object : nullptr;
    if (source == nullptr) return Acad::eOk;  // a reference to a gone object stays unresolved
    AcDbDwgFiler out(wblock_ ? AcDb::kWblockCloneFiler : AcDb::kDeepCloneFiler, &src_);
    if (source->dwgOutFields(&out) != Acad::eOk) return Acad::eFilerError;
    AcRxObject* made = source->isA()->create();
    AcDbObject* clone = AcDbObject::cast(made);
    if (clone == nullptr) {
      delete made;
      return Acad::eNotApplicable;
    }
    AcDbObjectId newId;
    dest_.qzAddObject(clone, AcDbObjectId::kNull, newId);
    created_.push_back(newId);
    map_.assign(AcDbIdPair(id, newId, true, placement == Placement::kPrimary));
    Pending p{id, clone, out.takeItems(), placement, table};
    for (const AcDbFilerItem& it : p.items) {
      if (!it.isReference() || it.id.isNull() || it.id.database() != &src_) continue;
      if (it.isOwnership()) {
        enqueue(it.id, Placement::kOwned, AcDbObjectId::kNull);
      } else if (it.kind == AcDbFilerItem::Kind::HardPointer) {
        followHardPointer(it.id);
      }
    }
    pending_.push_back(std::move(p));
    return Acad::eOk;
  }

  // A hard reference takes its object along. A symbol-table record is
  // matched by name in the target, or copied into the target's table.
  void followHardPointer(const AcDbObjectId& id) {
    const AcDbObject* target = id.stub() ? id.stub()->object : nullptr;
    if (target == nullptr || target->isErased()) return;
    const AcDbSymbolTableRecord* rec = AcDbSymbolTableRecord::cast(target);
    if (rec == nullptr) {
      const bool entity = AcDbEntity::cast(target) != nullptr;
      enqueue(id, entity ? Placement::kIntoOwnerRecord : Placement::kOwnerless, AcDbObjectId::kNull);
      return;
    }
    if (!wblock_) return;  // within one database the record is shared
    const AcDbObjectId table = destTableFor(rec);
    if (table.isNull()) return;
    const AcDbSymbolTable* destTable = AcDbSymbolTable::cast(table.stub()->object);
    const AcDbObjectId existing = destTable->qzFind(rec->name());
    if (!existing.isNull()) {
      AcDbIdPair known(id, AcDbObjectId::kNull, false);
      if (!map_.compute(known)) map_.assign(AcDbIdPair(id, existing, false));
      return;
    }
    enqueue(id, Placement::kIntoTable, table);
  }

  AcDbObjectId destTableFor(const AcDbSymbolTableRecord* rec) const {
    if (AcDbBlockTableRecord::cast(rec)) return dest_.blockTableId();
    if (AcDbLayerTableRecord::cast(rec)) return dest_.layerTableId();
    if (AcDbViewportTableRecord::cast(rec)) return dest_.viewportTableId();
    return AcDbObjectId::kNull;
  }

  Acad::ErrorStatus translate(Pending& p) {
    const bool wblock = wblock_;
    const AcDbIdMapping& map = map_;
    AcDbDwgFiler::IdResolver resolve = [wblock, &map](const AcDbFilerItem& it) {
      if (it.id.isNull()) return AcDbObjectId::kNull;
      AcDbIdPair pair(it.id, AcDbObjectId::kNull, false);
      if (map.compute(pair)) return pair.value();
      // Across databases a reference to what did not follow is dropped.
      return wblock ? AcDbObjectId::kNull : it.id;
    };
    AcDbDwgFiler in(&p.items, wblock_ ? AcDb::kWblockCloneFiler : AcDb::kDeepCloneFiler, &dest_, resolve);
    const Acad::ErrorStatus es = p.clone->dwgInFields(&in);
    if (es != Acad::eOk || in.remaining() != 0) return Acad::eFilerError;
    if (AcDbEntity* ent = AcDbEntity::cast(p.clone); ent && wblock_) ensureLayer(ent);
    return Acad::eOk;
  }

  void ensureLayer(AcDbEntity* ent) {
    const std::wstring name = ent->layer();
    const AcDbObjectId srcLayer = src_.qzLayerId(name);
    AcDbObjectId destLayer = dest_.qzLayerId(name);
    const AcDbObject* srcObj = srcLayer.stub() ? srcLayer.stub()->object : nullptr;
    const AcDbLayerTableRecord* srcRec = AcDbLayerTableRecord::cast(srcObj);
    if (!destLayer.isNull()) {
      if (drc_ == AcDb::kDrcReplace && srcRec && replaced_.insert(destLayer).second) {
        AcDbLayerTableRecord* destRec = AcDbLayerTableRecord::cast(destLayer.stub()->object);
        if (!destRec->isWriteEnabled()) {
          destRec->qzMarkWriteOpen();
          destRec->copyFrom(srcRec);
          destRec->close();
        } else {
          destRec->copyFrom(srcRec);
        }
      }
      return;
    }
    AcDbLayerTable* layers = AcDbLayerTable::cast(dest_.layerTableId().stub() ? dest_.layerTableId().stub()->object : nullptr);
    if (layers == nullptr) return;
    AcDbLayerTableRecord* rec = nullptr;
    if (srcRec) rec = AcDbLayerTableRecord::cast(srcRec->clone());
    if (rec == nullptr) {
      rec = new AcDbLayerTableRecord();
      rec->qzSetName(name);
    }
    const bool wasOpen = layers->isWriteEnabled();
    if (!wasOpen) layers->qzMarkWriteOpen();
    AcDbObjectId id;
    if (layers->add(id, rec) == Acad::eOk) rec->close();
    else delete rec;
    if (!wasOpen) layers->close();
  }

  void place(Pending& p) {
    const AcDbObjectId newId = p.clone->objectId();
    switch (p.placement) {
      case Placement::kPrimary:
        appendTo(owner_, p.clone);
        return;
      case Placement::kIntoTable:
        p.clone->qzSetOwner(p.table);
        AcDbSymbolTable::cast(p.table.stub()->object)->qzAppendRecordId(newId);
        return;
      case Placement::kOwned:
      case Placement::kIntoOwnerRecord:
      case Placement::kOwnerless: {
        const AcDbObject* source = p.source.stub()->object;
        AcDbIdPair owner(source->ownerId(), AcDbObjectId::kNull, false);
        if (map_.compute(owner) && owner.isCloned()) {
          p.clone->qzSetOwner(owner.value());
        } else if (AcDbEntity::cast(p.clone)) {
          appendTo(owner_, p.clone);
        } else {
          p.clone->qzSetOwner(wblock_ ? AcDbObjectId::kNull : source->ownerId());
        }
        return;
      }
    }
  }

  void appendTo(const AcDbObjectId& recordId, AcDbObject* clone) {
    AcDbBlockTableRecord* rec = AcDbBlockTableRecord::cast(recordId.stub()->object);
    clone->qzSetOwner(recordId);
    rec->qzAppendId(clone->objectId());
  }

  Acad::ErrorStatus rollback(Acad::ErrorStatus es) {
    // What was made stays in the target only as erased objects.
    for (const AcDbObjectId& id : created_)
      if (id.stub()->object) id.stub()->object->qzSetErased(true);
    return es;
  }

  AcDbDatabase& src_;
  AcDbDatabase& dest_;
  AcDbObjectId owner_;
  AcDbIdMapping& map_;
  bool wblock_;
  AcDb::DuplicateRecordCloning drc_;
  std::deque<Job> queue_;
  std::vector<Pending> pending_;
  std::vector<AcDbObjectId> created_;
  std::unordered_set<AcDbObjectId> replaced_;
};

Acad::ErrorStatus CheckInputs(AcDbDatabase& src, const AcDbObjectIdArray& ids, const AcDbObjectId& owner) {
  if (owner.isNull()) return Acad::eNullObjectId;
  const AcDbObject* ownerObj = owner.stub()->object;
  if (ownerObj == nullptr || ownerObj->isErased()) return Acad::eWasErased;
  if (!AcDbBlockTableRecord::cast(ownerObj)) return Acad::eNotThatKindOfClass;
  for (const AcDbObjectId& id : ids) {
    if (id.isNull()) return Acad::eNullObjectId;
    if (id.database() != &src) return Acad::eWrongDatabase;
    const AcDbObject* obj = id.stub()->object;
    if (obj == nullptr || obj->isErased()) return Acad::eWasErased;
    if (!AcDbEntity::cast(obj)) return Acad::eIllegalEntityType;
  }
  return Acad::eOk;
}

}  // namespace

Acad::ErrorStatus AcDbDatabase::wblockCloneObjects(const AcDbObjectIdArray& ids, const AcDbObjectId& owner,
                                                   AcDbIdMapping& idMap, AcDb::DuplicateRecordCloning drc, bool) {
  Acad::ErrorStatus es = CheckInputs(*this, ids, owner);
  if (es != Acad::eOk) return es;
  AcDbDatabase* dest = owner.database();
  if (dest == this) return Acad::eInvalidInput;  // within one database, deepCloneObjects
  if (drc != AcDb::kDrcIgnore && drc != AcDb::kDrcReplace && drc != AcDb::kDrcNotApplicable)
    return Acad::eNotImplementedYet;
  idMap.qzReset(this, dest, AcDb::kDcWblock, drc);
  Cloner cloner(*this, *dest, owner, idMap, true, drc);
  return cloner.run(ids);
}

Acad::ErrorStatus AcDbDatabase::deepCloneObjects(const AcDbObjectIdArray& ids, const AcDbObjectId& owner,
                                                 AcDbIdMapping& idMap, bool) {
  Acad::ErrorStatus es = CheckInputs(*this, ids, owner);
  if (es != Acad::eOk) return es;
  if (owner.database() != this) return Acad::eWrongDatabase;
  idMap.qzReset(this, this, AcDb::kDcCopy, AcDb::kDrcIgnore);
  Cloner cloner(*this, *this, owner, idMap, false, AcDb::kDrcIgnore);
  return cloner.run(ids);
}
