/*
 * Implements circles and arcs as curves whose parameter is an angle in the plane set by the
 * normal. Both classes go through the same helpers: one maps an angle to a point, one maps a point
 * back to an angle, and two compute the bounding box and apply a transform. An arc's parameters
 * run upward from start_ by totalAngle(), so they may pass 2pi although its setters bring angles
 * into [0, 2pi). Methods that change geometry begin with QZ_ASSERT_WRITE, and the dwg read and
 * write methods must keep the same field order.
 */
#include "platform/acad/db/circle.h"

#include <algorithm>
#include <cmath>

ACRX_DEFINE_MEMBERS(AcDbCircle, AcDbCurve)
ACRX_DEFINE_MEMBERS(AcDbArc, AcDbCurve)

namespace {
AcGePoint3d PointOnCircle(const AcGePoint3d& c, const AcGeVector3d& n, double r, double angle) {
  AcGeVector3d x, y;
  qzPlaneAxes(n, x, y);
  return c + x * (r * std::cos(angle)) + y * (r * std::sin(angle));
}

// The angle of point about the circle, or false when it is not on it.
bool AngleOfPoint(const AcGePoint3d& c, const AcGeVector3d& n, double r, const AcGePoint3d& p, double& angle) {
  AcGeVector3d x, y;
  qzPlaneAxes(n, x, y);
  const AcGeVector3d d = p - c;
  // Height above the plane and distance from the centre are tested separately, both as lengths,
  // and angle is written only when both pass.
  if (std::fabs(d.dotProduct(n.normal())) > kQzOnCurveTol) return false;
  if (std::fabs(d.length() - r) > kQzOnCurveTol) return false;
  angle = qzNormalizeAngle(std::atan2(d.dotProduct(y), d.dotProduct(x)));
  return true;
}
}  // namespace

// Starts from the two end points, then adds the extreme points of each world axis that fall inside
// the sweep. The sweep must not be negative, because angles are compared as turns forward from a0.
// A unit arc from 45 to 135 degrees has ends at height 0.707; the y peak at 90 degrees is 45
// degrees into the sweep, so the box reaches 1.
void qzCircularExtents(const AcGePoint3d& center, const AcGeVector3d& normal, double radius, double a0,
                       double sweep, AcDbExtents& extents) {
  extents = AcDbExtents();
  AcGeVector3d x, y;
  qzPlaneAxes(normal, x, y);
  extents.addPoint(PointOnCircle(center, normal, radius, a0));
  extents.addPoint(PointOnCircle(center, normal, radius, a0 + sweep));
  // Each coordinate x_i(t) = r (X_i cos t + Y_i sin t) peaks at atan2(Y_i, X_i) and opposite.
  for (unsigned i = 0; i < 3; ++i) {
    // When an axis is perpendicular to the plane both components are zero and the angle is
    // arbitrary, but a point added for it still lies on the arc.
    const double t0 = std::atan2(y[i], x[i]);
    for (double t : {t0, t0 + AcGe::kPi}) {
      const double rel = qzNormalizeAngle(t - a0);
      if (rel <= sweep) extents.addPoint(PointOnCircle(center, normal, radius, t));
    }
  }
}

Acad::ErrorStatus qzTransformCircular(const AcGeMatrix3d& m, AcGePoint3d& center, AcGeVector3d& normal,
                                      double& radius, double* startAngle, double* endAngle) {
  // Uneven scaling would make an ellipse, which one radius cannot describe. Testing this first
  // leaves the arguments untouched on failure.
  if (!m.isUniScaledOrtho()) return Acad::eCannotScaleNonUniformly;
  AcGeVector3d x, y;
  qzPlaneAxes(normal, x, y);
  // The end points are taken now, while centre, normal and radius still hold their old values; all
  // three are overwritten below.
  AcGePoint3d ps, pe;
  if (startAngle) ps = PointOnCircle(center, normal, radius, *startAngle);
  if (endAngle) pe = PointOnCircle(center, normal, radius, *endAngle);
  // Mirroring x to -x sends the x axis (1,0,0) to (-1,0,0) and keeps y, so the cross product gives
  // the normal (0,0,-1). An arc from 0 to pi/2 keeps those angles, since the new plane's x axis is
  // (-1,0,0) too.
  AcGeVector3d mx = x, my = y;
  mx.transformBy(m);
  my.transformBy(m);
  // The image of the plane's axes keeps the sense of travel, mirrors included.
  normal = mx.crossProduct(my).normal();
  radius *= m.scale();
  center.transformBy(m);
  AcGeVector3d nx, ny;
  // The axis rule may choose an x axis for the new normal that is not the image of the old one, so
  // the angles are measured afresh from the moved end points.
  qzPlaneAxes(normal, nx, ny);
  if (startAngle) {
    // The centre has already been transformed, so both ends of this vector are in the new
    // position.
    const AcGeVector3d d = ps.transformBy(m) - center;
    *startAngle = qzNormalizeAngle(std::atan2(d.dotProduct(ny), d.dotProduct(nx)));
  }
  if (endAngle) {
    const AcGeVector3d d = pe.transformBy(m) - center;
    *endAngle = qzNormalizeAngle(std::atan2(d.dotProduct(ny), d.dotProduct(nx)));
  }
  return Acad::eOk;
}

// AcDbCircle

Acad::ErrorStatus AcDbCircle::setCenter(const AcGePoint3d& p) {
  QZ_ASSERT_WRITE();
  center_ = p;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::setRadius(double r) {
  QZ_ASSERT_WRITE();
  // Written as a negated test so that NaN is refused along with zero and negative radii.
  if (!(r > 0.0)) return Acad::eInvalidInput;
  radius_ = r;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::setNormal(const AcGeVector3d& n) {
  QZ_ASSERT_WRITE();
  if (n.isZeroLength()) return Acad::eInvalidInput;
  normal_ = n.normal();
  return Acad::eOk;
}

double AcDbCircle::circumference() const { return AcGe::k2Pi * radius_; }

Acad::ErrorStatus AcDbCircle::getStartParam(double& param) const {
  param = 0.0;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getEndParam(double& param) const {
  param = AcGe::k2Pi;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getPointAtParam(double param, AcGePoint3d& point) const {
  // The parameter is not wrapped: one beyond the full turn by more than the tolerance is an error,
  // not a second lap.
  if (param < -kQzOnCurveTol || param > AcGe::k2Pi + kQzOnCurveTol) return Acad::eInvalidInput;
  point = PointOnCircle(center_, normal_, radius_, param);
  return Acad::eOk;
}

// The angle lies in [0, 2pi), so the point where the circle closes is reported as the start, or
// just below 2pi through rounding, and not as the end parameter.
Acad::ErrorStatus AcDbCircle::getParamAtPoint(const AcGePoint3d& point, double& param) const {
  double a = 0.0;
  if (!AngleOfPoint(center_, normal_, radius_, point, a)) return Acad::eInvalidInput;
  param = a;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getDistAtParam(double param, double& dist) const {
  if (param < -kQzOnCurveTol || param > AcGe::k2Pi + kQzOnCurveTol) return Acad::eInvalidInput;
  dist = radius_ * param;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getParamAtDist(double dist, double& param) const {
  // The radius test guards the division below; a default-constructed circle has radius 0 and ends
  // here.
  if (radius_ <= 0.0 || dist < -kQzOnCurveTol || dist > circumference() + kQzOnCurveTol) return Acad::eInvalidInput;
  param = dist / radius_;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getArea(double& area) const {
  area = AcGe::kPi * radius_ * radius_;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getGeomExtents(AcDbExtents& extents) const {
  qzCircularExtents(center_, normal_, radius_, 0.0, AcGe::k2Pi, extents);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::transformBy(const AcGeMatrix3d& m) {
  QZ_ASSERT_WRITE();
  // A circle has no start or end angle to carry over, hence the null pointers.
  return qzTransformCircular(m, center_, normal_, radius_, nullptr, nullptr);
}

// Base class fields go first, then centre, normal and radius; dwgInFields reads in exactly this
// order, so a change here needs the same change there.
Acad::ErrorStatus AcDbCircle::dwgOutFields(AcDbDwgFiler* filer) const {
  if (AcDbCurve::dwgOutFields(filer) != Acad::eOk) return filer->filerStatus();
  filer->writePoint3d(center_);
  filer->writeVector3d(normal_);
  filer->writeDouble(radius_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbCircle::dwgInFields(AcDbDwgFiler* filer) {
  if (AcDbCurve::dwgInFields(filer) != Acad::eOk) return filer->filerStatus();
  filer->readPoint3d(&center_);
  filer->readVector3d(&normal_);
  filer->readDouble(&radius_);
  return filer->filerStatus();
}

// AcDbArc

AcDbArc::AcDbArc(const AcGePoint3d& center, double radius, double startAngle, double endAngle)
    : center_(center), radius_(radius), start_(qzNormalizeAngle(startAngle)), end_(qzNormalizeAngle(endAngle)) {}

AcDbArc::AcDbArc(const AcGePoint3d& center, const AcGeVector3d& normal, double radius, double startAngle,
                 double endAngle)
    : center_(center),
      normal_(normal.normal()),
      radius_(radius),
      start_(qzNormalizeAngle(startAngle)),
      end_(qzNormalizeAngle(endAngle)) {}

Acad::ErrorStatus AcDbArc::setCenter(const AcGePoint3d& p) {
  QZ_ASSERT_WRITE();
  center_ = p;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::setRadius(double r) {
  QZ_ASSERT_WRITE();
  if (!(r > 0.0)) return Acad::eInvalidInput;
  radius_ = r;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::setNormal(const AcGeVector3d& n) {
  QZ_ASSERT_WRITE();
  if (n.isZeroLength()) return Acad::eInvalidInput;
  normal_ = n.normal();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::setStartAngle(double a) {
  QZ_ASSERT_WRITE();
  start_ = qzNormalizeAngle(a);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::setEndAngle(double a) {
  QZ_ASSERT_WRITE();
  end_ = qzNormalizeAngle(a);
  return Acad::eOk;
}

// A difference of zero or less gets a turn added, so equal start and end angles mean a full
// circle. Start 3pi/2 and end pi/2 give -pi, then pi.
double AcDbArc::totalAngle() const {
  const double sweep = end_ - start_;
  return sweep > 0.0 ? sweep : sweep + AcGe::k2Pi;
}

Acad::ErrorStatus AcDbArc::getStartParam(double& param) const {
  param = start_;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getEndParam(double& param) const {
  // Not simply end_: an arc from 3pi/2 to pi/2 ends at parameter 5pi/2, which keeps parameters
  // increasing along the arc.
  param = start_ + totalAngle();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getPointAtParam(double param, AcGePoint3d& point) const {
  if (param < start_ - kQzOnCurveTol || param > start_ + totalAngle() + kQzOnCurveTol) return Acad::eInvalidInput;
  point = PointOnCircle(center_, normal_, radius_, param);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getParamAtPoint(const AcGePoint3d& point, double& param) const {
  double a = 0.0;
  if (!AngleOfPoint(center_, normal_, radius_, point, a)) return Acad::eInvalidInput;
  // Measures from the start so that arcs crossing angle 0 need no special case: with start 3pi/2 a
  // point at angle 0 gives rel pi/2 and parameter 2pi.
  double rel = qzNormalizeAngle(a - start_);
  const double sweep = totalAngle();
  // A point just before the start counts as the start.
  if (rel > sweep && AcGe::k2Pi - rel <= kQzOnCurveTol / std::max(radius_, 1e-12)) rel = 0.0;
  // Dividing the length tolerance by the radius makes it an angle, and the floor of 1e-12 avoids
  // dividing by zero. A point slightly past the end passes and is clamped to the end below.
  if (rel > sweep + kQzOnCurveTol / std::max(radius_, 1e-12)) return Acad::eInvalidInput;
  param = start_ + std::min(rel, sweep);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getDistAtParam(double param, double& dist) const {
  if (param < start_ - kQzOnCurveTol || param > start_ + totalAngle() + kQzOnCurveTol) return Acad::eInvalidInput;
  dist = radius_ * (param - start_);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getParamAtDist(double dist, double& param) const {
  if (radius_ <= 0.0 || dist < -kQzOnCurveTol || dist > radius_ * totalAngle() + kQzOnCurveTol)
    return Acad::eInvalidInput;
  param = start_ + dist / radius_;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getArea(double& area) const {
  const double t = totalAngle();
  // Sector minus triangle. Past a half turn the sine is negative and the triangle is added
  // instead; a full turn gives the whole disc, pi r squared.
  area = 0.5 * radius_ * radius_ * (t - std::sin(t));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getGeomExtents(AcDbExtents& extents) const {
  // Passes the swept angle and not end_, since the box routine needs a forward sweep.
  qzCircularExtents(center_, normal_, radius_, start_, totalAngle(), extents);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::transformBy(const AcGeMatrix3d& m) {
  QZ_ASSERT_WRITE();
  // The angles are rewritten together with centre, normal and radius, or nothing changes when the
  // matrix is refused.
  return qzTransformCircular(m, center_, normal_, radius_, &start_, &end_);
}

Acad::ErrorStatus AcDbArc::dwgOutFields(AcDbDwgFiler* filer) const {
  if (AcDbCurve::dwgOutFields(filer) != Acad::eOk) return filer->filerStatus();
  filer->writePoint3d(center_);
  filer->writeVector3d(normal_);
  filer->writeDouble(radius_);
  filer->writeDouble(start_);
  filer->writeDouble(end_);
  return filer->filerStatus();
}

// Reads the fields in the order dwgOutFields wrote them.
Acad::ErrorStatus AcDbArc::dwgInFields(AcDbDwgFiler* filer) {
  if (AcDbCurve::dwgInFields(filer) != Acad::eOk) return filer->filerStatus();
  filer->readPoint3d(&center_);
  filer->readVector3d(&normal_);
  filer->readDouble(&radius_);
  filer->readDouble(&start_);
  filer->readDouble(&end_);
  return filer->filerStatus();
}
