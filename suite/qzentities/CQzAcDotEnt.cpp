/*
 * Stores a point component as an insertion point, a unit x direction in plan, and two side
 * lengths. The corners are not stored: GetBound works them out from these values on each call. The
 * setters and transformBy keep the direction flat and of unit length, which GetBound relies on for
 * the right size. dwgOutFields and dwgInFields must list the fields in the same order.
 */
#include "suite/qzentities/CQzAcDotEnt.h"

ACRX_DEFINE_MEMBERS(CQzAcDotEnt, CQzAcEntity)
ACRX_DEFINE_MEMBERS(CQzAcPole, CQzAcDotEnt)
ACRX_DEFINE_MEMBERS(CQzAcDuJi, CQzAcDotEnt)
ACRX_DEFINE_MEMBERS(CQzAcZhuDun, CQzAcDotEnt)

Acad::ErrorStatus CQzAcDotEnt::SetInsertPt(const AcGePoint3d& p) {
  QZ_ASSERT_WRITE();
  insert_ = p;
  return Acad::eOk;
}

Acad::ErrorStatus CQzAcDotEnt::SetVctX(const AcGeVector3d& v) {
  QZ_ASSERT_WRITE();
  AcGeVector3d plan(v.x, v.y, 0.0);
  // Tested after z is dropped, so a vertical vector is refused too. A vector (3, 4, 7) is stored
  // as (0.6, 0.8, 0).
  if (plan.isZeroLength()) return Acad::eInvalidInput;
  vctX_ = plan.normal();
  return Acad::eOk;
}

Acad::ErrorStatus CQzAcDotEnt::SetSize(double width, double height) {
  QZ_ASSERT_WRITE();
  // Written as a negated comparison so that NaN is refused along with zero and negative sizes.
  if (!(width > 0.0) || !(height > 0.0)) return Acad::eInvalidInput;
  width_ = width;
  height_ = height;
  return Acad::eOk;
}

int CQzAcDotEnt::GetBound(AcDbPolyline& outline) const {
  outline.reset(false, 0);
  if (width_ <= 0.0 || height_ <= 0.0) return 0;
  const AcGeVector3d x = vctX_ * (width_ / 2.0);
  // Z cross x gives the y direction, a quarter turn counterclockwise. With x along (1, 0, 0), size
  // 600 by 400 and insertion at the origin, the corners run (-300, -200), (300, -200), (300, 200),
  // (-300, 200).
  const AcGeVector3d y = AcGeVector3d::kZAxis.crossProduct(vctX_) * (height_ / 2.0);
  const AcGePoint3d corners[4] = {insert_ - x - y, insert_ + x - y, insert_ + x + y, insert_ - x + y};
  for (unsigned int i = 0; i < 4; ++i) outline.addVertexAt(i, AcGePoint2d(corners[i].x, corners[i].y));
  outline.setClosed(true);
  return 1;
}

Acad::ErrorStatus CQzAcDotEnt::transformBy(const AcGeMatrix3d& m) {
  QZ_ASSERT_WRITE();
  if (!IsPlanTransform(m)) return Acad::eCannotScaleNonUniformly;
  const double s = m.scale();
  insert_.transformBy(m);
  vctX_.transformBy(m);
  vctX_.z = 0.0;
  // The matrix scales the direction as well; without this the factor would count twice in
  // GetBound, once here and once in the sizes.
  vctX_.normalize();
  width_ *= s;
  height_ *= s;
  return Acad::eOk;
}

Acad::ErrorStatus CQzAcDotEnt::dwgOutFields(AcDbDwgFiler* filer) const {
  if (CQzAcEntity::dwgOutFields(filer) != Acad::eOk) return filer->filerStatus();
  filer->writeInt32(kQzEntityVersion);
  filer->writePoint3d(insert_);
  filer->writeVector3d(vctX_);
  filer->writeDouble(width_);
  filer->writeDouble(height_);
  return filer->filerStatus();
}

Acad::ErrorStatus CQzAcDotEnt::dwgInFields(AcDbDwgFiler* filer) {
  if (CQzAcEntity::dwgInFields(filer) != Acad::eOk || QzReadEntityVersion(filer) != Acad::eOk)
    return filer->filerStatus();
  filer->readPoint3d(&insert_);
  filer->readVector3d(&vctX_);
  filer->readDouble(&width_);
  filer->readDouble(&height_);
  return filer->filerStatus();
}
