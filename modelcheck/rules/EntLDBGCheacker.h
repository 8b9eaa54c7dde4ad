// Check type 111: components whose height above ground (the top, mm) is
// more than the limit, 1000 m.
#pragma once
#include "modelcheck/engine/CheckAttr.h"

namespace CheckEntAttr {

class CEntLDBGCheacker : public CCheckAttr {
 public:
  BOOL IsCheckType(int type) override { return type == 111; }
  void CheckFloor(int floorId, AcDbDatabase* floorDb, CheckFindingList& out) override;

  double limit = 1000000.0;
};

CCheckAttr* MakeEntLDBGCheacker();

}  // namespace CheckEntAttr
