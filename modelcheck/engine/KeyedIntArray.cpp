/*
 * Keeps pairs in the order they were added, next to a hash index of each key's first position, so
 * a lookup answers as a walk from the front would. ValueOr goes through Lookup and Lookup through
 * Find, which alone chooses between index and walk.
 */
#include "modelcheck/engine/KeyedIntArray.h"

#include <algorithm>

namespace modelcheck {

void KeyedIntArray::Add(int key, int value) {
  // Must come before the append, while the size is still the new pair's index. After (5,10) and
  // (5,20) the key 5 keeps index 0 and answers 10, though both pairs are stored.
  first_.emplace(key, static_cast<int>(items_.size()));
  items_.emplace_back(key, value);
}

void KeyedIntArray::RemoveAll() {
  items_.clear();
  first_.clear();
}

int KeyedIntArray::Find(int key) const {
  if (linear_) {
    for (std::size_t i = 0; i < items_.size(); ++i)
      if (items_[i].first == key) return static_cast<int>(i);
    return -1;
  }
  const auto it = first_.find(key);
  return it == first_.end() ? -1 : it->second;
}

bool KeyedIntArray::Lookup(int key, int& value) const {
  const int i = Find(key);
  if (i < 0) return false;
  value = items_[static_cast<std::size_t>(i)].second;
  return true;
}

int KeyedIntArray::ValueOr(int key, int fallback) const {
  int value = fallback;
  Lookup(key, value);
  return value;
}

void IntMembership::Assign(const AcArray<int>& values, bool linear) {
  linear_ = linear;
  values_.assign(values.begin(), values.end());
  set_.clear();
  // In linear mode the set stays empty, so the mode can change only through a new Assign.
  if (!linear_) set_.insert(values_.begin(), values_.end());
}

bool IntMembership::Contains(int value) const {
  if (linear_) return std::find(values_.begin(), values_.end(), value) != values_.end();
  return set_.count(value) != 0;
}

}  // namespace modelcheck
