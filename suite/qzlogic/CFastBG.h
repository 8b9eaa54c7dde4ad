// Elevations of a floor's components read in one go (mm, from +-0.000).
#pragma once
#include "platform/acad/db/object_id.h"

class CFastBG {
 public:
  explicit CFastBG(int floorId) : floorId_(floorId) {}
  // 1 and first = the top, second = the bottom of the component (BGOpr:
  // the drawing's values, overridden by the parameters "ddbg" / "dbg");
  // 0 when they cannot be read.
  int GetBG(const AcDbObjectId& id, double& first, double& second) const;
  int GetFloorId() const { return floorId_; }

 private:
  int floorId_;
};
