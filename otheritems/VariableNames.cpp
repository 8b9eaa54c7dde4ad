#include "otheritems/VariableNames.h"

#include <algorithm>

namespace otheritems {

bool IsNameChar(wchar_t c) {
  if ((c >= L'0' && c <= L'9') || (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || c == L'_') return true;
  // CJK ideographs and their extensions; CJK punctuation and full-width signs are not names.
  return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0x20000 && c <= 0x3134F) || (c >= 0x00C0 && c <= 0x024F && c != 0x00D7 && c != 0x00F7);
}

void NameIndex::Clear() {
  byFirst_.clear();
  sorted_ = true;
  slots_.clear();
  count_ = 0;
}

bool NameIndex::Add(const CString& name, int slot) {
  if (name.IsEmpty()) return false;
  if (!slots_.emplace(name.str(), slot).second) return false;
  byFirst_[name.GetAt(0)].emplace_back(name.str(), slot);
  sorted_ = false;
  ++count_;
  return true;
}

void NameIndex::SortBuckets() const {
  if (sorted_) return;
  for (auto& [first, bucket] : byFirst_)
    std::stable_sort(bucket.begin(), bucket.end(),
                     [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
  sorted_ = true;
}

std::size_t NameIndex::MatchAt(const std::wstring& t, std::size_t i, int& slot) const {
  const auto it = byFirst_.find(t[i]);
  if (it == byFirst_.end()) return 0;
  // A name that begins with a name character must not continue one.
  for (const auto& [name, s] : it->second) {
    if (t.compare(i, name.size(), name) != 0) continue;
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
