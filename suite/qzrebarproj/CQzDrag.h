// Dragging entities to a new place. This host draws no rubber band: the
// user answers the point prompt and the caller moves the entities.
#pragma once
#include "platform/acad/db/object_id.h"
#include "platform/acad/ge/point3d.h"

class CQzDrag {
 public:
  static constexpr const wchar_t* kPrompt = L"\n指定插入点:";
  // 5100 and the picked point; any other prompt result as it came (the
  // entities are not moved).
  static int DbObjDragGen(const AcDbObjectIdArray& ids, const AcGePoint3d& base, int flag, AcGePoint3d& picked);
};
