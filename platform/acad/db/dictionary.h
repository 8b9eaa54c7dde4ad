// Dictionaries: objects owned under names. Keys compare without regard to
// case; entries iterate in the order they were set. The named-object
// dictionary of a database holds the group dictionary under "ACAD_GROUP".
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/acad/db/db_object.h"

class AcDbDictionaryIterator;
class CString;

#define ACDB_GROUP_DICTIONARY L"ACAD_GROUP"

class AcDbDictionary : public AcDbObject {
  ACRX_DECLARE_MEMBERS(AcDbDictionary);

 public:
  Acad::ErrorStatus getAt(const ACHAR* key, AcDbObjectId& id) const;
  Acad::ErrorStatus getAt(const ACHAR* key, AcDbObject*& object, AcDb::OpenMode mode) const;
  Acad::ErrorStatus nameAt(const AcDbObjectId& id, CString& key) const;
  bool has(const ACHAR* key) const;
  bool has(const AcDbObjectId& id) const;
  Adesk::UInt32 numEntries() const;

  // Puts a new object under key (the dictionary must be in a database and
  // open for write). An object already under that key is erased and
  // replaced. The new object then belongs to the database and stays open
  // for write.
  Acad::ErrorStatus setAt(const ACHAR* key, AcDbObject* object, AcDbObjectId& id);
  // Takes the entry out; the object stays in the database without owner.
  Acad::ErrorStatus remove(const ACHAR* key);
  Acad::ErrorStatus remove(const ACHAR* key, AcDbObjectId& id);
  Acad::ErrorStatus remove(const AcDbObjectId& id);
  Acad::ErrorStatus setName(const ACHAR* oldKey, const ACHAR* newKey);

  // Kept with the dictionary; entries always follow their owner in a clone.
  bool isTreatElementsAsHard() const { return treatElementsAsHard_; }
  void setTreatElementsAsHard(bool doIt) { treatElementsAsHard_ = doIt; }

  // Iterates the live entries.
  AcDbDictionaryIterator* newIterator() const;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

  const std::vector<std::pair<std::wstring, AcDbObjectId>>& qzEntries() const { return entries_; }
  // Puts an existing object of this database under key (used by readers).
  Acad::ErrorStatus qzSetAtId(const std::wstring& key, const AcDbObjectId& id);

 private:
  long find(const std::wstring& key) const;
  std::vector<std::pair<std::wstring, AcDbObjectId>> entries_;
  bool treatElementsAsHard_ = false;
};

class AcDbDictionaryIterator {
 public:
  explicit AcDbDictionaryIterator(const AcDbObjectId& dictionaryId);
  bool done() const;
  bool next();
  const ACHAR* name() const;
  AcDbObjectId objectId() const;
  Acad::ErrorStatus getObject(AcDbObject*& object, AcDb::OpenMode mode) const;

 private:
  const std::vector<std::pair<std::wstring, AcDbObjectId>>* list() const;
  void skipErased();
  AcDbObjectId dictionary_;
  std::size_t index_ = 0;
};
