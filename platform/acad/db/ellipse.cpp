#include "platform/acad/db/ellipse.h"

#include <algorithm>
#include <cmath>

ACRX_DEFINE_MEMBERS(AcDbEllipse, AcDbCurve)

AcDbEllipse::AcDbEllipse(const AcGePoint3d& center, const AcGeVector3d& unitNormal, const AcGeVector3d& majorAxis,
                         double radiusRatio, double startAngle, double endAngle) {
  set(center, unitNormal, majorAxis, radiusRatio, startAngle, endAngle);
}

Acad::ErrorStatus AcDbEllipse::set(const AcGePoint3d& center, const AcGeVector3d& unitNormal,
                                   const AcGeVector3d& majorAxis, double radiusRatio, double startAngle,
                                   double endAngle) {
  QZ_ASSERT_WRITE();
  if (unitNormal.isZeroLength() || majorAxis.isZeroLength()) return Acad::eInvalidInput;
  if (!(radiusRatio > 0.0 && radiusRatio <= 1.0)) return Acad::eInvalidInput;
  if (std::fabs(unitNormal.normal().dotProduct(majorAxis.normal())) > 1e-9) return Acad::eInvalidInput;
  center_ = center;
  normal_ = unitNormal.normal();
  major_ = majorAxis;
  ratio_ = radiusRatio;
  start_ = qzNormalizeAngle(startAngle);
  // A whole turn stays a whole ellipse.
  const bool whole = std::fabs(endAngle - startAngle) >= AcGe::k2Pi - 1e-12;
  end_ = whole ? start_ + AcGe::k2Pi : qzNormalizeAngle(endAngle);
  return Acad::eOk;
}

AcGeVector3d AcDbEllipse::minorAxis() const { return normal_.crossProduct(major_) * ratio_; }

bool AcDbEllipse::isClosed() const { return sweep() >= AcGe::k2Pi - 1e-12; }

double AcDbEllipse::sweep() const {
  if (end_ - start_ >= AcGe::k2Pi - 1e-12) return AcGe::k2Pi;
  const double s = end_ - start_;
  return s > 0.0 ? s : s + AcGe::k2Pi;
}

double AcDbEllipse::arcLength(double t0, double t1) const {
  // Composite 5-point Gauss-Legendre over |P'(t)|.
  static const double x[5] = {0.0, 0.5384693101056831, -0.5384693101056831, 0.9061798459386640, -0.9061798459386640};
  static const double w[5] = {0.5688888888888889, 0.4786286704993665, 0.4786286704993665, 0.2369268850561891,
                              0.2369268850561891};
  const double a = major_.length(), b = a * ratio_;
  const int pieces = std::max(8, static_cast<int>(std::ceil(std::fabs(t1 - t0) * 32.0)));
  const double h = (t1 - t0) / pieces;
  double total = 0.0;
  for (int k = 0; k < pieces; ++k) {
    const double mid = t0 + (k + 0.5) * h;
    for (int i = 0; i < 5; ++i) {
      const double t = mid + 0.5 * h * x[i];
      total += w[i] * std::hypot(a * std::sin(t), b * std::cos(t));
    }
  }
  return total * 0.5 * h;
}

Acad::ErrorStatus AcDbEllipse::getStartParam(double& param) const {
  param = start_;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::getEndParam(double& param) const {
  param = start_ + sweep();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::getPointAtParam(double param, AcGePoint3d& point) const {
  if (param < start_ - kQzOnCurveTol || param > start_ + sweep() + kQzOnCurveTol) return Acad::eInvalidInput;
  point = center_ + major_ * std::cos(param) + minorAxis() * std::sin(param);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::getParamAtPoint(const AcGePoint3d& point, double& param) const {
  const AcGeVector3d d = point - center_;
  const AcGeVector3d minor = minorAxis();
  const double t = std::atan2(d.dotProduct(minor) / minor.lengthSqrd(), d.dotProduct(major_) / major_.lengthSqrd());
  AcGePoint3d on = center_ + major_ * std::cos(t) + minor * std::sin(t);
  if (on.distanceTo(point) > kQzOnCurveTol) return Acad::eInvalidInput;
  const double rel = qzNormalizeAngle(t - start_);
  if (rel > sweep() + 1e-12) return Acad::eInvalidInput;
  param = start_ + rel;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::getDistAtParam(double param, double& dist) const {
  if (param < start_ - kQzOnCurveTol || param > start_ + sweep() + kQzOnCurveTol) return Acad::eInvalidInput;
  dist = arcLength(start_, std::max(param, start_));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::getParamAtDist(double dist, double& param) const {
  const double total = arcLength(start_, start_ + sweep());
  if (dist < -kQzOnCurveTol || dist > total + kQzOnCurveTol) return Acad::eInvalidInput;
  double lo = start_, hi = start_ + sweep();
  for (int i = 0; i < 100 && hi - lo > 1e-14; ++i) {
    const double mid = 0.5 * (lo + hi);
    if (arcLength(start_, mid) < dist) lo = mid;
    else hi = mid;
  }
  param = 0.5 * (lo + hi);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::getArea(double& area) const {
  const double a = major_.length(), b = a * ratio_;
  const double s = sweep();
  area = s >= AcGe::k2Pi ? AcGe::kPi * a * b : 0.5 * a * b * (s - std::sin(s));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::getGeomExtents(AcDbExtents& extents) const {
  extents = AcDbExtents();
  AcGePoint3d p;
  getPointAtParam(start_, p);
  extents.addPoint(p);
  getPointAtParam(start_ + sweep(), p);
  extents.addPoint(p);
  const AcGeVector3d minor = minorAxis();
  for (unsigned i = 0; i < 3; ++i) {
    const double t0 = std::atan2(minor[i], major_[i]);
    for (double t : {t0, t0 + AcGe::kPi}) {
      const double rel = qzNormalizeAngle(t - start_);
      if (rel <= sweep()) extents.addPoint(center_ + major_ * std::cos(t) + minor * std::sin(t));
    }
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::transformBy(const AcGeMatrix3d& m) {
  QZ_ASSERT_WRITE();
  if (!m.isUniScaledOrtho()) return Acad::eCannotScaleNonUniformly;
  AcGeVector3d major = major_, minor = minorAxis();
  major.transformBy(m);
  minor.transformBy(m);
  // With the normal taken from the images of the axes, parameters keep their points.
  normal_ = major.crossProduct(minor).normal();
  major_ = major;
  center_.transformBy(m);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::dwgOutFields(AcDbDwgFiler* filer) const {
  if (AcDbCurve::dwgOutFields(filer) != Acad::eOk) return filer->filerStatus();
  filer->writePoint3d(center_);
  filer->writeVector3d(normal_);
  filer->writeVector3d(major_);
  filer->writeDouble(ratio_);
  filer->writeDouble(start_);
  filer->writeDouble(end_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbEllipse::dwgInFields(AcDbDwgFiler* filer) {
  if (AcDbCurve::dwgInFields(filer) != Acad::eOk) return filer->filerStatus();
  filer->readPoint3d(&center_);
  filer->readVector3d(&normal_);
  filer->readVector3d(&major_);
  filer->readDouble(&ratio_);
  filer->readDouble(&start_);
  filer->readDouble(&end_);
  if (filer->filerStatus() == Acad::eOk && !(ratio_ > 0.0 && ratio_ <= 1.0)) return Acad::eFilerError;
  return filer->filerStatus();
}
