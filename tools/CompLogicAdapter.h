// The three services of the opening-quantity logic that block insertion
// uses, under the names that logic gives them. The logic itself lives with
// the calculation items; until it joins this build, these are the module's
// own plain walks of the drawing, and the callers switch by replacing this
// header's class with that one.
#pragma once
#include "platform/acad/db/database.h"
#include "platform/acad/ge/point3d.h"

class CompLogicAdapter {
 public:
  static CompLogicAdapter* Instance();
  // Appends, in model-space order, every live component entity or vertex:
  // 0 when model space cannot be walked or an id is not valid (stops there).
  int CollectComEntIds(AcDbDatabase* db, AcDbObjectIdArray& ids);
  // 1 for a live component entity.
  int IsComEntity(const AcDbObjectId& id);
  // 1 and the centre of a vertex; 0 (point unchanged) otherwise.
  int GetVertexCent(const AcDbObjectId& id, AcGePoint3d& centre);
};
