// Symbol tables: named records (blocks, layers, viewports) owned by a table.
// Names compare without regard to case and keep the case they were given.
#pragma once
#include <string>
#include <vector>

#include "platform/acad/db/db_object.h"

class CString;
class AcDbSymbolTableIterator;

class AcDbSymbolTableRecord : public AcDbObject {
  ACRX_DECLARE_MEMBERS(AcDbSymbolTableRecord);

 public:
  Acad::ErrorStatus getName(const ACHAR*& name) const;
  Acad::ErrorStatus getName(CString& name) const;
  const std::wstring& name() const { return name_; }
  // Refuses an empty name, one with a character the host forbids
  // (<>/\":;?*|,=`), and (for a record in a table) one already taken.
  Acad::ErrorStatus setName(const ACHAR* name);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

  void qzSetName(const std::wstring& name) { name_ = name; }

 private:
  std::wstring name_;
};

class AcDbSymbolTable : public AcDbObject {
  ACRX_DECLARE_MEMBERS(AcDbSymbolTable);

 public:
  Acad::ErrorStatus getAt(const ACHAR* name, AcDbObjectId& id, bool getErased = false) const;
  Acad::ErrorStatus getAt(const ACHAR* name, AcDbSymbolTableRecord*& record, AcDb::OpenMode mode,
                          bool openErased = false) const;
  bool has(const ACHAR* name) const;
  bool has(const AcDbObjectId& id) const;
  // Adds a new record (the table must be open for write); the record then
  // belongs to the database and is open for write.
  Acad::ErrorStatus add(AcDbSymbolTableRecord* record);
  Acad::ErrorStatus add(AcDbObjectId& id, AcDbSymbolTableRecord* record);
  Acad::ErrorStatus newIterator(AcDbSymbolTableIterator*& iterator, bool atBeginning = true,
                                bool skipDeleted = true) const;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

  // Internal to the database layer.
  const std::vector<AcDbObjectId>& qzRecords() const { return records_; }
  void qzAppendRecordId(const AcDbObjectId& id) { records_.push_back(id); }
  // The live record of that name (case ignored), or null.
  AcDbObjectId qzFind(const std::wstring& name, bool getErased = false) const;
  // The class of record the table holds.
  virtual AcRxClass* qzRecordClass() const { return AcDbSymbolTableRecord::desc(); }

 private:
  std::vector<AcDbObjectId> records_;
};

class AcDbSymbolTableIterator {
 public:
  AcDbSymbolTableIterator(const AcDbObjectId& tableId, bool atBeginning, bool skipDeleted);
  virtual ~AcDbSymbolTableIterator() = default;
  void start(bool atBeginning = true, bool skipDeleted = true);
  bool done() const;
  void step(bool forward = true, bool skipDeleted = true);
  Acad::ErrorStatus getRecordId(AcDbObjectId& id) const;
  Acad::ErrorStatus getRecord(AcDbSymbolTableRecord*& record, AcDb::OpenMode mode, bool openErased = false) const;

 protected:
  const std::vector<AcDbObjectId>* list() const;
  void skip(bool forward, bool skipDeleted);

  AcDbObjectId table_;
  long index_ = 0;
};

// True when name may name a symbol-table record.
bool qzIsValidSymbolName(const std::wstring& name);
// Case-blind comparison of names, as the host compares keys.
bool qzSameKey(const std::wstring& a, const std::wstring& b);
