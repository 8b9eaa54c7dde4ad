// The elevations of a floor's entities, read once for a run of overlap
// tests: per entity a record of two elevations (mm), the first its bottom
// and the second its top, as BGOpr::GetBottomTop gives them (each
// component's parameters read once). An entity whose elevations cannot be
// read has no record.
#pragma once
#include <unordered_map>

#include "platform/acad/db/object_id.h"
#include "platform/collections/acarray.h"
#include "suite/qzlogic/BGOpr.h"

class CFastBGCache {
 public:
  struct BG {
    double first = 0.0;
    double second = 0.0;
  };

  explicit CFastBGCache(int floorId) : floorId_(floorId) {}
  int GetFloorId() const { return floorId_; }
  // Reads (again) the elevations of the entities.
  void CalBG(const AcArray<AcDbObjectId>& ids);
  // Sets a record, as a reader other than BGOpr would.
  void SetBG(const AcDbObjectId& id, double first, double second);
  // The entity's record, or nullptr when it has none.
  const BG* GetBG(const AcDbObjectId& id) const;

 private:
  struct Component {
    bool ok = false;
    BGOpr::ComBG bg;
  };
  int floorId_;
  std::unordered_map<AcDbObjectId, BG> records_;
  std::unordered_map<int, Component> components_;
};
