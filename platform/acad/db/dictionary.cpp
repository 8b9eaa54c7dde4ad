#include "platform/acad/db/dictionary.h"

#include "platform/acad/db/database.h"
#include "platform/acad/db/open_object.h"
#include "platform/acad/db/symbol_table.h"
#include "platform/text/cstring.h"

ACRX_DEFINE_MEMBERS(AcDbDictionary, AcDbObject)

long AcDbDictionary::find(const std::wstring& key) const {
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (qzSameKey(entries_[i].first, key)) return static_cast<long>(i);
  return -1;
}

Acad::ErrorStatus AcDbDictionary::getAt(const ACHAR* key, AcDbObjectId& id) const {
  id.setNull();
  const long i = find(key ? key : L"");
  // An erased entry counts as gone.
  if (i < 0 || entries_[static_cast<std::size_t>(i)].second.isErased()) return Acad::eKeyNotFound;
  id = entries_[static_cast<std::size_t>(i)].second;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::getAt(const ACHAR* key, AcDbObject*& object, AcDb::OpenMode mode) const {
  object = nullptr;
  AcDbObjectId id;
  const Acad::ErrorStatus es = getAt(key, id);
  if (es != Acad::eOk) return es;
  return acdbOpenAcDbObject(object, id, mode);
}

Acad::ErrorStatus AcDbDictionary::nameAt(const AcDbObjectId& id, CString& key) const {
  for (const auto& e : entries_)
    if (e.second == id && !id.isErased()) {
      key = CString(e.first);
      return Acad::eOk;
    }
  return Acad::eKeyNotFound;
}

bool AcDbDictionary::has(const ACHAR* key) const {
  AcDbObjectId id;
  return getAt(key, id) == Acad::eOk;
}

bool AcDbDictionary::has(const AcDbObjectId& id) const {
  for (const auto& e : entries_)
    if (e.second == id) return !id.isErased();
  return false;
}

Adesk::UInt32 AcDbDictionary::numEntries() const {
  Adesk::UInt32 n = 0;
  for (const auto& e : entries_)
    if (!e.second.isErased()) ++n;
  return n;
}

Acad::ErrorStatus AcDbDictionary::setAt(const ACHAR* key, AcDbObject* object, AcDbObjectId& id) {
  id.setNull();
  const std::wstring k = key ? key : L"";
  if (object == nullptr) return Acad::eNullObjectPointer;
  if (k.empty()) return Acad::eInvalidKey;
  if (!isDatabaseResident()) return Acad::eNotInDatabase;
  if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
  if (object->isDatabaseResident()) return Acad::eAlreadyInDb;
  const Acad::ErrorStatus es = database()->qzAddObject(object, objectId(), id);
  if (es != Acad::eOk) return es;
  object->qzMarkWriteOpen();
  const long i = find(k);
  if (i >= 0) {
    auto& entry = entries_[static_cast<std::size_t>(i)];
    if (AcDbStub* old = entry.second.stub(); old && old->object) old->object->qzSetErased(true);
    entry = {k, id};
  } else {
    entries_.emplace_back(k, id);
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::qzSetAtId(const std::wstring& key, const AcDbObjectId& id) {
  if (key.empty() || id.isNull()) return Acad::eInvalidInput;
  const long i = find(key);
  if (i >= 0) entries_[static_cast<std::size_t>(i)] = {key, id};
  else entries_.emplace_back(key, id);
  if (AcDbStub* s = id.stub(); s && s->object) s->object->qzSetOwner(objectId());
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::remove(const ACHAR* key) {
  AcDbObjectId id;
  return remove(key, id);
}

Acad::ErrorStatus AcDbDictionary::remove(const ACHAR* key, AcDbObjectId& id) {
  id.setNull();
  QZ_ASSERT_WRITE();
  const long i = find(key ? key : L"");
  if (i < 0 || entries_[static_cast<std::size_t>(i)].second.isErased()) return Acad::eKeyNotFound;
  id = entries_[static_cast<std::size_t>(i)].second;
  entries_.erase(entries_.begin() + i);
  if (AcDbStub* s = id.stub(); s && s->object) s->object->qzSetOwner(AcDbObjectId::kNull);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::remove(const AcDbObjectId& id) {
  QZ_ASSERT_WRITE();
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].second == id) {
      entries_.erase(entries_.begin() + static_cast<long>(i));
      if (AcDbStub* s = id.stub(); s && s->object) s->object->qzSetOwner(AcDbObjectId::kNull);
      return Acad::eOk;
    }
  return Acad::eKeyNotFound;
}

Acad::ErrorStatus AcDbDictionary::setName(const ACHAR* oldKey, const ACHAR* newKey) {
  QZ_ASSERT_WRITE();
  const std::wstring nk = newKey ? newKey : L"";
  if (nk.empty()) return Acad::eInvalidKey;
  const long i = find(oldKey ? oldKey : L"");
  if (i < 0) return Acad::eKeyNotFound;
  const long j = find(nk);
  if (j >= 0 && j != i) return Acad::eDuplicateKey;
  entries_[static_cast<std::size_t>(i)].first = nk;
  return Acad::eOk;
}

AcDbDictionaryIterator* AcDbDictionary::newIterator() const { return new AcDbDictionaryIterator(objectId()); }

Acad::ErrorStatus AcDbDictionary::dwgOutFields(AcDbDwgFiler* filer) const {
  if (AcDbObject::dwgOutFields(filer) != Acad::eOk) return filer->filerStatus();
  filer->writeBool(treatElementsAsHard_);
  std::vector<const std::pair<std::wstring, AcDbObjectId>*> live;
  for (const auto& e : entries_)
    if (filer->filerType() != AcDb::kFileFiler || !e.second.isErased()) live.push_back(&e);
  filer->writeInt32(static_cast<Adesk::Int32>(live.size()));
  for (const auto* e : live) {
    filer->writeString(e->first);
    filer->writeHardOwnershipId(e->second);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbDictionary::dwgInFields(AcDbDwgFiler* filer) {
  if (AcDbObject::dwgInFields(filer) != Acad::eOk) return filer->filerStatus();
  bool hard = false;
  Adesk::Int32 n = 0;
  if (filer->readBool(&hard) != Acad::eOk || filer->readCount(&n, 2) != Acad::eOk) return filer->filerStatus();
  std::vector<std::pair<std::wstring, AcDbObjectId>> entries;
  for (Adesk::Int32 i = 0; i < n; ++i) {
    std::wstring key;
    AcDbObjectId id;
    if (filer->readString(&key) != Acad::eOk || filer->readHardOwnershipId(&id) != Acad::eOk)
      return filer->filerStatus();
    if (key.empty()) return Acad::eFilerError;
    if (!id.isNull()) entries.emplace_back(std::move(key), id);
  }
  treatElementsAsHard_ = hard;
  entries_ = std::move(entries);
  return Acad::eOk;
}

AcDbDictionaryIterator::AcDbDictionaryIterator(const AcDbObjectId& dictionaryId) : dictionary_(dictionaryId) {
  skipErased();
}

const std::vector<std::pair<std::wstring, AcDbObjectId>>* AcDbDictionaryIterator::list() const {
  const AcDbObject* obj = dictionary_.stub() ? dictionary_.stub()->object : nullptr;
  const AcDbDictionary* d = AcDbDictionary::cast(obj);
  return d ? &d->qzEntries() : nullptr;
}

void AcDbDictionaryIterator::skipErased() {
  const auto* l = list();
  while (l && index_ < l->size() && (*l)[index_].second.isErased()) ++index_;
}

bool AcDbDictionaryIterator::done() const {
  const auto* l = list();
  return !l || index_ >= l->size();
}

bool AcDbDictionaryIterator::next() {
  if (done()) return false;
  ++index_;
  skipErased();
  return !done();
}

const ACHAR* AcDbDictionaryIterator::name() const { return done() ? L"" : (*list())[index_].first.c_str(); }

AcDbObjectId AcDbDictionaryIterator::objectId() const {
  return done() ? AcDbObjectId::kNull : (*list())[index_].second;
}

Acad::ErrorStatus AcDbDictionaryIterator::getObject(AcDbObject*& object, AcDb::OpenMode mode) const {
  object = nullptr;
  if (done()) return Acad::eInvalidIndex;
  return acdbOpenAcDbObject(object, objectId(), mode);
}
