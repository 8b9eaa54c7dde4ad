#include "suite/qzlogic/CFastBGCache.h"

#include "suite/qzlogic/BGOpr.h"

void CFastBGCache::CalBG(const AcArray<AcDbObjectId>& ids) {
  for (const AcDbObjectId& id : ids) {
    double bottom = 0.0, top = 0.0;
    if (BGOpr::GetBottomTop(id, bottom, top))
      records_[id] = BG{bottom, top};
    else
      records_.erase(id);
  }
}

void CFastBGCache::SetBG(const AcDbObjectId& id, double first, double second) { records_[id] = BG{first, second}; }

const CFastBGCache::BG* CFastBGCache::GetBG(const AcDbObjectId& id) const {
  const auto it = records_.find(id);
  return it == records_.end() ? nullptr : &it->second;
}
