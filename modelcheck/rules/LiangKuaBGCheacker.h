// Check type 110: beams whose neighbouring spans do not meet in height at
// their common point: the drawn pieces on either side of a joint have
// height ranges apart. One finding per beam, naming every such joint.
#pragma once
#include "modelcheck/engine/CheckAttr.h"
#include "platform/acad/ge/point3d.h"
#include "platform/collections/afxtempl.h"
#include "suite/qzcadcore/CGeBorder.h"

namespace CheckEntAttr {

class CLiangKuaBGCheacker : public CCheckAttr {
 public:
  BOOL IsCheckType(int type) override { return type == 110; }
  void CheckFloor(int floorId, AcDbDatabase* floorDb, CheckFindingList& out) override;

  // The spans' centre segments (GetLiangKuaBorders).
  static int GetSpanBorders(const AcDbObjectId& beam, CArray<CGeBorder>& borders);
  // Of the candidates, the one running the given way at the point that
  // reaches farthest along it; the first candidate when none runs that
  // way; null for none.
  static AcDbObjectId PickSegmentInDirection(const AcArray<AcDbObjectId>& candidates, const AcGePoint3d& point,
                                             const AcGeVector3d& direction);

  double unused = 1000000.0;  // set at registration; the rule does not read it
};

CCheckAttr* MakeLiangKuaBGCheacker();

}  // namespace CheckEntAttr
