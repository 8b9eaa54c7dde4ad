#include "platform/acad/db/id_mapping.h"

Acad::ErrorStatus AcDbIdMapping::assign(const AcDbIdPair& pair) {
  if (pair.key().isNull()) return Acad::eNullObjectId;
  auto it = index_.find(pair.key());
  if (it != index_.end()) {
    pairs_[it->second] = pair;
  } else {
    index_.emplace(pair.key(), pairs_.size());
    pairs_.push_back(pair);
  }
  return Acad::eOk;
}

bool AcDbIdMapping::compute(AcDbIdPair& pair) const {
  auto it = index_.find(pair.key());
  if (it == index_.end()) return false;
  pair = pairs_[it->second];
  return true;
}

bool AcDbIdMapping::change(const AcDbIdPair& pair) {
  auto it = index_.find(pair.key());
  if (it == index_.end()) return false;
  pairs_[it->second] = pair;
  return true;
}

bool AcDbIdMapping::del(const AcDbObjectId& key) {
  auto it = index_.find(key);
  if (it == index_.end()) return false;
  const std::size_t at = it->second;
  pairs_.erase(pairs_.begin() + static_cast<long>(at));
  index_.clear();
  for (std::size_t i = 0; i < pairs_.size(); ++i) index_.emplace(pairs_[i].key(), i);
  return true;
}

void AcDbIdMapping::qzReset(AcDbDatabase* orig, AcDbDatabase* dest, AcDb::DeepCloneType context,
                            AcDb::DuplicateRecordCloning drc) {
  pairs_.clear();
  index_.clear();
  orig_ = orig;
  dest_ = dest;
  context_ = context;
  drc_ = drc;
}

bool AcDbIdMappingIter::getMap(AcDbIdPair& pair) const {
  if (done()) return false;
  pair = map_->qzPairs()[index_];
  return true;
}
