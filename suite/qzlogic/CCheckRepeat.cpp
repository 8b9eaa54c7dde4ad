/*
 * Decides whether two entities are duplicates through a chain of tests that stops at the first
 * failure. The four public checks differ only in the entity class they demand and in whether
 * centre lines must match. Check compares class, then plan outline, then lines, then heights. The
 * offset from SetBG_DesSubSrc persists between calls, so it has to be set anew whenever the floor
 * relation changes.
 */
#include "suite/qzlogic/CCheckRepeat.h"

#include "suite/qzarxcore/CQzAcDbOpenAction.h"
#include "suite/qzentities/Qzentities.h"
#include "suite/qzlogic/BGOpr.h"
#include "suite/qzlogic/CGeLineOpr.h"
#include "suite/qzlogic/PlanShape.h"
#include "suite/qzprojdb/CProjectFloorOpr.h"

namespace {

constexpr double kPlanOverlap = -5.0;
constexpr double kHeightShare = 10.0;

struct Probe {
  const AcRxClass* cls = nullptr;
  int floorId = 0;
};

bool ProbeOf(const AcDbObjectId& id, const AcRxClass* kind, Probe& probe) {
  TQzAcDbOpenAcTion<CQzAcEntity> ent(id);
  if (!ent || !ent->isKindOf(kind)) return false;
  // kind admits a whole family, but the exact class is recorded, so that Check can reject two
  // different classes of the same family.
  probe.cls = ent->isA();
  probe.floorId = ent->GetFloorId();
  return true;
}

bool CentreLines(const AcDbObjectId& id, CArray<CGeBorder>& borders) {
  return CGeLineOpr::Instance()->CreateBorder(id, borders, CGeLineOpr::kCentre) > 0;
}

bool Collinear(const CArray<CGeBorder>& a, const CArray<CGeBorder>& b) {
  // One matching pair among all the centre segments is enough.
  for (int i = 0; i < a.GetSize(); ++i)
    for (int j = 0; j < b.GetSize(); ++j)
      if (CGeLineOpr::IsParallel(a[i], b[j], 0.003, 10.0)) return true;
  return false;
}

// The difference of the two floors' bottoms (a's less b's); 0 for one floor
// or when either floor's bottom is unknown.
double FloorShift(int floorA, int floorB) {
  if (floorA == floorB) return 0.0;
  int baseA = 0, baseB = 0;
  if (!CProjectFloorOpr::GetFloorLDMBG(floorA, baseA) || !CProjectFloorOpr::GetFloorLDMBG(floorB, baseB)) return 0.0;
  // Widened before subtracting, so the difference cannot overflow an int.
  return static_cast<double>(baseA) - static_cast<double>(baseB);
}

}  // namespace

int CCheckRepeat::Check(const AcDbObjectId& a, const AcDbObjectId& b, int flag, const AcRxClass* kind,
                        bool line) const {
  if (a == b) return 0;
  Probe pa, pb;
  if (!ProbeOf(a, kind, pa) || !ProbeOf(b, kind, pb) || pa.cls != pb.cls) return 0;
  qzplan::PlanShape sa, sb;
  if (!qzplan::ShapeOf(a, sa) || !qzplan::ShapeOf(b, sb) || !qzplan::Overlaps(sa, sb, kPlanOverlap)) return 0;
  if (line) {
    CArray<CGeBorder> la, lb;
    if (!CentreLines(a, la) || !CentreLines(b, lb) || !Collinear(la, lb)) return 0;
  }
  if (flag == 0) return 1;
  // Elevations are read only from here on, so unreadable ones do not matter with flag 0.
  double ab = 0, at = 0, bb = 0, bt = 0;
  if (!BGOpr::GetBottomTop(a, ab, at) || !BGOpr::GetBottomTop(b, bb, bt)) return 0;
  // With a's floor at 0, b's at 3000 and no offset, shift is -3000 and b's 3000 to 6000 is
  // compared as 0 to 3000. An offset of -3000 brings shift back to 0, which puts b one storey up
  // again.
  const double shift = FloorShift(pa.floorId, pb.floorId) - offset_;
  return CGeLineOpr::IsRangeInsect(ab, at, bb + shift, bt + shift, 0, kHeightShare) ? 1 : 0;
}

int CCheckRepeat::CheckDotRepeat(const AcDbObjectId& a, const AcDbObjectId& b, int flag) const {
  return Check(a, b, flag, CQzAcDotEnt::desc(), false);
}

int CCheckRepeat::CheckLineRepeat(const AcDbObjectId& a, const AcDbObjectId& b, int flag) const {
  return Check(a, b, flag, CQzAcOneLineEnt::desc(), true);
}

int CCheckRepeat::CheckMLineRepeat(const AcDbObjectId& a, const AcDbObjectId& b, int flag) const {
  return Check(a, b, flag, CQzAcMultiLineEnt::desc(), true);
}

int CCheckRepeat::CheckAreaRepeat(const AcDbObjectId& a, const AcDbObjectId& b, int flag) const {
  return Check(a, b, flag, CQzAcAreaEnt::desc(), false);
}
