// Check type 120: a door, window or opening wider than the threshold with
// no lintel (过梁) of its own above it. A floor rule.
#pragma once
#include "modelcheck/engine/CheckAttr.h"
#include "platform/acad/db/polyline.h"

namespace CheckEntAttr {

class CMCNoGL : public CCheckAttr {
 public:
  BOOL IsCheckType(int type) override { return type == 120; }
  void CheckFloor(int floorId, AcDbDatabase* floorDb, CheckFindingList& out) override;

  // 1 and the centre line of an opening (CQzAcDwhEnt) or a bay window
  // (CQzAcPc_Diff); 0 and an empty line for anything else.
  static int GetOpeningCentreLine(const AcDbObjectId& opening, AcDbPolyline& line);
  // 1 and the component a lintel (CQzAcGuoLiang) is attached to; 0 for
  // anything else or a lintel attached to nothing.
  static int GetLintelHost(const AcDbObjectId& lintel, AcDbObjectId& host);
  // An opening of this width needs a lintel.
  bool NeedsLintel(double width) const;

  double threshold = 300.0;  // opening width, mm
};

CCheckAttr* MakeCMCNoGL();

}  // namespace CheckEntAttr
