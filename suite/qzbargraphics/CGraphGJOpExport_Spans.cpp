// What the model check's beam and slab rules ask of the rebar graphics.
#include <algorithm>
#include <cmath>
#include <vector>

#include "suite/qzarxcore/CQzAcDbOpenAction.h"
#include "suite/qzbargraphics/CGraphGJOpExport.h"
#include "suite/qzentities/Qzentities.h"
#include "suite/qzlogic/BGOpr.h"
#include "suite/qzlogic/CGeLineOpr.h"
#include "suite/qzlogic/PlanShape.h"

// The slab supplies only its database and level, read in an inner block so that its open action
// has ended before the drawing is searched. Found bars are appended after whatever the list
// already holds, and the return counts just those added here.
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
  // The query holds a single slab, so its matches are all in the front list. They are positions in
  // candidates, not in all, which still has the bars of other levels.
  const std::vector<std::vector<int>> pairs = qzplan::OverlapPairs({slab}, candidates, -5.0);
  int added = 0;
  for (int j : pairs.front()) {
    bars.append(candidates[static_cast<std::size_t>(j)]);
    ++added;
  }
  return added;
}

// The height of the piece left beside the thickest slab or raft that meets it at mid-span. A piece
// from 0 to 600 with a slab from 480 to 600 gives 600 - 120 = 480; with no slab the full 600 comes
// back. 0 also stands for a piece that cannot be read.
int CGraphGJOpExport::GetHW(const AcArray<AcDbObjectId>& slabs, const AcArray<AcDbObjectId>& rafts,
                            const CGeBorder& span, const AcDbObjectId& piece) {
  double bottom = 0.0, top = 0.0, width = 0.0;
  {
    TQzAcDbOpenAcTion<CQzAcOneLineEnt> line(piece);
    if (!line) return 0;
    width = line->GetWidth();
  }
  if (!BGOpr::GetBottomTop(piece, bottom, top)) return 0;
  const AcGePoint3d middle = span.GetPointLCent();
  double thickest = 0.0;
  for (const AcArray<AcDbObjectId>* list : {&slabs, &rafts})
    for (const AcDbObjectId& id : *list) {
      qzplan::PlanShape shape;
      // Distance is taken from the centre line, so half the width reaches the side face; the extra
      // 1 admits a slab that just touches it. A width of 300 accepts up to 151.
      if (!qzplan::ShapeOf(id, shape) || qzplan::DistanceTo(shape, middle) > width / 2.0 + 1.0) continue;
      double b = 0.0, t = 0.0;
      if (!BGOpr::GetBottomTop(id, b, t) || t < bottom - 1.0 || t > top + 1.0) continue;
      thickest = std::max(thickest, t - b);
    }
  return static_cast<int>(std::lround(top - bottom - thickest));
}

CLiangLogic* CLiangLogic::Instance() {
  static CLiangLogic logic;
  return &logic;
}

// On equal distances the earlier piece wins. When no piece yields a centre line, the result is 0
// and closest keeps its old value.
int CLiangLogic::GetClosestLiang(const AcGePoint3d& point, const AcArray<AcDbObjectId>& pieces,
                                 AcDbObjectId& closest) const {
  double best = -1.0;
  for (const AcDbObjectId& id : pieces) {
    const CGeBorder centre = CGeLineOpr::Instance()->CreateBorder(id);
    if (centre.IsNull()) continue;
    const double d = centre.GetClosestDist(point);
    if (best < 0 || d < best) {
      best = d;
      closest = id;
    }
  }
  return best < 0 ? 0 : 1;
}
