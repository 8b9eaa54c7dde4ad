// The move jig of quick copy: the user gives the place of the copy. This
// host draws no rubber band, so the jig is the point prompt.
#pragma once
#include "platform/acad/db/object_id.h"
#include "platform/acad/ge/point3d.h"
#include "platform/text/cstring.h"

class CQzMoveObjJig {
 public:
  // 5100 with the picked point and offset = picked - base; other prompt
  // results as they came.
  static int MoveObjDrag(AcGeVector3d& offset, const AcGePoint3d& base, const CString& prompt,
                         const AcDbObjectIdArray& ids, const AcDbObjectIdArray& others, AcGePoint3d& picked);
};
