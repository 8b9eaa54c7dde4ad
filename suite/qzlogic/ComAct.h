// Component actions of the suite: a component entity's width.
#pragma once
#include "platform/acad/db/object_id.h"

class ComAct {
 public:
  // 1 and the width of a line component (a wall's thickness, a beam's
  // width), a multi-line component or a point component (its size across
  // its x direction); 0 for other entities and ids that do not open.
  static int GetWidth(const AcDbObjectId& id, double& width);
};
