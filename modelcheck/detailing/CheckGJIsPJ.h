// Check type 106: components whose reinforcement was never entered. The
// project check looks at the rebar parameters of the configured types (and
// the custom components, 809); the floor check at the slabs (401) that no
// slab rebar lies on.
#pragma once
#include "modelcheck/engine/CheckAttr.h"
#include "suite/qztables/NDataModelDataSet.h"

namespace CheckEntAttr {

class CCheckGJIsPJ : public CCheckAttr {
 public:
  BOOL IsCheckType(int type) override { return type == 106; }
  void CheckProject(CheckFindingList& out) override;
  void CheckFloor(int floorId, AcDbDatabase* floorDb, CheckFindingList& out) override;

  // Whether a parameter set (rows with Hide other than "0" left out) holds
  // a reinforcement: type 809 a row of parmtype 4 whose display name ends
  // in "筋" and whose value is "已设置"; any other type a row of parmtype 3
  // whose display name ends in "筋" with a value.
  static bool HasRebar(const NDataModelDataSet& set, bool custom809);
};

// A new rule object for the engine's registration table.
CCheckAttr* MakeCCheckGJIsPJ();

}  // namespace CheckEntAttr
