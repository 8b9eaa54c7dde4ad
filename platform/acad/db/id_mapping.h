// The record of a clone: for each source object, the id of its copy.
#pragma once
#include <unordered_map>
#include <vector>

#include "platform/acad/db/db_enums.h"
#include "platform/acad/db/error_status.h"
#include "platform/acad/db/object_id.h"

class AcDbIdPair {
 public:
  AcDbIdPair() = default;
  AcDbIdPair(const AcDbObjectId& key, const AcDbObjectId& value, bool isCloned, bool isPrimary = false,
             bool isOwnerXlated = true)
      : key_(key), value_(value), cloned_(isCloned), primary_(isPrimary), ownerXlated_(isOwnerXlated) {}
  AcDbObjectId key() const { return key_; }
  AcDbObjectId value() const { return value_; }
  bool isCloned() const { return cloned_; }
  bool isPrimary() const { return primary_; }
  bool isOwnerXlated() const { return ownerXlated_; }
  void setKey(const AcDbObjectId& id) { key_ = id; }
  void setValue(const AcDbObjectId& id) { value_ = id; }
  void setIsCloned(bool b) { cloned_ = b; }
  void setIsPrimary(bool b) { primary_ = b; }
  void setIsOwnerXlated(bool b) { ownerXlated_ = b; }

 private:
  AcDbObjectId key_;
  AcDbObjectId value_;
  bool cloned_ = false;
  bool primary_ = false;
  bool ownerXlated_ = true;
};

class AcDbIdMapping {
 public:
  AcDbIdMapping() = default;
  // Adds the pair, or replaces the pair of the same key.
  Acad::ErrorStatus assign(const AcDbIdPair& pair);
  // Fills in the pair of pair.key(); false when the key is unknown.
  bool compute(AcDbIdPair& pair) const;
  bool change(const AcDbIdPair& pair);
  bool del(const AcDbObjectId& key);
  int numPairs() const { return static_cast<int>(pairs_.size()); }

  AcDbDatabase* origDb() const { return orig_; }
  AcDbDatabase* destDb() const { return dest_; }
  Acad::ErrorStatus setDestDb(AcDbDatabase* db) { dest_ = db; return Acad::eOk; }
  AcDb::DeepCloneType deepCloneContext() const { return context_; }
  AcDb::DuplicateRecordCloning duplicateRecordCloning() const { return drc_; }

  // Internal to the cloning code.
  void qzReset(AcDbDatabase* orig, AcDbDatabase* dest, AcDb::DeepCloneType context,
               AcDb::DuplicateRecordCloning drc);
  const std::vector<AcDbIdPair>& qzPairs() const { return pairs_; }

 private:
  std::vector<AcDbIdPair> pairs_;
  std::unordered_map<AcDbObjectId, std::size_t> index_;
  AcDbDatabase* orig_ = nullptr;
  AcDbDatabase* dest_ = nullptr;
  AcDb::DeepCloneType context_ = AcDb::kDcCopy;
  AcDb::DuplicateRecordCloning drc_ = AcDb::kDrcIgnore;
};

// Walks the pairs in the order they were made (the primary objects first
// in the order they were asked for).
class AcDbIdMappingIter {
 public:
  explicit AcDbIdMappingIter(const AcDbIdMapping& map) : map_(&map) {}
  Acad::ErrorStatus iterateOn(const AcDbIdMapping& map) { map_ = &map; index_ = 0; return Acad::eOk; }
  void start() { index_ = 0; }
  bool done() const { return index_ >= map_->qzPairs().size(); }
  bool next() { if (!done()) ++index_; return !done(); }
  bool getMap(AcDbIdPair& pair) const;

 private:
  const AcDbIdMapping* map_;
  std::size_t index_ = 0;
};
