// Groups: named, ordered sets of entities, kept in the group dictionary
// ("ACAD_GROUP" of the named-object dictionary). A group adds itself to each
// member as a persistent reactor, so a member leads back to its group.
#pragma once
#include <string>
#include <vector>

#include "platform/acad/db/db_object.h"

class AcDbGroup : public AcDbObject {
  ACRX_DECLARE_MEMBERS(AcDbGroup);

 public:
  explicit AcDbGroup(const ACHAR* description = nullptr, bool selectable = true);

  // The group's key in its dictionary ("" while it is in none).
  const ACHAR* name() const;
  const ACHAR* description() const { return description_.c_str(); }
  Acad::ErrorStatus setDescription(const ACHAR* text);
  bool isSelectable() const { return selectable_; }
  Acad::ErrorStatus setSelectable(bool selectable);
  bool isAnonymous() const;

  // Members must be entities of the group's database; the group must be in
  // a database and open for write.
  Acad::ErrorStatus append(const AcDbObjectId& id);
  Acad::ErrorStatus append(const AcDbObjectIdArray& ids);
  Acad::ErrorStatus remove(const AcDbObjectId& id);
  Acad::ErrorStatus clear();
  bool has(const AcDbObjectId& id) const;
  // Live (not erased) members only.
  Adesk::UInt32 numEntities() const;
  Adesk::UInt32 allEntityIds(AcDbObjectIdArray& ids) const;
  Acad::ErrorStatus getIndex(const AcDbObjectId& id, Adesk::UInt32& index) const;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

 private:
  std::vector<AcDbObjectId> members_;
  std::wstring description_;
  bool selectable_ = true;
  mutable std::wstring nameCache_;
};
