#include "platform/acad/ed/keywords.h"

#include <cwctype>
#include <sstream>

#include "platform/text/wide_case.h"

namespace qzplat {
namespace {

std::wstring Fold(const std::wstring& s) {
  std::wstring r = s;
  for (auto& c : r) c = FoldCase(c);
  return r;
}

bool IsUpper(wchar_t c) { return UpperCase(c) == c && FoldCase(c) != c; }

// Whether answer selects keyword under the abbreviation rule.
bool Selects(const std::wstring& keyword, const std::wstring& answer) {
  if (answer.empty()) return false;
  const std::wstring k = Fold(keyword), a = Fold(answer);
  if (a == k) return true;
  // The first run of capitals is the abbreviation.
  std::size_t start = 0;
  while (start < keyword.size() && !IsUpper(keyword[start])) ++start;
  if (start == keyword.size()) return false;  // no capitals: whole word only
  std::size_t end = start;
  while (end < keyword.size() && IsUpper(keyword[end])) ++end;
  if (a == k.substr(start, end - start)) return true;
  // Leading capitals: any longer prefix of the word also selects it.
  return start == 0 && a.size() >= end && a.size() <= k.size() && k.compare(0, a.size(), a) == 0;
}

}  // namespace

KeywordList::KeywordList(const wchar_t* list) {
  if (!list) return;
  std::wistringstream in(list);
  std::wstring word;
  bool global = false;
  while (in >> word) {
    if (word == L"_") { global = true; continue; }
    (global ? global_ : shown_).push_back(word);
  }
  if (global_.size() != shown_.size()) global_ = shown_;  // an unpaired global list is ignored
}

std::wstring KeywordList::Shown() const {
  std::wstring out;
  for (const std::wstring& k : shown_) out += (out.empty() ? L"" : L" ") + k;
  return out;
}

std::optional<std::wstring> KeywordList::Match(const std::wstring& answer) const {
  for (std::size_t i = 0; i < shown_.size(); ++i)
    if (Selects(shown_[i], answer)) return global_[i];
  return std::nullopt;
}

}  // namespace qzplat
