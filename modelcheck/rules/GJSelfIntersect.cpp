#include "modelcheck/rules/GJSelfIntersect.h"

#include <cmath>

#include "modelcheck/rules/EntityFinding.h"
#include "suite/qzarxcore/QzFunEnt.h"
#include "suite/qzcadcore/QzPoly.h"
#include "suite/qzentities/CQzAcMultiLineEnt.h"
#include "suite/qzlogic/CGeLineOpr.h"
#include "suite/qzlogic/ComAct.h"
#include "suite/qzlogic/SLPubFun.h"
#include "suite/qzshared/calc/QzcommonCompare.h"

namespace CheckEntAttr {

namespace {

constexpr double kAngleTolerance = 0.08726646259971647;  // 5 degrees
constexpr double kPi = 3.14159265358979323846;

}  // namespace

CCheckAttr* MakeGJSelfIntersect() { return new CGJSelfIntersect; }

int CGJSelfIntersect::IsFolded(const CArray<CGeBorder>& segs, double w1, double w2) {
  const int n = segs.GetSize();
  if (n < 2) return 0;
  const AcGeVector3d z(0, 0, 1);
  // The first joint: a is the turn from the first segment into the second,
  // read backwards (from the second's start to the first's end): below pi a
  // turn to the right (the inner side is the right one, w1 - w2), above pi
  // to the left (w2). The text's "c <= 1" took every turn as one to the
  // right and a turn to the left gave a negative cut, never a fold.
  double a = segs[1].GetVectorBegin().angleTo(segs[0].GetVectorEnd(), z);
  int c = qzcommon::CompareDbl(a, kPi, kAngleTolerance);
  if (c == 0) return 1;
  double h = c < 0 ? (w1 - w2) * std::tan(a / 2.0) : w2 * std::tan((2.0 * kPi - a) / 2.0);
  if (qzcommon::CompareDbl(segs[0].GetLength(), h) <= 0) return 1;
  // The last joint: a is the turn from the last but one segment into the
  // last: below pi to the left (w2), above pi to the right (w1 - w2).
  a = segs[n - 2].GetVectorEnd().angleTo(segs[n - 1].GetVectorBegin(), z);
  c = qzcommon::CompareDbl(a, kPi, kAngleTolerance);
  if (c == 0) return 1;
  h = c == 1 ? (w1 - w2) * std::tan((2.0 * kPi - a) / 2.0) : w2 * std::tan(a / 2.0);
  return qzcommon::CompareDbl(segs[n - 1].GetLength(), h) > 0 ? 0 : 1;
}

int CGJSelfIntersect::IsMultiLineFolded(const AcDbObjectId& id) {
  double w1 = 0.0, w2 = 0.0;
  ComAct::GetWidth(id, w1, w2);
  CArray<CGeBorder> segs;
  CGeLineOpr::Instance()->CreateBorder(id, segs, CGeLineOpr::kCentre);
  return IsFolded(segs, w1, w2);
}

void CGJSelfIntersect::CheckFloor(int floorId, AcDbDatabase* floorDb, CheckFindingList& out) {
  AcArray<AcDbObjectId> ids;
  SLPubFun::GetAllCustomEnt(floorDb, ids);
  FilterIds(134, ids);
  for (const AcDbObjectId& id : ids) {
    AcDbPolyline outline;
    SLPubFun::GetBound(id, outline);
    const bool crosses = QzPoly::IsSelfIntersect(outline) != 0;
    if (crosses || (QzFun::ent::IsKindOf(id, CQzAcMultiLineEnt::desc()) && IsMultiLineFolded(id)))
      out.Add(EntityFinding(floorId, id, 134, L"存在自相交现象"));
  }
}

}  // namespace CheckEntAttr
