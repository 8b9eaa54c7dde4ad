// The findings of a run, one list per check type, in the order the types
// were first added. A list may be shared by several maps: copying a map
// copies its keys and list pointers, never the findings.
#pragma once
#include <memory>

#include "modelcheck/engine/ComIdErrorInfo.h"
#include "platform/collections/afxtempl.h"
#include "suite/qzshared/collections/CMapA2BArray.h"

using CheckFindingList = CArray<ComIdErrorInfo>;
using CheckFindingListPtr = std::shared_ptr<CheckFindingList>;

class CCheckResultMap : public CMapA2BArray<int, CheckFindingListPtr> {
 public:
  // Merges one check's findings of type: a new type gets a new list holding
  // copies of them, appended at the end of the map (also when there are
  // none); a type already held gets the copies appended to its shared list.
  void Merge(int type, const CheckFindingList& findings);
  // Empties this map and takes every (type, list) pair of other, in order.
  void CopyFrom(const CCheckResultMap& other);
  // The list of type, or null.
  const CheckFindingList* Get(int type) const;
  // The number of findings held for type; 0 when the type is not held.
  int CountOf(int type) const;
  // The findings of every list.
  int TotalCount() const;
};
