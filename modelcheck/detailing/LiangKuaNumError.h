// Check type 126: a beam whose label states another number of spans than
// the drawing holds ("KL1(3A)": 3 spans and one cantilever end, 4; "B" two
// ends). A floor rule.
#pragma once
#include "modelcheck/engine/CheckAttr.h"

namespace CheckEntAttr {

class CLiangKuaNumError : public CCheckAttr {
 public:
  BOOL IsCheckType(int type) override { return type == 126; }
  void CheckFloor(int floorId, AcDbDatabase* floorDb, CheckFindingList& out) override;

  // The beam entity's label; name unchanged when the beam does not open.
  static void GetBeamEntityName(const AcDbObjectId& beam, CString& name);
  // The number of spans a label states, the component's name taken out of
  // it first (an empty name takes nothing out): the number in the first
  // parentheses, plus 1 for an "A", plus 2 for a "B"; 0 without parentheses.
  static int StatedSpanCount(CString label, const CString& name);
};

CCheckAttr* MakeCLiangKuaNumError();

}  // namespace CheckEntAttr
