// Check type 117: a beam span whose web is high enough to need side bars
// (腰筋) but has none. A floor rule.
#pragma once
#include "modelcheck/engine/CheckAttr.h"
#include "platform/collections/afxtempl.h"
#include "suite/qzcadcore/CGeBorder.h"

namespace CheckEntAttr {

class CLiangFGNoYJ : public CCheckAttr {
 public:
  BOOL IsCheckType(int type) override { return type == 117; }
  void CheckFloor(int floorId, AcDbDatabase* floorDb, CheckFindingList& out) override;

  // Every span's centre segment, in span order (none for a beam that does
  // not open).
  static void GetSpanBorders(const AcDbObjectId& beam, CArray<CGeBorder>& borders);
  // Every span's side-bar text: the span's own "cmyj", else the beam's.
  static void GetSpanSideBars(const AcDbObjectId& beam, CStringArray& texts);
  // A span of web height hw (mm) and side-bar text offends.
  bool SpanOffends(int webHeight, const CString& sideBars) const {
    return static_cast<double>(webHeight) >= threshold && sideBars.IsEmpty();
  }

  double threshold = 450.0;  // web height, mm
};

CCheckAttr* MakeCLiangFGNoYJ();

}  // namespace CheckEntAttr
