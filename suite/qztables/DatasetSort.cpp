// The stable multi-key sort of the visible rows.
#include <algorithm>

#include "suite/qztables/NDataModelDataSet.h"
#include "suite/qztables/CellValue.h"

void NDataModelDataSet::ResetSortField() { sort_.clear(); }

bool NDataModelDataSet::AddSortField(const wchar_t* field, int ascending) {
  const int index = FindField(field);
  if (index < 0) return false;
  // Fields added earlier weigh more; a later one is consulted only when those before it tie.
  sort_.emplace_back(index, ascending != 0);
  return true;
}

void NDataModelDataSet::Sort() {
  if (sort_.empty() || primary_.rows.size() < 2) return;
  struct Key {
    std::size_t field;
    NFieldType type;
    bool ascending;
  };
  std::vector<Key> keys;
  for (const auto& [field, asc] : sort_)
    keys.push_back({static_cast<std::size_t>(field), fields_[static_cast<std::size_t>(field)].GetFieldType(), asc});
  std::stable_sort(primary_.rows.begin(), primary_.rows.end(),
                   [&keys](const std::unique_ptr<NDataModelRecord>& a, const std::unique_ptr<NDataModelRecord>& b) {
                     for (const Key& k : keys) {
                       const int c = qztables::CompareCells(a->values[k.field], b->values[k.field], k.type);
                       // Descending flips the test, not the list, so tied rows keep their order
                       // either way. With the first key ascending and the second descending,
                       // (1,5), (1,7), (0,9) become (0,9), (1,7), (1,5).
                       if (c != 0) return k.ascending ? c < 0 : c > 0;
                     }
                     // Full ties must give false, as stable_sort needs a strict ordering.
                     return false;
                   });
}
