// Check types 123 and 124: a beam span whose stirrup spacing is too dense
// (below 50, 0 not counting) or too wide (above 400). Floor rules.
#pragma once
#include "modelcheck/engine/CheckAttr.h"

namespace CheckEntAttr {

class CLiangKJ_JJ_Small : public CCheckAttr {
 public:
  BOOL IsCheckType(int type) override { return type == 123; }
  void CheckFloor(int floorId, AcDbDatabase* floorDb, CheckFindingList& out) override;
  // The spacing a span is judged by: the smaller of two, the one of one.
  static int JudgedSpacing(int first, int second) { return second != 0 && second < first ? second : first; }
  static bool TooDense(int spacing) { return spacing < 50 && spacing != 0; }
};

class CLiangKJ_JJ_Large : public CCheckAttr {
 public:
  BOOL IsCheckType(int type) override { return type == 124; }
  void CheckFloor(int floorId, AcDbDatabase* floorDb, CheckFindingList& out) override;
  static int JudgedSpacing(int first, int second) { return second > first ? second : first; }
  static bool TooWide(int spacing) { return spacing > 400; }
};

CCheckAttr* MakeCLiangKJ_JJ_Small();
CCheckAttr* MakeCLiangKJ_JJ_Large();

}  // namespace CheckEntAttr
