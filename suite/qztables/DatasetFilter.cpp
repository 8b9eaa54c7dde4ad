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

bool NDataModelDataSet::Matches(const NDataModelRecord& rec) const {
  for (const Condition& c : filter_) {
    const NDataValue& v = rec.values[static_cast<std::size_t>(c.field)];
    int cmp;
    switch (fields_[static_cast<std::size_t>(c.field)].GetFieldType()) {
      case ftInteger:
        cmp = c.valueIsInt ? Sign(v.i, c.intValue) : Sign(static_cast<double>(v.i), c.number);
        break;
      case ftFloat:
        if (std::isnan(v.d) || std::isnan(c.number)) {
          if (c.op != FilterOp::Ne) return false;
          continue;
        }
        cmp = Sign(v.d, c.number);
        break;
      case ftString: {
        const int r = v.text.str().compare(c.value.str());
        cmp = r < 0 ? -1 : (r > 0 ? 1 : 0);
        break;
      }
      default: {
        const int r = qztables::ToText(v).str().compare(c.value.str());
        cmp = r < 0 ? -1 : (r > 0 ? 1 : 0);
        break;
      }
    }
    bool ok = false;
    switch (c.op) {
      case FilterOp::Eq: ok = cmp == 0; break;
      case FilterOp::Ne: ok = cmp != 0; break;
      case FilterOp::Lt: ok = cmp < 0; break;
      case FilterOp::Le: ok = cmp <= 0; break;
      case FilterOp::Gt: ok = cmp > 0; break;
      case FilterOp::Ge: ok = cmp >= 0; break;
    }
    if (!ok) return false;
  }
  return true;
}

void NDataModelDataSet::RestoreHidden() {
  auto& hidden = filtered_.rows;
  if (hidden.empty()) return;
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
  long long order = 0;
  for (auto& rec : rows) rec->order = order++;
  nextOrder_ = order;
  if (filter_.empty()) return;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (!Matches(*rows[i])) filtered_.rows.push_back(std::move(rows[i]));
    else if (kept++ != i) rows[kept - 1] = std::move(rows[i]);
  }
  rows.resize(kept);
}

void NDataModelDataSet::ResetFilter(int flag) {
  RestoreHidden();
  if (flag == 1) filter_.clear();
}
