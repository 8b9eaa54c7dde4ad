// Units of stored quantities: a unit may carry a multiplier ("10m3",
// "100m2"), and a stored quantity is then in that many base units.
#pragma once
#include "platform/text/cstring.h"

class CCalUnitManager {
 public:
  static CCalUnitManager* Instance();
  // The quantity in base units: the number the text starts with times the
  // unit's leading multiplier (1 when it has none). Text that starts with
  // no number gives 0.
  double RevertQuantity(const CString& quantity, const CString& unit) const;
  // The unit's leading multiplier: 10 for "10m3", 1 for "m3" or "".
  static double UnitMultiplier(const CString& unit);
};
