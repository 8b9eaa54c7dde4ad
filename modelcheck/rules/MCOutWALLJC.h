// Check type 115: openings (601 to 605) that reach beyond the walls that
// hold them: a part of the opening's border segments that no wall of its
// level covers along its centre line.
//
// An opening's border segments are its centre-line segments, which lie on
// its wall's centre line (docs/model-check-geometry.md); an opening drawn
// across a corner has two, the first and the last tested.
#pragma once
#include "modelcheck/engine/CheckAttr.h"
#include "suite/qzcadcore/CGeBorder.h"

namespace CheckEntAttr {

class CMCOutWALLJC : public CCheckAttr {
 public:
  BOOL IsCheckType(int type) override { return type == 115; }
  void CheckFloor(int floorId, AcDbDatabase* floorDb, CheckFindingList& out) override;

  // 1 and the part of border that the wall's centre line covers, when the
  // two run parallel (0.087 rad) and border's middle lies within 10.0 of
  // the centre line; 0 otherwise.
  static int GetWallCoveredPart(const CGeBorder& border, const CGeBorder& centre, CGeBorder& piece);
};

CCheckAttr* MakeMCOutWALLJC();

}  // namespace CheckEntAttr
