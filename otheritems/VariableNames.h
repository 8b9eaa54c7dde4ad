// Whole-name matching of variable names inside formulas.
//
// A name is found only where it stands apart from the text around it: the
// characters before and after it are not name characters (letters, digits,
// '_', CJK ideographs). So "A" is not found in "AB", and "土方" is not found
// in the label word "总挖土方".
#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/text/cstring.h"

namespace otheritems {

bool IsNameChar(wchar_t c);

// A set of names to look for; the first name given wins over a later equal one.
class NameIndex {
 public:
  void Clear();
  // Adds a name with its slot; empty names are ignored. Returns false for a duplicate.
  bool Add(const CString& name, int slot);
  bool Empty() const { return count_ == 0; }

  // Calls found(slot) for every whole-name occurrence in text, longest name first at each place.
  template <class F>
  void ForEachOccurrence(const CString& text, F&& found) const;

  // The text with every whole-name occurrence replaced by value(slot), in one pass.
  template <class F>
  CString Substitute(const CString& text, F&& value) const;

 private:
  void SortBuckets() const;

  // Names grouped by first character, longest first once sorted.
  mutable std::unordered_map<wchar_t, std::vector<std::pair<std::wstring, int>>> byFirst_;
  mutable bool sorted_ = true;
  std::unordered_map<std::wstring, int> slots_;
  int count_ = 0;

  // Length of the name matching at position i with both boundaries, or 0; slot out.
  std::size_t MatchAt(const std::wstring& text, std::size_t i, int& slot) const;
};

template <class F>
void NameIndex::ForEachOccurrence(const CString& text, F&& found) const {
  SortBuckets();
  const std::wstring& t = text.str();
  for (std::size_t i = 0; i < t.size();) {
    int slot = -1;
    const std::size_t len = MatchAt(t, i, slot);
    if (len) {
      found(slot);
      i += len;
    } else {
      ++i;
    }
  }
}

template <class F>
CString NameIndex::Substitute(const CString& text, F&& value) const {
  SortBuckets();
  const std::wstring& t = text.str();
  std::wstring out;
  out.reserve(t.size());
  for (std::size_t i = 0; i < t.size();) {
    int slot = -1;
    const std::size_t len = MatchAt(t, i, slot);
    if (len) {
      out += value(slot).str();
      i += len;
    } else {
      out += t[i++];
    }
  }
  return CString(std::move(out));
}

}  // namespace otheritems
