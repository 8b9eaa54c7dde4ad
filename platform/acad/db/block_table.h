// The block table and its records. Model space ("*Model_Space") is the
// record that holds a drawing's entities; other records are block
// definitions that block references insert.
#pragma once
#include "platform/acad/db/symbol_table.h"
#include "platform/acad/ge/point3d.h"

class AcDbEntity;
class AcDbBlockTableRecordIterator;

#define ACDB_MODEL_SPACE L"*Model_Space"

class AcDbBlockTableRecord : public AcDbSymbolTableRecord {
  ACRX_DECLARE_MEMBERS(AcDbBlockTableRecord);

 public:
  // Adds a new entity at the end (the record must be open for write). The
  // entity then belongs to the database, stays open for write, and takes
  // the current layer when it has none; a layer it names must exist.
  Acad::ErrorStatus appendAcDbEntity(AcDbObjectId& id, AcDbEntity* entity);
  Acad::ErrorStatus appendAcDbEntity(AcDbEntity* entity);
  // Entities in the order they were appended.
  Acad::ErrorStatus newIterator(AcDbBlockTableRecordIterator*& iterator, bool atBeginning = true,
                                bool skipDeleted = true) const;
  bool isLayout() const;
  AcGePoint3d origin() const { return origin_; }
  Acad::ErrorStatus setOrigin(const AcGePoint3d& origin);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

  // Internal to the database layer.
  const std::vector<AcDbObjectId>& qzEntities() const { return entities_; }
  void qzAppendId(const AcDbObjectId& id) { entities_.push_back(id); }

 private:
  std::vector<AcDbObjectId> entities_;
  AcGePoint3d origin_;
};

class AcDbBlockTableRecordIterator {
 public:
  AcDbBlockTableRecordIterator(const AcDbObjectId& recordId, bool atBeginning, bool skipDeleted);
  void start(bool atBeginning = true, bool skipDeleted = true);
  bool done() const;
  void step(bool forward = true, bool skipDeleted = true);
  Acad::ErrorStatus getEntityId(AcDbObjectId& id) const;
  Acad::ErrorStatus getEntity(AcDbEntity*& entity, AcDb::OpenMode mode, bool openErased = false) const;
  // Moves to the entity id; eKeyNotFound when the record does not hold it.
  Acad::ErrorStatus seek(const AcDbObjectId& id);
  AcDbObjectId blockTableRecordId() const { return record_; }

 private:
  const std::vector<AcDbObjectId>* list() const;
  void skip(bool forward, bool skipDeleted);

  AcDbObjectId record_;
  long index_ = 0;
  // The record's entity list as last found, kept while the record's
  // object is the same one (walks ask for it several times an entity).
  mutable const AcDbObject* listOwner_ = nullptr;
  mutable const std::vector<AcDbObjectId>* list_ = nullptr;
};


class AcDbBlockTable : public AcDbSymbolTable {
  ACRX_DECLARE_MEMBERS(AcDbBlockTable);

 public:
  using AcDbSymbolTable::getAt;
  Acad::ErrorStatus getAt(const ACHAR* name, AcDbBlockTableRecord*& record, AcDb::OpenMode mode,
                          bool openErased = false) const;
  AcRxClass* qzRecordClass() const override { return AcDbBlockTableRecord::desc(); }
};
