/*
 * Keeps one bottom and top per entity, the entity's own values overlaid with its component's
 * parameters. Component parameters stay in components_ between CalBG calls.
 */
#include "suite/qzlogic/CFastBGCache.h"

#include "suite/qzlogic/BGOpr.h"

void CFastBGCache::CalBG(const AcArray<AcDbObjectId>& ids) {
  for (const AcDbObjectId& id : ids) {
    double bottom = 0.0, top = 0.0;
    int comId = -1;
    bool ok = BGOpr::GetEntityBG(id, bottom, top, comId) != 0;
    if (ok) {
      // A component's parameters are read once, however many entities it has.
      auto it = components_.find(comId);
      if (it == components_.end()) {
        Component c;
        c.ok = BGOpr::GetComBG(comId, c.bg) != 0;
        it = components_.emplace(comId, c).first;
      }
      // A component that cannot be read fails its entities too, and their earlier records are
      // erased below.
      ok = it->second.ok;
      // Each bound is overridden alone: 0 to 3000 with only a top of 2800 becomes 0 to 2800.
      if (it->second.bg.hasBottom) bottom = it->second.bg.bottom;
      if (it->second.bg.hasTop) top = it->second.bg.top;
    }
    if (ok)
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
