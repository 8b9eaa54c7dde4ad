/*
 * Turns drawing entities into plan segments and compares or cuts such segments. The two
 * CreateBorder methods open an entity for reading and return segments by value, one reducing it to
 * a single segment, the other listing its outline or centre line. IsParallel, IsRangeInsect and
 * Subtract work on values alone and open nothing, so they can be used on segments from other
 * sources as well.
 */
#include "suite/qzlogic/CGeLineOpr.h"

#include <algorithm>
#include <cmath>

#include "platform/acad/db/circle.h"
#include "platform/acad/db/line.h"
#include "platform/acad/db/polyline.h"
#include "suite/qzarxcore/CQzAcDbOpenAction.h"
#include "suite/qzlogic/AreaOpr.h"
#include "suite/qzarxcore/geo/QzFunBorder.h"
#include "suite/qzcadcore/QzPoly.h"
#include "suite/qzentities/CQzAcMultiLineEnt.h"
#include "suite/qzentities/CQzAcOneLineEnt.h"
#include "suite/qzentities/CQzAcSteelBarEnt.h"

namespace {

// The centre polyline of a line component; false for other entities.
bool CentrePolyOf(const AcDbEntity& entity, AcDbPolyline& centre) {
  if (const auto* one = CQzAcOneLineEnt::cast(&entity)) return one->GetCentPoly(centre) != 0;
  if (const auto* multi = CQzAcMultiLineEnt::cast(&entity)) return multi->GetCentPoly(centre) != 0;
  return false;
}

// The run of a rebar region's bars: across the middle of its outline's
// extents along their longer side (along x for a square).
CGeBorder BarRunOf(const CQzAcSteelBarEnt& bars) {
  AcDbPolyline outline;
  AcDbExtents box;
  if (!bars.GetBound(outline) || outline.getGeomExtents(box) != Acad::eOk) return {};
  const AcGePoint3d lo = box.minPoint(), hi = box.maxPoint();
  const double cx = (lo.x + hi.x) / 2.0, cy = (lo.y + hi.y) / 2.0;
  // Extents of 4000 by 1000 from the origin give a run from (0, 500) to (4000, 500).
  if (hi.x - lo.x >= hi.y - lo.y) return CGeBorder(AcGePoint3d(lo.x, cy, 0), AcGePoint3d(hi.x, cy, 0));
  return CGeBorder(AcGePoint3d(cx, lo.y, 0), AcGePoint3d(cx, hi.y, 0));
}

// The kinds are tried in turn and the first match decides. A multi-line component has no single
// segment here and ends as a null border.
CGeBorder SingleBorderOf(const AcDbEntity& entity) {
  if (const auto* bars = CQzAcSteelBarEnt::cast(&entity)) return BarRunOf(*bars);
  if (const AcDbLine* line = AcDbLine::cast(&entity)) return CGeBorder(line->startPoint(), line->endPoint());
  if (const AcDbArc* arc = AcDbArc::cast(&entity)) {
    double t0 = 0.0, t1 = 0.0;
    arc->getStartParam(t0);
    arc->getEndParam(t1);
    AcGePoint3d a, m, b;
    arc->getPointAtParam(t0, a);
    // The point at the middle parameter tells which way the arc bulges, which its two ends alone
    // leave open.
    arc->getPointAtParam(0.5 * (t0 + t1), m);
    arc->getPointAtParam(t1, b);
    return CGeBorder::FromThreePoints(a, m, b);
  }
  // Declared at this level because single may point to it until the segments are read.
  AcDbPolyline centre;
  const AcDbPolyline* single = AcDbPolyline::cast(&entity);
  if (single == nullptr && CQzAcOneLineEnt::cast(&entity) != nullptr && CentrePolyOf(entity, centre)) single = &centre;
  if (single == nullptr) return {};
  CArray<CGeBorder> borders;
  // A polyline of several segments is rejected rather than represented by its first one.
  if (QzPoly::GetBorders(*single, borders) != 1) return {};
  return borders[0];
}

}  // namespace

CGeLineOpr* CGeLineOpr::Instance() {
  static CGeLineOpr instance;
  return &instance;
}

CGeBorder CGeLineOpr::CreateBorder(const AcDbObjectId& id) const {
  CQzAcDbOpenAction open;
  if (open.OpenEntity(id, AcDb::kForRead) != Acad::eOk) return {};
  const CGeBorder border = SingleBorderOf(*open.GetEntity());
  return border.IsNull() ? CGeBorder() : border;
}

int CGeLineOpr::CreateBorder(const AcDbObjectId& id, CArray<CGeBorder>& borders, BorderKind kind) const {
  CQzAcDbOpenAction open;
  if (open.OpenEntity(id, AcDb::kForRead) != Acad::eOk) return 0;
  const AcDbEntity& entity = *open.GetEntity();
  AcDbPolyline centre;
  // Entities that are no line components, or whose centre line cannot be had, fall through to the
  // outline even for kCentre.
  if (kind == kCentre && CentrePolyOf(entity, centre)) return QzPoly::GetBorders(centre, borders);
  return QzFun::GetBorderFrom(entity, borders);
}

bool CGeLineOpr::IsParallel(const CGeBorder& a, const CGeBorder& b, double angleTol, double distTol) {
  if (a.IsNull() || b.IsNull()) return false;
  AcGeVector3d u = a.GetPointEnd() - a.GetPointBegin(), v = b.GetPointEnd() - b.GetPointBegin();
  // Only plan directions count; a segment without plan length would leave nothing to normalise and
  // is refused next.
  u.z = v.z = 0;
  if (u.length() == 0 || v.length() == 0) return false;
  u.normalize();
  v.normalize();
  // For unit vectors this is the sine of the angle between them, and its absolute value makes
  // opposite directions parallel too. The min keeps rounding just above 1 from making asin return
  // NaN.
  const double cross = std::fabs(u.x * v.y - u.y * v.x);
  if (std::asin(std::min(1.0, cross)) > angleTol) return false;
  const AcGePoint3d m = b.GetPointLCent(), p = a.GetPointBegin();
  // Distance of b's mid point from a's line: with a from (0, 0) along x and m = (500, 2) it is 2.
  const double off = std::fabs((m.x - p.x) * u.y - (m.y - p.y) * u.x);
  return off <= distTol;
}

// The ends of a range may come in either order. [0, 3000] and [5000, 2800] share 200; ranges that
// only touch share 0 and fail for a tol of 0.
bool CGeLineOpr::IsRangeInsect(double b1, double t1, double b2, double t2, int, double tol) {
  const double lo = std::max(std::min(b1, t1), std::min(b2, t2));
  const double hi = std::min(std::max(b1, t1), std::max(b2, t2));
  return hi - lo > tol;
}

int CGeLineOpr::Subtract(const CGeBorder& border, const CArray<CGeBorder>& pieces, CArray<CGeBorder>& rest, double tol) {
  if (border.IsNull()) return 0;
  std::vector<std::pair<double, double>> covered;
  for (const CGeBorder& piece : pieces) {
    if (piece.IsNull()) continue;
    double f0 = AreaOpr::ProjectFraction(border, piece.GetPointBegin());
    double f1 = AreaOpr::ProjectFraction(border, piece.GetPointEnd());
    // A piece may run against the border, so its fractions are put in order before they are
    // clipped to it; pieces wholly beyond an end drop out.
    if (f0 > f1) std::swap(f0, f1);
    f0 = std::max(f0, 0.0);
    f1 = std::min(f1, 1.0);
    if (f1 > f0) covered.emplace_back(f0, f1);
  }
  std::sort(covered.begin(), covered.end());
  const double length = border.GetPlanLength();
  int added = 0;
  double from = 0.0;
  auto keep = [&](double f0, double f1) {
    // Fractions are scaled to a length here because tol is a distance, not a fraction.
    if ((f1 - f0) * length <= tol) return;
    rest.Add(border.GetSubBorder(f0, f1));
    ++added;
  };
  // Sweeps the sorted cover from the start. Covers 0.2 to 0.4 and 0.3 to 0.6 leave 0 to 0.2 and
  // 0.6 to 1; the max keeps a piece nested in an earlier one from moving the front back.
  for (const auto& [f0, f1] : covered) {
    if (f0 > from) keep(from, f0);
    from = std::max(from, f1);
  }
  if (from < 1.0) keep(from, 1.0);
  return added;
}
