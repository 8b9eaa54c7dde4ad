// Curves: entities with a parameter running from a start to an end. The
// distance along a curve is measured from its start.
#pragma once
#include "platform/acad/db/entity.h"
#include "platform/acad/ge/point3d.h"

class AcDbCurve : public AcDbEntity {
  ACRX_DECLARE_MEMBERS(AcDbCurve);

 public:
  virtual bool isClosed() const { return false; }
  virtual bool isPeriodic() const { return false; }
  virtual Acad::ErrorStatus getStartParam(double& param) const = 0;
  virtual Acad::ErrorStatus getEndParam(double& param) const = 0;
  virtual Acad::ErrorStatus getStartPoint(AcGePoint3d& point) const;
  virtual Acad::ErrorStatus getEndPoint(AcGePoint3d& point) const;
  // eInvalidInput for a parameter outside [start, end].
  virtual Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const = 0;
  // eInvalidInput when the point is not on the curve (within 1e-6).
  virtual Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const = 0;
  virtual Acad::ErrorStatus getDistAtParam(double param, double& dist) const = 0;
  virtual Acad::ErrorStatus getParamAtDist(double dist, double& param) const = 0;
  Acad::ErrorStatus getDistAtPoint(const AcGePoint3d& point, double& dist) const;
  Acad::ErrorStatus getPointAtDist(double dist, AcGePoint3d& point) const;
  // The area closed by the curve (an open curve is closed by its chord).
  virtual Acad::ErrorStatus getArea(double& area) const { area = 0.0; return Acad::eOk; }
  // The whole length (distance at the end parameter).
  Acad::ErrorStatus getLength(double& length) const;
};

// How far a point may lie from a curve and still count as on it.
constexpr double kQzOnCurveTol = 1e-6;

// The axes of the plane with this normal, by the host's arbitrary-axis rule.
void qzPlaneAxes(const AcGeVector3d& normal, AcGeVector3d& xAxis, AcGeVector3d& yAxis);
// Angle in [0, 2pi).
double qzNormalizeAngle(double angle);
