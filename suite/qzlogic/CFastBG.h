// Elevations of a floor's component entities for many look-ups (BGOpr's
// bottom and top: the drawing's, overridden by the component parameters
// "dbg" and "ddbg").
#pragma once
#include "platform/acad/db/object_id.h"

class CFastBG {
 public:
  explicit CFastBG(int floorId) : floorId_(floorId) {}
  // 1, the top (first) and the bottom (second) elevation of the entity,
  // mm; 0 when they cannot be read.
  int GetBG(const AcDbObjectId& id, double& first, double& second) const;
  int GetFloorId() const { return floorId_; }

 private:
  int floorId_;
};
