/*
 * Decides what counts as a name character and holds the two stores behind whole-name matching.
 * Names made of name characters alone are numbered in a hash table, and the rest are grouped by
 * first character to be tried in place. Adding only marks those groups as unsorted; they are put
 * in order at the next search.
 */
#include "otheritems/VariableNames.h"

#include <algorithm>
#include <functional>

namespace otheritems {

bool IsNameChar(wchar_t c) {
  if ((c >= L'0' && c <= L'9') || (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || c == L'_') return true;
  // CJK ideographs and their extensions; CJK punctuation and full-width signs are not names.
  return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0x20000 && c <= 0x3134F) || (c >= 0x00C0 && c <= 0x024F && c != 0x00D7 && c != 0x00F7);
}

bool IsPlainName(std::wstring_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), IsNameChar);
}

// --- TextTable --------------------------------------------------------------

void TextTable::Clear() {
  texts_.clear();
  hashes_.clear();
  slots_.clear();
}

std::size_t TextTable::Hash(std::wstring_view text) { return std::hash<std::wstring_view>{}(text); }

// The slot count is 64 or a doubling of it, so size - 1 works as a mask: with 64 slots, hash 130
// starts at 130 & 63 = 2. The endless loop relies on Intern keeping empty slots in the table.
int TextTable::Find(std::wstring_view text) const {
  if (slots_.empty()) return -1;
  const std::size_t mask = slots_.size() - 1;
  const auto h = static_cast<std::uint32_t>(Hash(text));
  for (std::size_t at = h & mask;; at = (at + 1) & mask) {
    const int s = slots_[at];
    if (s == 0) return -1;
    const auto id = static_cast<std::size_t>(s - 1);
    if (hashes_[id] == h && texts_[id] == text) return s - 1;
  }
}

// Doubles the table and places the texts again from their stored hashes. The 33rd text triggers it
// at 64 slots, since (32 + 1) * 2 = 66 is over 64. Text numbers do not change, only their slots.
void TextTable::Grow() {
  const std::size_t size = slots_.empty() ? 64 : slots_.size() * 2;
  slots_.assign(size, 0);
  const std::size_t mask = size - 1;
  for (std::size_t id = 0; id < texts_.size(); ++id) {
    std::size_t at = hashes_[id] & mask;
    while (slots_[at] != 0) at = (at + 1) & mask;
    slots_[at] = static_cast<int>(id) + 1;
  }
}

int TextTable::Intern(std::wstring_view text) {
  const int found = Find(text);
  if (found >= 0) return found;
  // At most half full, so that a miss ends soon.
  if ((texts_.size() + 1) * 2 > slots_.size()) Grow();
  // Cut to 32 bits just as in Find; a different cut would start the probe elsewhere and lose the
  // text.
  const auto h = static_cast<std::uint32_t>(Hash(text));
  const std::size_t mask = slots_.size() - 1;
  std::size_t at = h & mask;
  while (slots_[at] != 0) at = (at + 1) & mask;
  texts_.emplace_back(text);
  hashes_.push_back(h);
  // The size after the append is the text's number + 1, which keeps 0 free to mean an empty slot.
  slots_[at] = static_cast<int>(texts_.size());
  return static_cast<int>(texts_.size()) - 1;
}

// --- NameIndex --------------------------------------------------------------

void NameIndex::Clear() {
  plain_.Clear();
  plainSlots_.clear();
  others_.clear();
  sorted_ = true;
  otherSlots_.clear();
  count_ = 0;
}

bool NameIndex::Add(const CString& name, int slot) {
  if (name.IsEmpty()) return false;
  if (IsPlainName(name.str())) {
    const int before = plain_.Size();
    const int id = plain_.Intern(name.str());
    // A number below the old size means the name was already there, so the slot given first stays.
    if (id < before) return false;
    // New plain names are numbered consecutively, so one append per new name keeps this list in
    // step with plain_.
    plainSlots_.push_back(slot);
  } else {
    if (!otherSlots_.emplace(name.str(), slot).second) return false;
    others_[name.GetAt(0)].emplace_back(name.str(), slot);
    sorted_ = false;
  }
  ++count_;
  return true;
}

// Longest first matters because MatchOtherAt takes the first name that fits: with "A-B" and
// "A-B-C" both known, the longer must be tried before the shorter.
void NameIndex::SortBuckets() const {
  if (sorted_) return;
  for (auto& [first, bucket] : others_)
    std::stable_sort(bucket.begin(), bucket.end(),
                     [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
  sorted_ = true;
}

std::size_t NameIndex::MatchOtherAt(const std::wstring& t, std::size_t i, int& slot) const {
  const auto it = others_.find(t[i]);
  if (it == others_.end()) return 0;
  // A name that begins with a name character must not continue one.
  for (const auto& [name, s] : it->second) {
    if (t.compare(i, name.size(), name) != 0) continue;
    // A boundary is checked only on a side where the name itself has a name character. "A(1)" is
    // refused in "BA(1)" because B runs into A, but accepted in "A(1)2" because it ends in a
    // parenthesis.
    const bool openStart = !IsNameChar(name.front()) || i == 0 || !IsNameChar(t[i - 1]);
    const std::size_t end = i + name.size();
    const bool openEnd = !IsNameChar(name.back()) || end == t.size() || !IsNameChar(t[end]);
    if (openStart && openEnd) {
      slot = s;
      return name.size();
    }
  }
  return 0;
}

}  // namespace otheritems
