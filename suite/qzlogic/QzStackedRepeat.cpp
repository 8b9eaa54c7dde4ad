#include "suite/qzlogic/QzStackedRepeat.h"

#include <set>

#include "suite/qzlogic/BGOpr.h"
#include "suite/qzlogic/CGeLineOpr.h"

void QzFindStackedRepeats(const std::vector<int>& kinds, std::vector<SLPubFun::ErrorInfo>& found) {
  AcArray<AcDbObjectId> ids;
  SLPubFun::GetObjsOfKey(nullptr, kinds, ids);
  if (ids.length() < 2) return;
  CIdMap map;
  SLPubFun::GetObjIn(ids, map, -5);
  std::set<AcDbObjectId> handled;
  for (int i = 0; i < map.GetSize(); ++i) {
    const AcDbObjectId key = map.GetKeyAt(i);
    handled.insert(key);
    const IdArrayPtr& partners = map.GetValueAt(i);
    if (!partners || partners->length() == 0) continue;
    double kb = 0, kt = 0;
    if (!BGOpr::GetBottomTop(key, kb, kt)) continue;
    const CGeBorder kl = CGeLineOpr::Instance()->CreateBorder(key);
    for (const AcDbObjectId& p : *partners) {
      if (handled.count(p)) continue;
      double pb = 0, pt = 0;
      if (!BGOpr::GetBottomTop(p, pb, pt) || !CGeLineOpr::IsRangeInsect(kb, kt, pb, pt, 0, 10)) continue;
      const CGeBorder pl = CGeLineOpr::Instance()->CreateBorder(p);
      if (!kl.IsNull() && !pl.IsNull() && !CGeLineOpr::IsParallel(kl, pl, 0.003, 10.0)) continue;
      SLPubFun::ErrorInfo e;
      e.ErrInfo = L"构件重复";
      e.ObjIds.append(key);
      e.ObjIds.append(p);
      found.push_back(e);
    }
  }
}
