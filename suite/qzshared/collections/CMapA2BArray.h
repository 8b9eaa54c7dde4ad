// The suite's small keyed array: key/value pairs in insertion order, a key
// found by a linear search from the front. SetAt replaces the value of a
// key already held, Add appends without looking.
#pragma once
#include <utility>
#include <vector>

template <class K, class V>
struct CMapItem {
  K key;
  V value;
};

template <class K, class V>
class CMapA2BArray {
 public:
  int GetSize() const { return static_cast<int>(items_.size()); }
  void Add(const K& key, const V& value) { items_.push_back({key, value}); }
  void Add(const K& key, V&& value) { items_.push_back({key, std::move(value)}); }
  // The index of the key, or -1.
  int Find(const K& key) const {
    for (std::size_t i = 0; i < items_.size(); ++i)
      if (items_[i].key == key) return static_cast<int>(i);
    return -1;
  }
  bool Lookup(const K& key, V& value) const {
    const int i = Find(key);
    if (i < 0) return false;
    value = items_[static_cast<std::size_t>(i)].value;
    return true;
  }
  const K& GetKeyAt(int i) const { return items_.at(static_cast<std::size_t>(i)).key; }
  const V& GetValueAt(int i) const { return items_.at(static_cast<std::size_t>(i)).value; }
  void SetValueAt(int i, const V& value) { items_.at(static_cast<std::size_t>(i)).value = value; }
  void SetAt(const K& key, const V& value) {
    const int i = Find(key);
    if (i < 0)
      Add(key, value);
    else
      SetValueAt(i, value);
  }
  void RemoveAll() { items_.clear(); }
  void Reserve(int n) { items_.reserve(n > 0 ? static_cast<std::size_t>(n) : 0); }

 private:
  std::vector<CMapItem<K, V>> items_;
};
