/*
 * Filters a list through a hash set in one pass; the array overload builds that set, so repeated
 * ids in it change nothing.
 */
#include "modelcheck/rules/IdListDifference.h"

void RemoveIdsFrom(AcArray<AcDbObjectId>& from, const std::unordered_set<AcDbObjectId>& removed) {
  if (removed.empty()) return;
  AcArray<AcDbObjectId> kept;
  for (const AcDbObjectId& id : from)
    if (removed.count(id) == 0) kept.append(id);
  from = kept;
}

void RemoveIdsFrom(AcArray<AcDbObjectId>& from, const AcArray<AcDbObjectId>& removed) {
  RemoveIdsFrom(from, std::unordered_set<AcDbObjectId>(removed.begin(), removed.end()));
}
