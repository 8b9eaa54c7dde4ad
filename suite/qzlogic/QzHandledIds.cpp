/*
 * Gathers the partners of a map into one sorted list with a flag beside each, which Mark sets and
 * Has reads, both by binary search.
 */
#include "suite/qzlogic/QzHandledIds.h"

#include <algorithm>

QzHandledIds::QzHandledIds(const CIdMap& map) {
  for (int i = 0; i < map.GetSize(); ++i)
    if (const IdArrayPtr& list = map.GetValueAt(i))
      for (const AcDbObjectId& p : *list) partners_.push_back(p.asOldId());
  std::sort(partners_.begin(), partners_.end());
  partners_.erase(std::unique(partners_.begin(), partners_.end()), partners_.end());
  handled_.assign(partners_.size(), 0);
}

long QzHandledIds::Find(const AcDbObjectId& id) const {
  const auto at = std::lower_bound(partners_.begin(), partners_.end(), id.asOldId());
  return at != partners_.end() && *at == id.asOldId() ? static_cast<long>(at - partners_.begin()) : -1;
}

// A key that is nobody's partner is dropped without a trace, so Has stays false for it.
void QzHandledIds::Mark(const AcDbObjectId& key) {
  if (partners_.empty()) return;
  const long k = Find(key);
  if (k >= 0) handled_[static_cast<std::size_t>(k)] = 1;
}

bool QzHandledIds::Has(const AcDbObjectId& id) const {
  const long k = Find(id);
  return k >= 0 && handled_[static_cast<std::size_t>(k)] != 0;
}
