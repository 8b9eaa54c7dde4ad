// What the model check's beam and slab rules ask of the rebar graphics.
#include <vector>

#include "suite/qzarxcore/CQzAcDbOpenAction.h"
#include "suite/qzbargraphics/CGraphGJOpExport.h"
#include "suite/qzentities/Qzentities.h"
#include "suite/qzlogic/PlanShape.h"

int CGraphGJOpExport::GetBanJinOnBan(const AcDbObjectId& slab, AcArray<AcDbObjectId>& bars) {
  AcDbDatabase* db = slab.database();
  int level = 0;
  {
    TQzAcDbOpenAcTion<CQzAcBan> ban(slab);
    if (!ban || db == nullptr) return 0;
    level = ban->GetLevel();
  }
  AcArray<AcDbObjectId> all;
  SLPubFun::GetObjsOfKey(db, CQzAcBanJin::desc(), all);
  std::vector<AcDbObjectId> candidates;
  for (const AcDbObjectId& id : all)
    if (SLPubFun::GetLevel(id) == level) candidates.push_back(id);
  const std::vector<std::vector<int>> pairs = qzplan::OverlapPairs({slab}, candidates, -5.0);
  int added = 0;
  for (int j : pairs.front()) {
    bars.append(candidates[static_cast<std::size_t>(j)]);
    ++added;
  }
  return added;
}
