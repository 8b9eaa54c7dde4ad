/*
 * Supplies what curves share: the plane axes and angle range for circular geometry, and point,
 * distance and length queries chained from the virtual parameter functions. Each query returns the
 * first failing status without going on to the second step.
 */
#include "platform/acad/db/curve.h"

#include <cmath>

ACRX_NO_CONS_DEFINE_MEMBERS(AcDbCurve, AcDbEntity)

void qzPlaneAxes(const AcGeVector3d& normal, AcGeVector3d& xAxis, AcGeVector3d& yAxis) {
  const AcGeVector3d n = normal.normal();
  const double limit = 1.0 / 64.0;
  // Close to the world Z axis, crossing Z with the normal would give almost no length, so Y is
  // used instead. Normal (0,0,1) yields x axis (1,0,0).
  if (std::fabs(n.x) < limit && std::fabs(n.y) < limit) xAxis = AcGeVector3d::kYAxis.crossProduct(n);
  else xAxis = AcGeVector3d::kZAxis.crossProduct(n);
  xAxis.normalize();
  yAxis = n.crossProduct(xAxis).normal();
}

double qzNormalizeAngle(double angle) {
  double a = std::fmod(angle, AcGe::k2Pi);
  if (a < 0.0) a += AcGe::k2Pi;
  // A tiny negative angle plus 2pi can round to 2pi itself, which the half-open range excludes.
  if (a >= AcGe::k2Pi) a = 0.0;
  return a;
}

Acad::ErrorStatus AcDbCurve::getStartPoint(AcGePoint3d& point) const {
  double p = 0.0;
  const Acad::ErrorStatus es = getStartParam(p);
  return es == Acad::eOk ? getPointAtParam(p, point) : es;
}

Acad::ErrorStatus AcDbCurve::getEndPoint(AcGePoint3d& point) const {
  double p = 0.0;
  const Acad::ErrorStatus es = getEndParam(p);
  return es == Acad::eOk ? getPointAtParam(p, point) : es;
}

Acad::ErrorStatus AcDbCurve::getDistAtPoint(const AcGePoint3d& point, double& dist) const {
  double p = 0.0;
  const Acad::ErrorStatus es = getParamAtPoint(point, p);
  return es == Acad::eOk ? getDistAtParam(p, dist) : es;
}

Acad::ErrorStatus AcDbCurve::getPointAtDist(double dist, AcGePoint3d& point) const {
  double p = 0.0;
  const Acad::ErrorStatus es = getParamAtDist(dist, p);
  return es == Acad::eOk ? getPointAtParam(p, point) : es;
}

Acad::ErrorStatus AcDbCurve::getLength(double& length) const {
  double p = 0.0;
  const Acad::ErrorStatus es = getEndParam(p);
  return es == Acad::eOk ? getDistAtParam(p, length) : es;
}
