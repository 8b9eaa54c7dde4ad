#include "platform/acad/db/group.h"

#include <algorithm>

#include "platform/acad/db/dictionary.h"
#include "platform/acad/db/entity.h"
#include "platform/text/cstring.h"

ACRX_DEFINE_MEMBERS(AcDbGroup, AcDbObject)

AcDbGroup::AcDbGroup(const ACHAR* description, bool selectable)
    : description_(description ? description : L""), selectable_(selectable) {}

const ACHAR* AcDbGroup::name() const {
  nameCache_.clear();
  const AcDbObject* owner = ownerId().stub() ? ownerId().stub()->object : nullptr;
  if (const AcDbDictionary* dict = AcDbDictionary::cast(owner)) {
    CString key;
    if (dict->nameAt(objectId(), key) == Acad::eOk) nameCache_ = key.str();
  }
  return nameCache_.c_str();
}

Acad::ErrorStatus AcDbGroup::setDescription(const ACHAR* text) {
  QZ_ASSERT_WRITE();
  description_ = text ? text : L"";
  return Acad::eOk;
}

Acad::ErrorStatus AcDbGroup::setSelectable(bool selectable) {
  QZ_ASSERT_WRITE();
  selectable_ = selectable;
  return Acad::eOk;
}

bool AcDbGroup::isAnonymous() const {
  const std::wstring n = name();
  return !n.empty() && n[0] == L'*';
}

Acad::ErrorStatus AcDbGroup::append(const AcDbObjectId& id) {
  if (!isDatabaseResident()) return Acad::eNotInDatabase;
  QZ_ASSERT_WRITE();
  if (id.isNull()) return Acad::eNullObjectId;
  if (id.database() != database()) return Acad::eWrongDatabase;
  AcDbObject* member = id.stub()->object;
  if (member == nullptr || member->isErased()) return Acad::eWasErased;
  if (!member->isKindOf(AcDbEntity::desc())) return Acad::eIllegalEntityType;
  if (has(id)) return Acad::eAlreadyInGroup;
  members_.push_back(id);
  member->qzAddReactor(objectId());
  return Acad::eOk;
}

Acad::ErrorStatus AcDbGroup::append(const AcDbObjectIdArray& ids) {
  for (const AcDbObjectId& id : ids) {
    const Acad::ErrorStatus es = append(id);
    if (es != Acad::eOk) return es;
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbGroup::remove(const AcDbObjectId& id) {
  QZ_ASSERT_WRITE();
  auto it = std::find(members_.begin(), members_.end(), id);
  if (it == members_.end()) return Acad::eNotInGroup;
  members_.erase(it);
  if (AcDbStub* s = id.stub(); s && s->object) s->object->qzRemoveReactor(objectId());
  return Acad::eOk;
}

Acad::ErrorStatus AcDbGroup::clear() {
  QZ_ASSERT_WRITE();
  for (const AcDbObjectId& id : members_)
    if (AcDbStub* s = id.stub(); s && s->object) s->object->qzRemoveReactor(objectId());
  members_.clear();
  return Acad::eOk;
}

bool AcDbGroup::has(const AcDbObjectId& id) const {
  return std::find(members_.begin(), members_.end(), id) != members_.end();
}

Adesk::UInt32 AcDbGroup::numEntities() const {
  Adesk::UInt32 n = 0;
  for (const AcDbObjectId& id : members_)
    if (!id.isErased()) ++n;
  return n;
}

Adesk::UInt32 AcDbGroup::allEntityIds(AcDbObjectIdArray& ids) const {
  ids.removeAll();
  for (const AcDbObjectId& id : members_)
    if (!id.isErased()) ids.append(id);
  return static_cast<Adesk::UInt32>(ids.length());
}

Acad::ErrorStatus AcDbGroup::getIndex(const AcDbObjectId& id, Adesk::UInt32& index) const {
  Adesk::UInt32 i = 0;
  for (const AcDbObjectId& m : members_) {
    if (m.isErased()) continue;
    if (m == id) {
      index = i;
      return Acad::eOk;
    }
    ++i;
  }
  return Acad::eNotInGroup;
}

Acad::ErrorStatus AcDbGroup::dwgOutFields(AcDbDwgFiler* filer) const {
  if (AcDbObject::dwgOutFields(filer) != Acad::eOk) return filer->filerStatus();
  filer->writeString(description_);
  filer->writeBool(selectable_);
  std::vector<AcDbObjectId> live;
  for (const AcDbObjectId& id : members_)
    if (filer->filerType() != AcDb::kFileFiler || !id.isErased()) live.push_back(id);
  filer->writeInt32(static_cast<Adesk::Int32>(live.size()));
  // Members are not owned: a clone of a group keeps the members that follow it.
  for (const AcDbObjectId& id : live) filer->writeSoftPointerId(id);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbGroup::dwgInFields(AcDbDwgFiler* filer) {
  if (AcDbObject::dwgInFields(filer) != Acad::eOk) return filer->filerStatus();
  std::wstring description;
  bool selectable = true;
  Adesk::Int32 n = 0;
  if (filer->readString(&description) != Acad::eOk || filer->readBool(&selectable) != Acad::eOk ||
      filer->readCount(&n) != Acad::eOk)
    return filer->filerStatus();
  std::vector<AcDbObjectId> members;
  for (Adesk::Int32 i = 0; i < n; ++i) {
    AcDbObjectId id;
    if (filer->readSoftPointerId(&id) != Acad::eOk) return filer->filerStatus();
    if (!id.isNull()) members.push_back(id);
  }
  description_ = std::move(description);
  selectable_ = selectable;
  members_ = std::move(members);
  return Acad::eOk;
}
