#include "suite/qzcalcparams/CFloorCC.h"

#include <cwctype>

#include "suite/qzprojdata/CProject_FloorTable.h"

namespace {

// A whole number at pos (an optional "-" then digits); advances pos.
bool ReadInt(const std::wstring& s, std::size_t& pos, int& value) {
  const std::size_t start = pos;
  if (pos < s.size() && s[pos] == L'-') ++pos;
  const std::size_t digits = pos;
  long long v = 0;
  while (pos < s.size() && std::iswdigit(s[pos]) && pos - digits < 9) v = v * 10 + (s[pos++] - L'0');
  if (pos == digits || (pos < s.size() && std::iswdigit(s[pos]))) {
    pos = start;
    return false;
  }
  value = static_cast<int>(s[start] == L'-' ? -v : v);
  return true;
}

void SkipBlanks(const std::wstring& s, std::size_t& pos) {
  while (pos < s.size() && std::iswspace(s[pos])) ++pos;
}

}  // namespace

void CFloorCC::Reset() { storeys_.clear(); }

BOOL CFloorCC::ParseStoreyRange(const CString& name, int& first, int& last) {
  const std::wstring s = name.GetString();
  std::size_t pos = 0;
  int a = 0, b = 0;
  SkipBlanks(s, pos);
  if (!ReadInt(s, pos, a)) return FALSE;
  SkipBlanks(s, pos);
  if (pos >= s.size() || (s[pos] != L'~' && s[pos] != L'\uFF5E')) return FALSE;
  ++pos;
  SkipBlanks(s, pos);
  if (!ReadInt(s, pos, b)) return FALSE;
  SkipBlanks(s, pos);
  if (pos != s.size() || a >= b) return FALSE;
  first = a;
  last = b;
  return TRUE;
}

BOOL CFloorCC::Init(const NDataModelDataSet* sortedFloors) {
  storeys_.clear();
  if (sortedFloors == nullptr) return FALSE;
  using F = CProject_FloorTable::CFieldInfo;
  for (int row = 1; row <= sortedFloors->GetRowCount(); ++row) {
    const int floorId = sortedFloors->GetAsInteger(F::id, row);
    const double height = sortedFloors->GetAsFloat(F::cg, row);
    int first = 0, last = 0;
    if (!ParseStoreyRange(sortedFloors->GetAsString(F::lcmc, row), first, last))
      first = last = sortedFloors->GetAsInteger(F::showid, row);
    for (int n = first; n <= last; ++n)
      if (IndexOf(n) < 0) storeys_.push_back({n, floorId, height});
  }
  return TRUE;
}

int CFloorCC::IndexOf(int storey) const {
  for (std::size_t i = 0; i < storeys_.size(); ++i)
    if (storeys_[i].number == storey) return static_cast<int>(i);
  return -1;
}

BOOL CFloorCC::GetCC(int floorId, CArray<int>& storeys) const {
  storeys.RemoveAll();
  for (const Storey& s : storeys_)
    if (s.floorId == floorId) storeys.Add(s.number);
  return storeys.GetSize() > 0;
}

BOOL CFloorCC::GetCCNext(int storey, int& next) const {
  const int i = IndexOf(storey);
  if (i < 0 || i + 1 >= static_cast<int>(storeys_.size())) return FALSE;
  next = storeys_[static_cast<std::size_t>(i) + 1].number;
  return TRUE;
}

BOOL CFloorCC::GetFloorId(int storey, int& floorId) const {
  const int i = IndexOf(storey);
  if (i < 0) return FALSE;
  floorId = storeys_[static_cast<std::size_t>(i)].floorId;
  return TRUE;
}

BOOL CFloorCC::GetCcCg(int storey, double& height) const {
  const int i = IndexOf(storey);
  if (i < 0 || !(storeys_[static_cast<std::size_t>(i)].height > 0.0)) return FALSE;
  height = storeys_[static_cast<std::size_t>(i)].height;
  return TRUE;
}
