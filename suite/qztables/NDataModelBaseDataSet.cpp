/*
 * Keeps the columns of a table in two vectors: fields_ in the order of adding, which gives each
 * field its index, and index_ sorted by case-folded name. Adding a field updates both and then
 * tells the subclass, while lookups by name run a binary search over index_ and end in an index
 * into fields_. An absent name travels on as -1, which the index lookups turn into nullptr or an
 * empty name.
 */
#include <algorithm>

#include "platform/text/wide_case.h"
#include "suite/qztables/NDataModelDataSet.h"
#include "suite/qztables/CellValue.h"

namespace {

// Compares a folded stored name with a name folded on the fly, so a lookup
// allocates nothing.
int CompareFolded(const std::wstring& folded, const wchar_t* name) {
  std::size_t i = 0;
  for (;; ++i) {
    const wchar_t a = i < folded.size() ? folded[i] : L'\0';
    const wchar_t b = name[i] ? qzplat::FoldCase(name[i]) : L'\0';
    if (a != b) return a < b ? -1 : 1;
    if (a == L'\0') return 0;
  }
}

std::wstring Fold(const std::wstring& s) {
  std::wstring out(s);
  for (wchar_t& c : out) c = qzplat::FoldCase(c);
  return out;
}

}  // namespace

// Appending may move the elements of fields_, so pointers from GetField do not outlive a
// successful call. Indexes stay good, since fields are only appended.
bool NDataModelBaseDataSet::AddField(const CString& name, NFieldType type, bool key) {
  if (name.IsEmpty() || !qztables::IsKnownFieldType(type) || FindField(name) >= 0) return false;
  std::wstring folded = Fold(name.str());
  // A name with a NUL inside could never be looked up again.
  if (folded.find(L'\0') != std::wstring::npos) return false;
  const int index = static_cast<int>(fields_.size());
  fields_.emplace_back(name, type, key);
  const auto at = std::lower_bound(index_.begin(), index_.end(), folded,
                                   [](const auto& entry, const std::wstring& n) { return entry.first < n; });
  index_.insert(at, {std::move(folded), index});
  // Comes last because the override reads fields_[index].
  OnFieldAdded(index);
  return true;
}

const NDataField* NDataModelBaseDataSet::GetField(int index) const {
  if (index < 0 || index >= GetFieldCount()) return nullptr;
  return &fields_[static_cast<std::size_t>(index)];
}

const NDataField* NDataModelBaseDataSet::GetField(const wchar_t* name) const { return GetField(FindField(name)); }

int NDataModelBaseDataSet::FindField(const wchar_t* name) const {
  if (!name || !*name) return -1;
  std::size_t lo = 0, hi = index_.size();
  while (lo < hi) {
    const std::size_t mid = (lo + hi) / 2;
    const int c = CompareFolded(index_[mid].first, name);
    if (c == 0) return index_[mid].second;
    if (c < 0) lo = mid + 1; else hi = mid;
  }
  return -1;
}

CString NDataModelBaseDataSet::GetFieldName(int index) const {
  const NDataField* f = GetField(index);
  return f ? f->GetFieldName() : CString();
}
