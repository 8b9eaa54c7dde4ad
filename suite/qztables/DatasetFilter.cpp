// The filter: hidden rows wait in the filter buffer and merge back by order.
#include <cmath>

#include "platform/text/crt.h"
#include "suite/qztables/NDataModelDataSet.h"
#include "suite/qztables/CellValue.h"

namespace {

bool ReadsAsInteger(const wchar_t* s, long long& out) {
  const wchar_t* p = s;
  while (*p == L' ' || *p == L'\t') ++p;
  if (*p == L'+' || *p == L'-') ++p;
  if (!(*p >= L'0' && *p <= L'9')) return false;
  while (*p >= L'0' && *p <= L'9') ++p;
  while (*p == L' ' || *p == L'\t') ++p;
  if (*p) return false;
  out = _wtoi64(s);
  return true;
}

template <class T>
int Sign(T a, T b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

// By code point, as std::wstring::compare, inline: filter values are short.
int CompareText(const std::wstring& a, const std::wstring& b) {
  const std::size_t n = a.size() < b.size() ? a.size() : b.size();
  const wchar_t* x = a.data();
  const wchar_t* y = b.data();
  for (std::size_t i = 0; i < n; ++i)
    if (x[i] != y[i]) return x[i] < y[i] ? -1 : 1;
  return Sign(a.size(), b.size());
}

}  // namespace

bool NDataModelDataSet::SetFilter(const wchar_t* field, const wchar_t* op, const wchar_t* value) {
  const int index = FindField(field);
  if (index < 0 || !op) return false;
  const std::wstring_view o(op);
  FilterOp fop;
  if (o == L"=") fop = FilterOp::Eq;
  else if (o == L"<>") fop = FilterOp::Ne;
  else if (o == L"<") fop = FilterOp::Lt;
  else if (o == L"<=") fop = FilterOp::Le;
  else if (o == L">") fop = FilterOp::Gt;
  else if (o == L">=") fop = FilterOp::Ge;
  else return false;
  Condition c{index, fop, CString(value ? value : L""), 0, false, 0.0};
  c.valueIsInt = ReadsAsInteger(c.value, c.intValue);
  c.number = _wtof(c.value);
  filter_.push_back(std::move(c));
  return true;
}

void NDataModelDataSet::ClearFilter() { filter_.clear(); }

bool NDataModelDataSet::IsFiltered() const { return !filter_.empty() || !filtered_.rows.empty(); }

bool NDataModelDataSet::Holds(const Condition& c, const NDataValue& v) const {
  int cmp;
  switch (fields_[static_cast<std::size_t>(c.field)].GetFieldType()) {
    case ftInteger:
      cmp = c.valueIsInt ? Sign(v.i, c.intValue) : Sign(static_cast<double>(v.i), c.number);
      break;
    case ftFloat:
      if (std::isnan(v.d) || std::isnan(c.number)) return c.op == FilterOp::Ne;
      cmp = Sign(v.d, c.number);
      break;
    case ftString: {
      const std::wstring& text = v.text.str();
      const std::wstring& wanted = c.value.str();
      // Texts of another length are never equal: = and <> need no compare.
      if ((c.op == FilterOp::Eq || c.op == FilterOp::Ne) && text.size() != wanted.size()) {
        cmp = 1;
        break;
      }
      cmp = CompareText(text, wanted);
      break;
    }
    default: {
      const int r = qztables::ToText(v).str().compare(c.value.str());
      cmp = r < 0 ? -1 : (r > 0 ? 1 : 0);
      break;
    }
  }
  switch (c.op) {
    case FilterOp::Eq: return cmp == 0;
    case FilterOp::Ne: return cmp != 0;
    case FilterOp::Lt: return cmp < 0;
    case FilterOp::Le: return cmp <= 0;
    case FilterOp::Gt: return cmp > 0;
    case FilterOp::Ge: return cmp >= 0;
  }
  return false;
}

bool NDataModelDataSet::Matches(const NDataModelRecord& rec) const {
  for (const Condition& c : filter_)
    if (!Holds(c, rec.values[static_cast<std::size_t>(c.field)])) return false;
  return true;
}

void NDataModelDataSet::RestoreHidden() {
  auto& hidden = filtered_.rows;
  if (hidden.empty()) return;
  ChangedUntold();
  auto& shown = primary_.rows;
  std::vector<std::unique_ptr<NDataModelRecord>> merged;
  merged.reserve(shown.size() + hidden.size());
  std::size_t i = 0, j = 0;
  // A shown row goes first on a tie: rows inserted under the filter take the
  // order of the row they were put before.
  while (i < shown.size() && j < hidden.size()) {
    if (hidden[j]->order < shown[i]->order) merged.push_back(std::move(hidden[j++]));
    else merged.push_back(std::move(shown[i++]));
  }
  for (; i < shown.size(); ++i) merged.push_back(std::move(shown[i]));
  for (; j < hidden.size(); ++j) merged.push_back(std::move(hidden[j]));
  shown = std::move(merged);
  hidden.clear();
}

void NDataModelDataSet::DoFilter() {
  RestoreHidden();
  auto& rows = primary_.rows;
  const std::size_t n = rows.size();
  nextOrder_ = static_cast<long long>(n);
  if (filter_.empty()) {
    for (std::size_t i = 0; i < n; ++i) rows[i]->order = static_cast<long long>(i);
    return;
  }
  ChangedUntold();
  // Three passes, each free of waits on the one before it, so that many rows'
  // memory is asked for at once: the first condition's cell of every row is
  // found (the records' places are known), the cells are tested (their places
  // are known), and the rows are then split.
  constexpr std::size_t kAhead = 48;
  const Condition& first = filter_.front();
  const auto firstField = static_cast<std::size_t>(first.field);
  std::vector<const NDataValue*>& cells = filterCells_;
  cells.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    if (i + kAhead < n) __builtin_prefetch(rows[i + kAhead].get());
    NDataModelRecord& rec = *rows[i];
    // Written only when it moved, so that unmoved rows stay clean in the cache.
    if (rec.order != static_cast<long long>(i)) rec.order = static_cast<long long>(i);
    cells[i] = rec.values.data() + firstField;
  }
  std::vector<unsigned char>& keep = filterKeep_;
  keep.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    if (i + kAhead < n) {
      const char* cell = reinterpret_cast<const char*>(cells[i + kAhead]);
      __builtin_prefetch(cell);
    }
    keep[i] = Holds(first, *cells[i]) ? 1 : 0;
  }
  if (filter_.size() > 1)
    for (std::size_t i = 0; i < n; ++i)
      if (keep[i]) keep[i] = Matches(*rows[i]) ? 1 : 0;
  auto& hidden = filtered_.rows;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (!keep[i]) hidden.push_back(std::move(rows[i]));
    else if (kept++ != i) rows[kept - 1] = std::move(rows[i]);
  }
  rows.resize(kept);
}

void NDataModelDataSet::ResetFilter(int flag) {
  RestoreHidden();
  if (flag == 1) filter_.clear();
}
