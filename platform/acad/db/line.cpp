#include "platform/acad/db/line.h"

#include <cmath>

ACRX_DEFINE_MEMBERS(AcDbLine, AcDbCurve)

Acad::ErrorStatus AcDbLine::setStartPoint(const AcGePoint3d& p) {
  QZ_ASSERT_WRITE();
  start_ = p;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::setEndPoint(const AcGePoint3d& p) {
  QZ_ASSERT_WRITE();
  end_ = p;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getStartParam(double& param) const {
  param = 0.0;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getEndParam(double& param) const {
  param = start_.distanceTo(end_);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getPointAtParam(double param, AcGePoint3d& point) const {
  const double len = start_.distanceTo(end_);
  if (param < -kQzOnCurveTol || param > len + kQzOnCurveTol) return Acad::eInvalidInput;
  point = len > 0.0 ? start_ + (end_ - start_) * (param / len) : start_;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getParamAtPoint(const AcGePoint3d& point, double& param) const {
  const AcGeVector3d d = end_ - start_;
  const double len = d.length();
  if (len == 0.0) {
    if (point.distanceTo(start_) > kQzOnCurveTol) return Acad::eInvalidInput;
    param = 0.0;
    return Acad::eOk;
  }
  const double t = (point - start_).dotProduct(d) / len;
  if (t < -kQzOnCurveTol || t > len + kQzOnCurveTol) return Acad::eInvalidInput;
  if ((start_ + d * (t / len)).distanceTo(point) > kQzOnCurveTol) return Acad::eInvalidInput;
  param = t;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getDistAtParam(double param, double& dist) const {
  if (param < -kQzOnCurveTol || param > start_.distanceTo(end_) + kQzOnCurveTol) return Acad::eInvalidInput;
  dist = param;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getParamAtDist(double dist, double& param) const {
  if (dist < -kQzOnCurveTol || dist > start_.distanceTo(end_) + kQzOnCurveTol) return Acad::eInvalidInput;
  param = dist;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getGeomExtents(AcDbExtents& extents) const {
  extents = AcDbExtents(start_, end_);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::transformBy(const AcGeMatrix3d& m) {
  QZ_ASSERT_WRITE();
  start_.transformBy(m);
  end_.transformBy(m);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::dwgOutFields(AcDbDwgFiler* filer) const {
  if (AcDbCurve::dwgOutFields(filer) != Acad::eOk) return filer->filerStatus();
  filer->writePoint3d(start_);
  filer->writePoint3d(end_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbLine::dwgInFields(AcDbDwgFiler* filer) {
  if (AcDbCurve::dwgInFields(filer) != Acad::eOk) return filer->filerStatus();
  filer->readPoint3d(&start_);
  filer->readPoint3d(&end_);
  return filer->filerStatus();
}
