// The keys of an overlap map (SLPubFun::GetObjIn) already walked, as the
// duplicate walks ask of each partner: "was it a key before?". Only ids
// that are someone's partner can be asked about, so only those are kept;
// a walk over many keys with few partners stays cheap.
#pragma once
#include <vector>

#include "suite/qzlogic/SLPubFun.h"

class QzHandledIds {
 public:
  explicit QzHandledIds(const CIdMap& map);
  // The key at this position of the walk is handled from now on.
  void Mark(const AcDbObjectId& key);
  bool Has(const AcDbObjectId& id) const;

 private:
  // The position of the id among the partners, or -1.
  long Find(const AcDbObjectId& id) const;

  std::vector<Adesk::IntPtr> partners_;  // sorted, each once
  std::vector<char> handled_;            // beside partners_
};
