// Check type 114: slabs (401) and rafts (507) on which no slab rebar of
// their level lies.
#pragma once
#include "modelcheck/engine/CheckAttr.h"

namespace CheckEntAttr {

class CBanNoSteel : public CCheckAttr {
 public:
  BOOL IsCheckType(int type) override { return type == 114; }
  void CheckFloor(int floorId, AcDbDatabase* floorDb, CheckFindingList& out) override;
};

CCheckAttr* MakeBanNoSteel();

}  // namespace CheckEntAttr
