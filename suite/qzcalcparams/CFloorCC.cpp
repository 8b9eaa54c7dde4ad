#include "suite/qzcalcparams/CFloorCC.h"

#include "suite/qzprojdata/CProject_FloorTable.h"

namespace {

// A whole non-negative number, or -1.
int Number(const CString& text) {
  if (text.IsEmpty() || text.GetLength() > 6) return -1;
  int value = 0;
  for (int i = 0; i < text.GetLength(); ++i) {
    if (text[i] < L'0' || text[i] > L'9') return -1;
    value = value * 10 + (text[i] - L'0');
  }
  return value;
}

}  // namespace

CFloorCC::CFloorCC(const NDataModelDataSet* floors) {
  using F = CProject_FloorTable::CFieldInfo;
  if (!floors) return;
  for (int r = 1; r <= floors->GetRowCount(); ++r)
    storeys_.emplace_back(floors->GetAsInteger(F::id, r), StoreysOfName(floors->GetAsString(F::lcmc, r)));
}

BOOL CFloorCC::GetCC(int floorId, int& storeys) const {
  for (const auto& [id, count] : storeys_)
    if (id == floorId) {
      storeys = count;
      return TRUE;
    }
  return FALSE;
}

int CFloorCC::StoreysOfName(const CString& name) {
  CString text = name;
  text.Trim();
  int cut = text.Find(L'~');
  if (cut < 0) cut = text.Find(L'-', 1);  // a leading "-" is a basement's sign
  if (cut <= 0) return 1;
  const int first = Number(text.Left(cut).Trim());
  const int last = Number(text.Mid(cut + 1).Trim());
  if (first <= 0 || last < first) return 1;
  return last - first + 1;
}
