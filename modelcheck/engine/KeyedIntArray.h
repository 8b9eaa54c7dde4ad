// Ordered arrays of int keys and values that the model check looks up by
// key, as the suite's keyed array does (the first pair of a key answers),
// but through a hash index instead of a walk from the front. Linear mode
// answers the same by the walk; benchmarks compare the two.
#pragma once
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/collections/acarray.h"

namespace modelcheck {

class KeyedIntArray {
 public:
  void Add(int key, int value);
  void RemoveAll();
  int GetSize() const { return static_cast<int>(items_.size()); }
  int GetKeyAt(int i) const { return items_.at(static_cast<std::size_t>(i)).first; }
  int GetValueAt(int i) const { return items_.at(static_cast<std::size_t>(i)).second; }
  // The index of the first pair of key, or -1.
  int Find(int key) const;
  // The value of the first pair of key; false (value untouched) when none.
  bool Lookup(int key, int& value) const;
  // The value of the first pair of key, or fallback.
  int ValueOr(int key, int fallback) const;
  void SetLinear(bool linear) { linear_ = linear; }

 private:
  std::vector<std::pair<int, int>> items_;
  std::unordered_map<int, int> first_;  // key -> index of its first pair
  bool linear_ = false;
};

// Whether an int is among the values of a list, through a hash set built
// from it (or, in linear mode, by walking the list).
class IntMembership {
 public:
  IntMembership() = default;
  explicit IntMembership(const AcArray<int>& values, bool linear = false) { Assign(values, linear); }
  void Assign(const AcArray<int>& values, bool linear = false);
  bool Contains(int value) const;
  bool IsEmpty() const { return values_.empty(); }

 private:
  std::vector<int> values_;
  std::unordered_set<int> set_;
  bool linear_ = false;
};

}  // namespace modelcheck
