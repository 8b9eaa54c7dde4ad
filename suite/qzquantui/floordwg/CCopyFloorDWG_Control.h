// The quantity UI's part of a copy of components into another floor's
// drawing: the memo of which source component became which target
// component, and what the copies take on after the clone.
#pragma once
#include "platform/acad/db/id_mapping.h"
#include "platform/collections/afxtempl.h"

class CCopyFloorDWG_Control {
 public:
  // One source component and its component on the target floor.
  struct CCopyGJInfo {
    int srcComId = 0;
    int dstComId = 0;
  };
  using Memo = CArray<CCopyGJInfo*>;

  // The target of a source component in the memo: 1 and its id.
  static int FindTarget(const Memo& memo, int srcComId, int& dstComId);
  // Frees the memo's pairs and empties it.
  static void FreeMemo(Memo& memo);

  // After the clone into the target floor, each cloned component entity
  // whose component the memo maps takes on its target component: the
  // component id, its name, the target's floor, and elevations moved from
  // its own floor to the target's (an elevation at the source floor's
  // bottom or top goes to the target's bottom or top, any other keeps its
  // height above the floor's bottom); the copy is unlocked. The number of
  // entities changed.
  static int AfterCopyOneFloor(const Memo& memo, AcDbIdMapping& idMap);
};
