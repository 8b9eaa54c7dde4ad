// Check type 125: a beam span without top bars or without bottom bars (a
// foundation beam, 104, has them the other way up). A floor rule.
#pragma once
#include "modelcheck/engine/CheckAttr.h"
#include "platform/collections/afxtempl.h"

namespace CheckEntAttr {

class CLiangNoSXBGJ : public CCheckAttr {
 public:
  BOOL IsCheckType(int type) override { return type == 125; }
  void CheckFloor(int floorId, AcDbDatabase* floorDb, CheckFindingList& out) override;

  // The spans (from 0) without top bars and without bottom bars, from the
  // beam's through bars and the spans' support, mid-span and bottom fields.
  static void GetSpansWithoutBars(const AcDbObjectId& beam, int isFoundationBeam, CUIntArray& noTop,
                                  CUIntArray& noBottom);
  // One span's judgement: (top missing, bottom missing).
  static std::pair<bool, bool> Missing(bool foundation, const CString& topThrough, const CString& bottomThrough,
                                       const CString& left, const CString& mid, const CString& right,
                                       const CString& bottom);
};

CCheckAttr* MakeCLiangNoSXBGJ();

}  // namespace CheckEntAttr
