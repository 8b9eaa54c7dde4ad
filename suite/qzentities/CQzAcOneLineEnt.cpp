/*
 * Models a component as a centre line from start to end, with a bulge and a width, and derives its
 * borders and outline by moving that line sideways. OffsetSegment is the core: GetBound uses it
 * for both sides, as do the border getters of CQzAcTrimableEnt. Plan geometry drops the Z of the
 * end points.
 */
#include "suite/qzentities/CQzAcOneLineEnt.h"

#include <cmath>

ACRX_DEFINE_MEMBERS(CQzAcOneLineEnt, CQzAcEntity)
ACRX_DEFINE_MEMBERS(CQzAcTrimableEnt, CQzAcOneLineEnt)

Acad::ErrorStatus CQzAcOneLineEnt::SetCentLine(const AcGePoint3d& start, const AcGePoint3d& end, double bulge) {
  QZ_ASSERT_WRITE();
  // Coincident ends give no direction to offset along, so they are refused, and the old line
  // stays.
  if (!std::isfinite(bulge) || start.distanceTo(end) == 0.0) return Acad::eInvalidInput;
  start_ = start;
  end_ = end;
  bulge_ = bulge;
  return Acad::eOk;
}

Acad::ErrorStatus CQzAcOneLineEnt::SetWidth(double width) {
  QZ_ASSERT_WRITE();
  if (!(width > 0.0)) return Acad::eInvalidInput;
  width_ = width;
  return Acad::eOk;
}

QzBulgeSegment CQzAcOneLineEnt::CentSegment() const {
  return {AcGePoint2d(start_.x, start_.y), AcGePoint2d(end_.x, end_.y), bulge_};
}

QzBulgeSegment CQzAcOneLineEnt::OffsetSegment(double offset) const {
  const QzBulgeSegment c = CentSegment();
  if (!c.isArc()) {
    AcGeVector2d u = c.p1 - c.p0;
    u.normalize();
    // Left is the direction turned a quarter counter-clockwise: from (0, 0) to (1000, 0) it is (0,
    // 1), so offset 100 moves the line to y = 100.
    const AcGeVector2d left(-u.y, u.x);
    return {c.p0 + left * offset, c.p1 + left * offset, 0.0};
  }
  // An arc moves along its radius; the sweep, and so the bulge, stays.
  const AcGePoint2d ctr = c.center();
  const double r = c.radius();
  // Left of travel is towards the centre on a counter-clockwise arc.
  const double nr = c.bulge > 0.0 ? r - offset : r + offset;
  auto moved = [&](const AcGePoint2d& p) {
    AcGeVector2d d = p - ctr;
    d.normalize();
    return ctr + d * nr;
  };
  return {moved(c.p0), moved(c.p1), c.bulge};
}

int CQzAcOneLineEnt::GetCentPoly(AcDbPolyline& line) const {
  line.reset(false, 0);
  if (start_.distanceTo(end_) == 0.0) return 0;
  line.addVertexAt(0, AcGePoint2d(start_.x, start_.y), bulge_);
  line.addVertexAt(1, AcGePoint2d(end_.x, end_.y));
  line.setClosed(false);
  return 1;
}

int CQzAcOneLineEnt::GetBound(AcDbPolyline& outline) const {
  outline.reset(false, 0);
  // A new entity has width 0 and so no outline until SetWidth is called.
  if (width_ <= 0.0 || start_.distanceTo(end_) == 0.0) return 0;
  const QzBulgeSegment left = OffsetSegment(width_ / 2.0);
  const QzBulgeSegment right = OffsetSegment(-width_ / 2.0);
  // Right border forward, across the end, left border back.
  outline.addVertexAt(0, right.p0, right.bulge);
  outline.addVertexAt(1, right.p1, 0.0);
  // The left border is walked from end to start, which reverses its turn, hence the negated bulge.
  // A line from (0, 0) to (1000, 0) of width 200 gives (0, -100), (1000, -100), (1000, 100), (0,
  // 100).
  outline.addVertexAt(2, left.p1, -left.bulge);
  outline.addVertexAt(3, left.p0, 0.0);
  outline.setClosed(true);
  return 1;
}

Acad::ErrorStatus CQzAcOneLineEnt::transformBy(const AcGeMatrix3d& m) {
  QZ_ASSERT_WRITE();
  if (!m.isUniScaledOrtho()) return Acad::eCannotScaleNonUniformly;
  AcGeVector3d x = AcGeVector3d::kXAxis, y = AcGeVector3d::kYAxis;
  x.transformBy(m);
  y.transformBy(m);
  // Both plan axes must stay horizontal. Unlike IsPlanTransform this lets a half turn about X
  // through; seen in plan that is a mirror, and the next check turns the bulge.
  if (std::fabs(x.z) > 1e-9 || std::fabs(y.z) > 1e-9) return Acad::eNotApplicable;
  if (x.crossProduct(y).z < 0.0) bulge_ = -bulge_;
  // Nothing is changed until both matrix checks have passed, so a refused transform leaves the
  // entity whole.
  start_.transformBy(m);
  end_.transformBy(m);
  width_ *= m.scale();
  return Acad::eOk;
}

Acad::ErrorStatus CQzAcOneLineEnt::dwgOutFields(AcDbDwgFiler* filer) const {
  if (CQzAcEntity::dwgOutFields(filer) != Acad::eOk) return filer->filerStatus();
  filer->writeInt32(kQzEntityVersion);
  filer->writePoint3d(start_);
  filer->writePoint3d(end_);
  filer->writeDouble(bulge_);
  filer->writeDouble(width_);
  return filer->filerStatus();
}

Acad::ErrorStatus CQzAcOneLineEnt::dwgInFields(AcDbDwgFiler* filer) {
  if (CQzAcEntity::dwgInFields(filer) != Acad::eOk || QzReadEntityVersion(filer) != Acad::eOk)
    return filer->filerStatus();
  // Same order as dwgOutFields; derived kinds read their own fields after these.
  filer->readPoint3d(&start_);
  filer->readPoint3d(&end_);
  filer->readDouble(&bulge_);
  filer->readDouble(&width_);
  return filer->filerStatus();
}
