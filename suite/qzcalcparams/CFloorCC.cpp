/*
 * Expands the sorted floor rows into a list of storeys and a separate list of storey counts by
 * floor id. Init rebuilds both from scratch, and the queries then search them in order. A query
 * about a storey finds its place in the list first, and its successor is simply the next entry.
 */
#include "suite/qzcalcparams/CFloorCC.h"

#include "suite/qzprojdata/CProject_FloorTable.h"

namespace {

// A whole non-negative number, or -1.
int Number(const CString& text) {
  // Six digits at most keep the value within int. Empty text and signs also give -1.
  if (text.IsEmpty() || text.GetLength() > 6) return -1;
  int value = 0;
  for (int i = 0; i < text.GetLength(); ++i) {
    if (text[i] < L'0' || text[i] > L'9') return -1;
    value = value * 10 + (text[i] - L'0');
  }
  return value;
}

}  // namespace

CFloorCC::CFloorCC(const NDataModelDataSet* floors) { Init(floors); }

void CFloorCC::Reset() {
  storeys_.clear();
  counts_.clear();
}

BOOL CFloorCC::ParseStoreyRange(const CString& name, int& first, int& last) {
  CString text = name;
  text.Trim();
  // The tilde forms are tried before the hyphen. "3~5" cuts at 1 into 3 and 5; "-1" finds no
  // hyphen from position 1 on and is no range.
  int cut = text.Find(L'~');
  if (cut < 0) cut = text.Find(L'\uFF5E');
  if (cut < 0) cut = text.Find(L'-', 1);  // a leading "-" is a basement's sign
  if (cut <= 0) return FALSE;
  const int a = Number(text.Left(cut).Trim());
  const int b = Number(text.Mid(cut + 1).Trim());
  // Zero, unreadable parts (-1) and falling ranges are refused here, before first and last are
  // written.
  if (a <= 0 || b < a) return FALSE;
  first = a;
  last = b;
  return TRUE;
}

int CFloorCC::StoreysOfName(const CString& name) {
  int first = 0, last = 0;
  return ParseStoreyRange(name, first, last) ? last - first + 1 : 1;
}

BOOL CFloorCC::Init(const NDataModelDataSet* sortedFloors) {
  Reset();
  if (sortedFloors == nullptr) return FALSE;
  using F = CProject_FloorTable::CFieldInfo;
  for (int row = 1; row <= sortedFloors->GetRowCount(); ++row) {
    const int floorId = sortedFloors->GetAsInteger(F::id, row);
    // A set without the height field gives 0, which GetCcCg reports as no height.
    const double height = sortedFloors->FindField(F::cg) >= 0 ? sortedFloors->GetAsFloat(F::cg, row) : 0.0;
    const CString name = sortedFloors->GetAsString(F::lcmc, row);
    // The count comes from the name alone, even if an earlier floor holds some of the numbers.
    // After "1~3", a floor "3~5" counts 3 storeys but lists only 4 and 5.
    counts_.emplace_back(floorId, StoreysOfName(name));
    int first = 0, last = 0;
    if (!ParseStoreyRange(name, first, last)) {
      // A name that is no range gives one storey, numbered by the show id, or by the row when the
      // set has no such field.
      const int show = sortedFloors->FindField(F::showid) >= 0 ? sortedFloors->GetAsInteger(F::showid, row) : row;
      first = last = show;
    }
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

// The first row with this id answers; storeys is left as it was when none has it.
BOOL CFloorCC::GetCC(int floorId, int& storeys) const {
  for (const auto& [id, count] : counts_)
    if (id == floorId) {
      storeys = count;
      return TRUE;
    }
  return FALSE;
}

BOOL CFloorCC::GetCC(int floorId, CArray<int>& storeys) const {
  storeys.RemoveAll();
  for (const Storey& s : storeys_)
    if (s.floorId == floorId) storeys.Add(s.number);
  return storeys.GetSize() > 0;
}

// Next follows list order, not arithmetic: if -1 is followed by 1 in the table, the storey after
// -1 is 1.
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
