// The CAD host's growable array.
#pragma once
#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <vector>

template <class T>
class AcArray {
 public:
  AcArray() = default;
  explicit AcArray(int reserve) { v_.reserve(static_cast<std::size_t>(std::max(0, reserve))); }
  AcArray(std::initializer_list<T> init) : v_(init) {}

  int length() const { return static_cast<int>(v_.size()); }
  int logicalLength() const { return length(); }
  bool isEmpty() const { return v_.empty(); }
  AcArray& setLogicalLength(int n) { v_.resize(static_cast<std::size_t>(std::max(0, n))); return *this; }
  AcArray& setPhysicalLength(int n) { v_.reserve(static_cast<std::size_t>(std::max(0, n))); return *this; }

  const T& at(int i) const { return v_.at(Index(i)); }
  T& at(int i) { return v_.at(Index(i)); }
  const T& operator[](int i) const { return at(i); }
  T& operator[](int i) { return at(i); }
  const T& first() const { return at(0); }
  const T& last() const { return at(length() - 1); }
  const T* asArrayPtr() const { return v_.data(); }

  int append(const T& value) { v_.push_back(value); return length() - 1; }
  AcArray& append(const AcArray& other) {
    if (&other == this) {  // appending itself: copy first, the insert may reallocate
      const std::vector<T> copy(v_);
      v_.insert(v_.end(), copy.begin(), copy.end());
    } else {
      v_.insert(v_.end(), other.v_.begin(), other.v_.end());
    }
    return *this;
  }
  AcArray& insertAt(int i, const T& value) {
    if (i < 0 || i > length()) throw std::out_of_range("AcArray::insertAt");
    v_.insert(v_.begin() + i, value);
    return *this;
  }
  AcArray& removeAt(int i) {
    v_.erase(v_.begin() + static_cast<std::ptrdiff_t>(Index(i)));
    return *this;
  }
  AcArray& removeSubArray(int start, int end) {
    if (start < 0 || end < start || end >= length()) throw std::out_of_range("AcArray::removeSubArray");
    v_.erase(v_.begin() + start, v_.begin() + end + 1);
    return *this;
  }
  AcArray& removeFirst() { return removeAt(0); }
  AcArray& removeLast() { return removeAt(length() - 1); }
  AcArray& removeAll() { v_.clear(); return *this; }
  bool remove(const T& value, int start = 0) {
    const int i = findFrom(value, start);
    if (i < 0) return false;
    removeAt(i);
    return true;
  }
  bool contains(const T& value, int start = 0) const { return findFrom(value, start) >= 0; }
  bool find(const T& value, int& index, int start = 0) const {
    index = findFrom(value, start);
    return index >= 0;
  }
  int find(const T& value) const { return findFrom(value, 0); }
  int findFrom(const T& value, int start) const {
    for (int i = std::max(0, start); i < length(); ++i)
      if (v_[static_cast<std::size_t>(i)] == value) return i;
    return -1;
  }
  AcArray& reverse() { std::reverse(v_.begin(), v_.end()); return *this; }

  friend bool operator==(const AcArray& a, const AcArray& b) { return a.v_ == b.v_; }

  auto begin() { return v_.begin(); }
  auto end() { return v_.end(); }
  auto begin() const { return v_.begin(); }
  auto end() const { return v_.end(); }
  std::vector<T>& vec() { return v_; }
  const std::vector<T>& vec() const { return v_; }

 private:
  std::size_t Index(int i) const {
    if (i < 0 || i >= length()) throw std::out_of_range("AcArray index");
    return static_cast<std::size_t>(i);
  }
  std::vector<T> v_;
};
