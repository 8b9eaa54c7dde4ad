/*
 * Reports openings wider than the threshold that have no lintel of their own. Openings are first
 * matched with candidate lintels by position; the width is then taken as the length of the
 * opening's centre line, and a candidate counts only if it is on the same level and attached to
 * that very opening.
 */
#include "modelcheck/detailing/MCNoGL.h"

#include <vector>

#include "modelcheck/detailing/EntityFindings.h"
#include "suite/qzarxcore/CQzAcDbOpenAction.h"
#include "suite/qzarxcore/geo/QzFunGeo.h"
#include "suite/qzentities/Qzentities.h"
#include "suite/qzlogic/SLPubFun.h"
#include "suite/qzshared/calc/qzcommon_number.h"

namespace CheckEntAttr {

// The opening is tried as a CQzAcDwhEnt first and as a bay window next; any other entity has no
// centre line here.
int CMCNoGL::GetOpeningCentreLine(const AcDbObjectId& opening, AcDbPolyline& line) {
  TQzAcDbOpenAcTion<CQzAcEntity> ent(opening);
  if (!ent) return 0;
  if (const CQzAcDwhEnt* dwh = CQzAcDwhEnt::cast(ent.Get())) return dwh->GetCentPoly(line) ? 1 : 0;
  if (const CQzAcPc_Diff* bay = CQzAcPc_Diff::cast(ent.Get())) return bay->GetCentPoly(line) ? 1 : 0;
  return 0;
}

// The type is tested first, so an entity that is not a lintel never supplies a host.
int CMCNoGL::GetLintelHost(const AcDbObjectId& lintel, AcDbObjectId& host) {
  TQzAcDbOpenAcTion<CQzAcEntity> ent(lintel);
  if (!ent || !ent->isKindOf(CQzAcGuoLiang::desc())) return 0;
  return ent->GetHostObjId(host);
}

// Strictly wider: at the threshold of 300 an opening of 300 needs no lintel.
bool CMCNoGL::NeedsLintel(double width) const { return qzcommon::CompareDbl(width, threshold) == 1; }

void CMCNoGL::CheckFloor(int floorId, AcDbDatabase* floorDb, CheckFindingList& out) {
  AcArray<AcDbObjectId> lintels, openings;
  SLPubFun::GetObjsOfKey(floorDb, CQzAcGuoLiang::desc(), lintels);
  SLPubFun::GetObjsOfComtype(floorDb, {601, 602, 603, 604, 605}, openings);
  FilterIds(120, openings);
  if (openings.isEmpty()) return;
  CIdMap over;
  SLPubFun::GetObjIn(openings, lintels, over, 0.0);
  std::vector<AcDbObjectId> offenders;
  for (int i = 0; i < over.GetSize(); ++i) {
    const AcDbObjectId opening = over.GetKeyAt(i);
    const int level = SLPubFun::GetLevel(opening);
    AcDbPolyline centre;
    // Stays 0 when no centre line is found, and such an opening is then skipped as too narrow
    // instead of reported.
    double width = 0.0;
    if (GetOpeningCentreLine(opening, centre)) QzFun::geo::GetLenth(centre, width);
    if (!NeedsLintel(width)) continue;
    bool covered = false;
    for (const AcDbObjectId& lintel : *over.GetValueAt(i)) {
      AcDbObjectId host;
      // Position alone is not enough: a lintel attached to a neighbouring opening, or to nothing,
      // leaves this one uncovered.
      if (SLPubFun::GetLevel(lintel) == level && GetLintelHost(lintel, host) && host == opening) {
        covered = true;
        break;
      }
    }
    // An opening whose candidate list is empty also arrives here uncovered and is reported.
    if (!covered) offenders.push_back(opening);
  }
  AddEntityFindings(floorId, offenders, 120, L"所在处没布置过梁", out);
}

// Returns a new object of which nothing is kept here, so releasing it falls to the caller.
CCheckAttr* MakeCMCNoGL() {
  auto* rule = new CMCNoGL;
  rule->threshold = 300.0;
  return rule;
}

}  // namespace CheckEntAttr
