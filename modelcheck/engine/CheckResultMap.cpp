/*
 * Keeps findings in lists held by shared pointers, so what Merge appends to a held list shows in
 * every map sharing it.
 */
#include "modelcheck/engine/CheckResultMap.h"

void CCheckResultMap::Merge(int type, const CheckFindingList& findings) {
  const int i = Find(type);
  if (i < 0) {
    auto list = std::make_shared<CheckFindingList>();
    list->Append(findings);
    Add(type, list);
    return;
  }
  CheckFindingListPtr list = GetValueAt(i);
  // A type can be held with a null list; it then gets a list of its own.
  if (!list) list = std::make_shared<CheckFindingList>();
  list->Append(findings);
  SetValueAt(i, list);
}

void CCheckResultMap::CopyFrom(const CCheckResultMap& other) {
  // Without this test, copying a map onto itself would empty it.
  if (&other == this) return;
  RemoveAll();
  for (int i = 0; i < other.GetSize(); ++i) Add(other.GetKeyAt(i), other.GetValueAt(i));
}

const CheckFindingList* CCheckResultMap::Get(int type) const {
  const int i = Find(type);
  return i < 0 ? nullptr : GetValueAt(i).get();
}

int CCheckResultMap::CountOf(int type) const {
  const CheckFindingList* list = Get(type);
  return list ? list->GetSize() : 0;
}

int CCheckResultMap::TotalCount() const {
  int n = 0;
  for (int i = 0; i < GetSize(); ++i)
    if (GetValueAt(i)) n += GetValueAt(i)->GetSize();
  return n;
}
