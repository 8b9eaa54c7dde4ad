/*
 * Computes plan areas in m2 from drawing geometry in mm, and lists duplicates. The building and
 * site-levelling areas both start from OutlinePolygons, the second after growing the outline; the
 * balcony area is summed entity by entity. Each call reads the drawing afresh and keeps nothing
 * between calls.
 */
#include "suite/qzmiscmodel/CModelScatterExport.h"

#include "suite/qzlogic/QzStackedRepeat.h"

#include <cmath>

#include "platform/acad/db/host_services.h"
#include "platform/acad/db/open_object.h"
#include "suite/qzentities/CQzAcYangTai.h"
#include "suite/qzlogic/SLPubFun.h"
#include "suite/qzwallmodel/WallBands.h"

namespace {

constexpr double kMm2PerM2 = 1e6;

AcDbDatabase* Working() { return acdbHostApplicationServices()->workingDatabase(); }

// Makes each outline ring a polygon without holes. Without a working database the result is empty,
// and the areas built on it are 0.
qzwall::BMultiPolygon OutlinePolygons() {
  qzwall::BMultiPolygon out;
  if (Working() == nullptr) return out;
  for (const qzwall::BRing& ring : qzwall::OuterOutline(Working())) {
    qzwall::BPolygon p;
    p.outer() = ring;
    out.push_back(p);
  }
  return out;
}

}  // namespace

void CModelScatterExport::GetJZMJ(double& area) { area = boost::geometry::area(OutlinePolygons()) / kMm2PerM2; }

void CModelScatterExport::GetCTMJ(double& area) {
  area = 0.0;
  if (Working() == nullptr) return;
  AcDbObjectIdArray ids;
  SLPubFun::GetObjsOfKey(Working(), CQzAcYangTai::desc(), ids);
  for (const AcDbObjectId& id : ids) {
    CQzAcYangTai* balcony = nullptr;
    if (acdbOpenObject(balcony, id, AcDb::kForRead) != Acad::eOk) continue;
    AcDbPolyline outline;
    double a = 0.0;
    if (balcony->GetBound(outline)) outline.getArea(a);
    balcony->close();
    // The absolute value makes the sum independent of the direction in which the outline is drawn.
    // Balconies without an outline add 0.
    area += std::fabs(a) / 2.0 / kMm2PerM2;
  }
}

void CModelScatterExport::GetPZCDMJ(double& area) { GetPZCDMJ(2000.0, area); }

void CModelScatterExport::GetPZCDMJ(const double& extension, double& area) {
  namespace bg = boost::geometry;
  const qzwall::BMultiPolygon outline = OutlinePolygons();
  // Written as a negated comparison so that a NaN extension also falls back to the plain outline
  // area.
  if (outline.empty() || !(extension > 0.0)) {
    area = bg::area(outline) / kMm2PerM2;
    return;
  }
  qzwall::BMultiPolygon grown;
  // Mitred joins keep square corners: a 10 m by 8 m outline grown by 2000 becomes 14 m by 12 m,
  // 168 m2.
  bg::buffer(outline, grown, bg::strategy::buffer::distance_symmetric<double>(extension),
             bg::strategy::buffer::side_straight(), bg::strategy::buffer::join_miter(),
             bg::strategy::buffer::end_flat(), bg::strategy::buffer::point_square());
  area = bg::area(grown) / kMm2PerM2;
}

void CModelScatterExport::GetSCOCRepeat(std::vector<SLPubFun::ErrorInfo>& found) {
  std::vector<int> types;
  for (int t = 900; t <= 999; ++t) types.push_back(t);
  AcArray<AcDbObjectId> ids;
  SLPubFun::GetObjsOfComtype(nullptr, types, ids);
  QzFindStackedRepeatsIn(ids, found);
}
