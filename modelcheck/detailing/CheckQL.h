// Check type 119: a masonry wall with a free height run of at least the
// threshold and no ring beam (圈梁) along it. A floor rule.
#pragma once
#include "modelcheck/engine/CheckAttr.h"
#include "suite/qzcadcore/CGeBorder.h"

namespace CheckEntAttr {

class CCheckQL : public CCheckAttr {
 public:
  BOOL IsCheckType(int type) override { return type == 119; }
  void CheckFloor(int floorId, AcDbDatabase* floorDb, CheckFindingList& out) override;

  // Keeps the ids whose centre line runs along the wall line (parallel
  // within 0.001 rad, on it within 10 mm).
  static void KeepAlignedObjects(const CGeBorder& wallLine, AcArray<AcDbObjectId>& ids);
  // Keeps the ring beams whose projection on the wall line is at least
  // half the wall line's length.
  static void KeepCoveringRingBeams(const CGeBorder& wallLine, AcArray<AcDbObjectId>& ids);
  // The beams of the runs along the wall: each run joined from one beam and
  // the beams of its type that run on from it; a run counts when its
  // projection on the wall line is at least half the wall's length.
  static void CollectBeamRuns(const CGeBorder& wallLine, const AcArray<AcDbObjectId>& beams,
                              AcArray<AcDbObjectId>& out);

  double threshold = 4000.0;  // free height, mm
};

CCheckAttr* MakeCCheckQL();

}  // namespace CheckEntAttr
