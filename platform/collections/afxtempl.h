// The class library's growable arrays. Indexes are checked: an index out of
// range raises std::out_of_range instead of reading past the end.
#pragma once
#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/text/cstring.h"
#include "platform/win/windef.h"

template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray {
 public:
  CArray() = default;
  CArray(std::initializer_list<TYPE> init) : v_(init) {}

  int GetSize() const { return static_cast<int>(v_.size()); }
  int GetCount() const { return GetSize(); }
  int GetUpperBound() const { return GetSize() - 1; }
  bool IsEmpty() const { return v_.empty(); }
  void SetSize(int n, int /*growBy*/ = -1) { v_.resize(static_cast<std::size_t>(std::max(0, n))); }
  void RemoveAll() { v_.clear(); }
  void FreeExtra() { v_.shrink_to_fit(); }

  const TYPE& GetAt(int i) const { return v_.at(Index(i)); }
  TYPE& GetAt(int i) { return v_.at(Index(i)); }
  TYPE& ElementAt(int i) { return v_.at(Index(i)); }
  void SetAt(int i, ARG_TYPE value) { v_.at(Index(i)) = value; }
  const TYPE& operator[](int i) const { return GetAt(i); }
  TYPE& operator[](int i) { return GetAt(i); }
  const TYPE* GetData() const { return v_.data(); }
  TYPE* GetData() { return v_.data(); }

  int Add(ARG_TYPE value) { v_.push_back(value); return GetSize() - 1; }
  int Append(const CArray& other) {
    const int at = GetSize();
    if (&other == this) {  // appending itself: copy first, the insert may reallocate
      const std::vector<TYPE> copy(v_);
      v_.insert(v_.end(), copy.begin(), copy.end());
    } else {
      v_.insert(v_.end(), other.v_.begin(), other.v_.end());
    }
    return at;
  }
  void Copy(const CArray& other) { v_ = other.v_; }
  // Grows the array as the class library does when i lies past the end.
  // The value may be an element of this array: it is copied before the
  // array grows and moves its elements.
  void SetAtGrow(int i, ARG_TYPE value) {
    if (i < 0) throw std::out_of_range("CArray::SetAtGrow");
    TYPE copy(value);
    if (i >= GetSize()) v_.resize(static_cast<std::size_t>(i) + 1);
    v_[static_cast<std::size_t>(i)] = std::move(copy);
  }
  void InsertAt(int i, ARG_TYPE value, int count = 1) {
    if (i < 0) throw std::out_of_range("CArray::InsertAt");
    TYPE copy(value);
    if (i > GetSize()) v_.resize(static_cast<std::size_t>(i));
    v_.insert(v_.begin() + i, static_cast<std::size_t>(std::max(0, count)), copy);
  }
  void RemoveAt(int i, int count = 1) {
    if (i < 0 || count < 0 || i + count > GetSize()) throw std::out_of_range("CArray::RemoveAt");
    v_.erase(v_.begin() + i, v_.begin() + i + count);
  }

  auto begin() { return v_.begin(); }
  auto end() { return v_.end(); }
  auto begin() const { return v_.begin(); }
  auto end() const { return v_.end(); }
  std::vector<TYPE>& vec() { return v_; }
  const std::vector<TYPE>& vec() const { return v_; }

 private:
  std::size_t Index(int i) const {
    if (i < 0 || i >= GetSize()) throw std::out_of_range("CArray index");
    return static_cast<std::size_t>(i);
  }
  std::vector<TYPE> v_;
};

class CStringArray : public CArray<CString, const CString&> {
 public:
  using CArray::CArray;
};
class CUIntArray : public CArray<UINT, UINT> {
 public:
  using CArray::CArray;
};
class CDWordArray : public CArray<DWORD, DWORD> {
 public:
  using CArray::CArray;
};
class CWordArray : public CArray<WORD, WORD> {
 public:
  using CArray::CArray;
};
class CByteArray : public CArray<BYTE, BYTE> {
 public:
  using CArray::CArray;
};
class CPtrArray : public CArray<void*, void*> {
 public:
  using CArray::CArray;
};
