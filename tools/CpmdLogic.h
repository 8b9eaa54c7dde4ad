// Quick copy (QIUCKCOPY): copies of chosen components with their related
// objects, dragged within the floor, and the small drawing helpers that the
// block components share.
#pragma once
#include "platform/acad/db/database.h"
#include "platform/acad/ge/point3d.h"

class CCpmdLogic {
 public:
  CCpmdLogic() = default;
  virtual ~CCpmdLogic() = default;

  // The command body.
  void QuickCopy();
  // Places one more copy of the entities at every point the user gives
  // (relative to base) until the point prompt ends.
  void CopyInFloor(AcDbObjectIdArray& ids, AcGePoint3d& base);
  // Copies to other floors; 0 when the floor chooser was cancelled.
  int CopyToFloors(AcDbObjectIdArray& ids);

  static int GetRecordOwnerId(AcDbDatabase* db, AcDbObjectId& owner);
  static void CollectModelSpaceIds(AcDbDatabase* db, AcDbObjectIdArray& ids);
  // The ids whose component type a floor above the base floor may not hold.
  static void GetUpperHiddenIds(const AcDbObjectIdArray& ids, AcDbObjectIdArray& out);

  int CopyMode = 0;       // 0: clashing names get "_1"; 1: the target's component is reused
  int AskOverlap = 1;     // 1 until the overlap question was asked
  int OverlapAnswer = 0;  // non-zero: overlapped components are removed
};
