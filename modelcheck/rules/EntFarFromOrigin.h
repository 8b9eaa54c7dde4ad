// Check type 112: components without a valid outline, and components with
// an outline vertex farther than the limit (seven digits of mm) from the
// origin. All invalid ones are reported before all far ones.
#pragma once
#include "modelcheck/engine/CheckAttr.h"

namespace CheckEntAttr {

class CEntFarFromOrigin : public CCheckAttr {
 public:
  BOOL IsCheckType(int type) override { return type == 112; }
  void CheckFloor(int floorId, AcDbDatabase* floorDb, CheckFindingList& out) override;

  double limit = 1000000.0;
};

CCheckAttr* MakeEntFarFromOrigin();

}  // namespace CheckEntAttr
