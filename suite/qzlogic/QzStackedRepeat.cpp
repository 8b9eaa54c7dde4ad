#include "suite/qzlogic/QzStackedRepeat.h"

#include "suite/qzlogic/BGOpr.h"
#include "suite/qzarxcore/CQzAcDbOpenAction.h"
#include "suite/qzentities/Qzentities.h"
#include "suite/qzlogic/CGeLineOpr.h"
#include "suite/qzlogic/QzHandledIds.h"

namespace {

// The centre segments of a line component (one-line or multi-line: walls,
// beams ...); false for any other entity.
bool CentreOf(const AcDbObjectId& id, CArray<CGeBorder>& borders) {
  {
    CQzAcDbOpenAction open;
    if (open.OpenEntity(id, AcDb::kForRead) != Acad::eOk) return false;
    const AcDbEntity* e = open.GetEntity();
    if (CQzAcOneLineEnt::cast(e) == nullptr && CQzAcMultiLineEnt::cast(e) == nullptr) return false;
  }
  return CGeLineOpr::Instance()->CreateBorder(id, borders, CGeLineOpr::kCentre) > 0;
}

// Two line components lie on one line when a segment of each runs parallel
// and collinear with the other.
bool Collinear(const CArray<CGeBorder>& a, const CArray<CGeBorder>& b) {
  for (int i = 0; i < a.GetSize(); ++i)
    for (int j = 0; j < b.GetSize(); ++j)
      if (CGeLineOpr::IsParallel(a[i], b[j], 0.003, 10.0)) return true;
  return false;
}

}  // namespace

void QzFindStackedRepeats(const std::vector<int>& kinds, std::vector<SLPubFun::ErrorInfo>& found) {
  AcArray<AcDbObjectId> ids;
  SLPubFun::GetObjsOfKey(nullptr, kinds, ids);
  QzFindStackedRepeatsIn(ids, found);
}

void QzFindStackedRepeatsIn(const AcArray<AcDbObjectId>& ids, std::vector<SLPubFun::ErrorInfo>& found) {
  if (ids.length() < 2) return;
  CIdMap map;
  SLPubFun::GetObjIn(ids, map, -5);
  QzHandledIds handled(map);
  for (int i = 0; i < map.GetSize(); ++i) {
    const AcDbObjectId key = map.GetKeyAt(i);
    handled.Mark(key);
    const IdArrayPtr& partners = map.GetValueAt(i);
    if (!partners || partners->length() == 0) continue;
    double kb = 0, kt = 0;
    if (!BGOpr::GetBottomTop(key, kb, kt)) continue;
    CArray<CGeBorder> kl;
    const bool keyLine = CentreOf(key, kl);
    for (const AcDbObjectId& p : *partners) {
      if (handled.Has(p)) continue;
      double pb = 0, pt = 0;
      if (!BGOpr::GetBottomTop(p, pb, pt) || !CGeLineOpr::IsRangeInsect(kb, kt, pb, pt, 0, 10)) continue;
      CArray<CGeBorder> pl;
      const bool partnerLine = CentreOf(p, pl);
      // A line component is the same as another only along one line.
      if ((keyLine || partnerLine) && !(keyLine && partnerLine && Collinear(kl, pl))) continue;
      SLPubFun::ErrorInfo e;
      e.ErrInfo = L"构件重复";
      e.ObjIds.append(key);
      e.ObjIds.append(p);
      found.push_back(e);
    }
  }
}
