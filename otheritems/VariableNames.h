// Whole-name matching of variable names inside formulas.
//
// A name is found only where it stands apart from the text around it: the
// characters before and after it are not name characters (letters, digits,
// '_', CJK ideographs). So "A" is not found in "AB", and "土方" is not found
// in the label word "总挖土方".
//
// A name made of name characters only (a plain name, as nearly all are) can
// only stand where a whole token of the text is, a token being a longest run
// of name characters: such names are found by looking each token up in a
// hash table. Names with other characters in them are tried at each place.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/text/cstring.h"

namespace otheritems {

bool IsNameChar(wchar_t c);
// True for a non-empty name made of name characters only.
bool IsPlainName(std::wstring_view name);

// Calls token(start, length) for every token of text, left to right.
template <class F>
void ForEachToken(std::wstring_view text, F&& token) {
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n;) {
    if (!IsNameChar(text[i])) {
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    while (j < n && IsNameChar(text[j])) ++j;
    token(i, j - i);
    i = j;
  }
}

// Texts numbered 0, 1, 2... in the order first given; found again by an
// open-addressing hash table. Numbers stay valid until Clear.
class TextTable {
 public:
  void Clear();
  // The text's number, -1 when it was never given.
  int Find(std::wstring_view text) const;
  // The text's number, giving it the next number when it is new.
  int Intern(std::wstring_view text);
  const std::wstring& Text(int id) const { return texts_[static_cast<std::size_t>(id)]; }
  int Size() const { return static_cast<int>(texts_.size()); }

 private:
  static std::size_t Hash(std::wstring_view text);
  void Grow();

  std::vector<std::wstring> texts_;
  std::vector<std::uint32_t> hashes_;  // of texts_, so that growing rehashes nothing
  std::vector<int> slots_;             // text number + 1, 0 for an empty slot
};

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
  // Length of the other (not plain) name matching at position i with both boundaries, or 0; slot out.
  std::size_t MatchOtherAt(const std::wstring& text, std::size_t i, int& slot) const;
  // Calls hit(start, length, slot) for each occurrence and gap(start, length) for the text between.
  template <class Hit, class Gap>
  void Walk(const std::wstring& t, Hit&& hit, Gap&& gap) const;

  TextTable plain_;
  std::vector<int> plainSlots_;  // by plain_ number
  // The other names grouped by first character, longest first once sorted.
  mutable std::unordered_map<wchar_t, std::vector<std::pair<std::wstring, int>>> others_;
  mutable bool sorted_ = true;
  std::unordered_map<std::wstring, int> otherSlots_;
  int count_ = 0;
};

template <class Hit, class Gap>
void NameIndex::Walk(const std::wstring& t, Hit&& hit, Gap&& gap) const {
  SortBuckets();
  const bool others = !others_.empty();
  const std::size_t n = t.size();
  std::size_t copied = 0;  // start of the text not yet handed out
  for (std::size_t i = 0; i < n;) {
    int slot = -1;
    std::size_t len = others ? MatchOtherAt(t, i, slot) : 0;
    std::size_t token = 0;
    if (IsNameChar(t[i])) {
      // A run of name characters only ever starts here: the loop never stops inside one.
      token = 1;
      while (i + token < n && IsNameChar(t[i + token])) ++token;
      if (token > len) {
        const int id = plain_.Find(std::wstring_view(t).substr(i, token));
        if (id >= 0) {
          len = token;
          slot = plainSlots_[static_cast<std::size_t>(id)];
        }
      }
    }
    if (len) {
      if (i > copied) gap(copied, i - copied);
      hit(i, len, slot);
      i += len;
      copied = i;
    } else {
      i += token ? token : 1;
    }
  }
  if (n > copied) gap(copied, n - copied);
}

template <class F>
void NameIndex::ForEachOccurrence(const CString& text, F&& found) const {
  if (count_ == 0) return;
  Walk(text.str(), [&](std::size_t, std::size_t, int slot) { found(slot); }, [](std::size_t, std::size_t) {});
}

template <class F>
CString NameIndex::Substitute(const CString& text, F&& value) const {
  const std::wstring& t = text.str();
  std::wstring out;
  out.reserve(t.size());
  Walk(t, [&](std::size_t, std::size_t, int slot) { out += value(slot).str(); },
       [&](std::size_t start, std::size_t len) { out.append(t, start, len); });
  return CString(std::move(out));
}

}  // namespace otheritems
