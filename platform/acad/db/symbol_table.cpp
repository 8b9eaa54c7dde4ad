#include "platform/acad/db/symbol_table.h"

#include "platform/acad/db/database.h"
#include "platform/acad/db/open_object.h"
#include "platform/text/cstring.h"
#include "platform/text/wide_case.h"

ACRX_NO_CONS_DEFINE_MEMBERS(AcDbSymbolTableRecord, AcDbObject)
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbSymbolTable, AcDbObject)

bool qzSameKey(const std::wstring& a, const std::wstring& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (qzplat::FoldCase(a[i]) != qzplat::FoldCase(b[i])) return false;
  return true;
}

bool qzIsValidSymbolName(const std::wstring& name) {
  if (name.empty() || name.size() > 255) return false;
  for (wchar_t c : name)
    if (c < 0x20 || std::wstring_view(L"<>/\\\":;?*|,=`").find(c) != std::wstring_view::npos) return false;
  return true;
}

Acad::ErrorStatus AcDbSymbolTableRecord::getName(const ACHAR*& name) const {
  name = name_.c_str();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableRecord::getName(CString& name) const {
  name = CString(name_);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableRecord::setName(const ACHAR* name) {
  QZ_ASSERT_WRITE();
  const std::wstring n = name ? name : L"";
  // Model space keeps its name starting with '*'; other records follow the rule.
  if (!qzIsValidSymbolName(n) && !(n.size() > 1 && n[0] == L'*' && qzIsValidSymbolName(n.substr(1))))
    return Acad::eInvalidSymbolTableName;
  if (AcDbStub* owner = ownerId().stub(); owner && owner->object) {
    if (const AcDbSymbolTable* table = AcDbSymbolTable::cast(owner->object)) {
      const AcDbObjectId other = table->qzFind(n);
      if (!other.isNull() && other != objectId()) return Acad::eDuplicateRecordName;
    }
  }
  name_ = n;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
  if (AcDbObject::dwgOutFields(filer) != Acad::eOk) return filer->filerStatus();
  filer->writeString(name_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTableRecord::dwgInFields(AcDbDwgFiler* filer) {
  if (AcDbObject::dwgInFields(filer) != Acad::eOk) return filer->filerStatus();
  std::wstring n;
  if (filer->readString(&n) != Acad::eOk) return filer->filerStatus();
  name_ = std::move(n);
  return Acad::eOk;
}

AcDbObjectId AcDbSymbolTable::qzFind(const std::wstring& name, bool getErased) const {
  for (const AcDbObjectId& id : records_) {
    const AcDbObject* obj = id.stub() ? id.stub()->object : nullptr;
    const AcDbSymbolTableRecord* rec = AcDbSymbolTableRecord::cast(obj);
    if (rec == nullptr || (!getErased && rec->isErased())) continue;
    if (qzSameKey(rec->name(), name)) return id;
  }
  return AcDbObjectId::kNull;
}

Acad::ErrorStatus AcDbSymbolTable::getAt(const ACHAR* name, AcDbObjectId& id, bool getErased) const {
  id = qzFind(name ? name : L"", getErased);
  return id.isNull() ? Acad::eKeyNotFound : Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTable::getAt(const ACHAR* name, AcDbSymbolTableRecord*& record, AcDb::OpenMode mode,
                                         bool openErased) const {
  record = nullptr;
  AcDbObjectId id;
  const Acad::ErrorStatus es = getAt(name, id, openErased);
  if (es != Acad::eOk) return es;
  return acdbOpenObject(record, id, mode, openErased);
}

bool AcDbSymbolTable::has(const ACHAR* name) const { return !qzFind(name ? name : L"").isNull(); }

bool AcDbSymbolTable::has(const AcDbObjectId& id) const {
  for (const AcDbObjectId& r : records_)
    if (r == id) return !id.isErased();
  return false;
}

Acad::ErrorStatus AcDbSymbolTable::add(AcDbSymbolTableRecord* record) {
  AcDbObjectId id;
  return add(id, record);
}

Acad::ErrorStatus AcDbSymbolTable::add(AcDbObjectId& id, AcDbSymbolTableRecord* record) {
  id.setNull();
  if (record == nullptr) return Acad::eNullObjectPointer;
  if (!isDatabaseResident()) return Acad::eNotInDatabase;
  if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
  if (record->isDatabaseResident()) return Acad::eAlreadyInDb;
  if (!record->isKindOf(qzRecordClass())) return Acad::eWrongObjectType;
  if (record->name().empty()) return Acad::eInvalidSymbolTableName;
  if (!qzFind(record->name()).isNull()) return Acad::eDuplicateRecordName;
  const Acad::ErrorStatus es = database()->qzAddObject(record, objectId(), id);
  if (es != Acad::eOk) return es;
  // The new record stays open for write for its maker, as on the host.
  record->qzMarkWriteOpen();
  records_.push_back(id);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTable::newIterator(AcDbSymbolTableIterator*& iterator, bool atBeginning,
                                               bool skipDeleted) const {
  if (!isDatabaseResident()) return Acad::eNotInDatabase;
  iterator = new AcDbSymbolTableIterator(objectId(), atBeginning, skipDeleted);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTable::dwgOutFields(AcDbDwgFiler* filer) const {
  if (AcDbObject::dwgOutFields(filer) != Acad::eOk) return filer->filerStatus();
  // Only live records are filed: erased ones are not saved.
  std::vector<AcDbObjectId> live;
  for (const AcDbObjectId& id : records_)
    if (filer->filerType() != AcDb::kFileFiler || !id.isErased()) live.push_back(id);
  filer->writeInt32(static_cast<Adesk::Int32>(live.size()));
  for (const AcDbObjectId& id : live) filer->writeHardOwnershipId(id);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTable::dwgInFields(AcDbDwgFiler* filer) {
  if (AcDbObject::dwgInFields(filer) != Acad::eOk) return filer->filerStatus();
  Adesk::Int32 n = 0;
  if (filer->readCount(&n) != Acad::eOk) return filer->filerStatus();
  std::vector<AcDbObjectId> ids;
  for (Adesk::Int32 i = 0; i < n; ++i) {
    AcDbObjectId id;
    if (filer->readHardOwnershipId(&id) != Acad::eOk) return filer->filerStatus();
    if (!id.isNull()) ids.push_back(id);
  }
  records_ = std::move(ids);
  return Acad::eOk;
}

AcDbSymbolTableIterator::AcDbSymbolTableIterator(const AcDbObjectId& tableId, bool atBeginning, bool skipDeleted)
    : table_(tableId) {
  start(atBeginning, skipDeleted);
}

const std::vector<AcDbObjectId>* AcDbSymbolTableIterator::list() const {
  const AcDbObject* obj = table_.stub() ? table_.stub()->object : nullptr;
  const AcDbSymbolTable* t = AcDbSymbolTable::cast(obj);
  return t ? &t->qzRecords() : nullptr;
}

void AcDbSymbolTableIterator::skip(bool forward, bool skipDeleted) {
  const auto* l = list();
  if (!l || !skipDeleted) return;
  while (index_ >= 0 && index_ < static_cast<long>(l->size()) && (*l)[static_cast<std::size_t>(index_)].isErased())
    index_ += forward ? 1 : -1;
}

void AcDbSymbolTableIterator::start(bool atBeginning, bool skipDeleted) {
  const auto* l = list();
  index_ = atBeginning ? 0 : (l ? static_cast<long>(l->size()) - 1 : -1);
  skip(atBeginning, skipDeleted);
}

bool AcDbSymbolTableIterator::done() const {
  const auto* l = list();
  return !l || index_ < 0 || index_ >= static_cast<long>(l->size());
}

void AcDbSymbolTableIterator::step(bool forward, bool skipDeleted) {
  if (done()) return;
  index_ += forward ? 1 : -1;
  skip(forward, skipDeleted);
}

Acad::ErrorStatus AcDbSymbolTableIterator::getRecordId(AcDbObjectId& id) const {
  if (done()) return Acad::eInvalidIndex;
  id = (*list())[static_cast<std::size_t>(index_)];
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableIterator::getRecord(AcDbSymbolTableRecord*& record, AcDb::OpenMode mode,
                                                     bool openErased) const {
  record = nullptr;
  AcDbObjectId id;
  const Acad::ErrorStatus es = getRecordId(id);
  if (es != Acad::eOk) return es;
  return acdbOpenObject(record, id, mode, openErased);
}
