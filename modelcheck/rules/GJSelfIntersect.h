// Check type 134: components whose outline crosses itself, and multi-line
// components that fold back on themselves at their first or last joint.
#pragma once
#include "modelcheck/engine/CheckAttr.h"
#include "platform/collections/afxtempl.h"
#include "suite/qzcadcore/CGeBorder.h"

namespace CheckEntAttr {

class CGJSelfIntersect : public CCheckAttr {
 public:
  BOOL IsCheckType(int type) override { return type == 134; }
  void CheckFloor(int floorId, AcDbDatabase* floorDb, CheckFindingList& out) override;

  // 1 when the multi-line component turns back at its first or last joint,
  // or turns so sharply there that the inner side of the bend runs past
  // the first (last) segment: the inner side, of width w2 on the left and
  // w1 - w2 on the right of the centre line, is cut back by its width x
  // tan(turn / 2). Either joint, either way round; 0 for fewer than two
  // segments.
  static int IsMultiLineFolded(const AcDbObjectId& id);
  // The same test on centre segments and the two width values.
  static int IsFolded(const CArray<CGeBorder>& segs, double w1, double w2);
};

CCheckAttr* MakeGJSelfIntersect();

}  // namespace CheckEntAttr
