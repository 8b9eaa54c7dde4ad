// Check type 113: columns of the top storey (no column above them) whose
// edge/corner type is not set.
//
// A next floor without a drawing copy, or one whose copy cannot be read,
// holds no column: the floor's columns are then all top columns, so that
// a roof floor drawn without a drawing does not leave the floor below
// shown clean.
#pragma once
#include "modelcheck/engine/CheckAttr.h"
#include "modelcheck/rules/FloorAccess.h"

namespace CheckEntAttr {

class CBJZhuNoSET : public CCheckAttr {
 public:
  BOOL IsCheckType(int type) override { return type == 113; }
  void CheckFloor(int floorId, AcDbDatabase* floorDb, CheckFindingList& out) override;
  void SetFloorAccess(FloorAccess* access) { floors_ = access; }

 private:
  FloorAccess* floors_ = nullptr;
};

CCheckAttr* MakeBJZhuNoSET();

}  // namespace CheckEntAttr
