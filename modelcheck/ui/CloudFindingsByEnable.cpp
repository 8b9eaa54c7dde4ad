/*
 * Splits each list by the enable mark and shrinks it in place, so whoever shares the list sees the
 * change.
 */
#include "modelcheck/ui/CloudFindingsByEnable.h"

#include <utility>
#include <vector>

void MoveFindingsWithEnable(CCheckResultMap& from, int enable, CCheckResultMap& into) {
  for (int i = 0; i < from.GetSize(); ++i) {
    const CheckFindingListPtr& list = from.GetValueAt(i);
    if (!list) continue;
    std::vector<ComIdErrorInfo>& shown = list->vec();
    CheckFindingList taken;
    // The matches are copied out before the compaction below overwrites their places.
    for (std::size_t k = shown.size(); k-- > 0;)
      if (shown[k].enable == enable) taken.Add(shown[k]);
    if (taken.IsEmpty()) continue;
    std::size_t kept = 0;
    for (std::size_t k = 0; k < shown.size(); ++k)
      if (shown[k].enable != enable) shown[kept++] = std::move(shown[k]);
    shown.resize(kept);
    into.Merge(from.GetKeyAt(i), taken);
  }
}
