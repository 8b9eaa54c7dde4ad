// Circles, and arcs of circles. The parameter is the angle (radians) from
// the plane's x axis (arbitrary-axis rule), counter-clockwise about the
// normal; an arc runs from its start angle to its end angle.
#pragma once
#include "platform/acad/db/curve.h"

class AcDbCircle : public AcDbCurve {
  ACRX_DECLARE_MEMBERS(AcDbCircle);

 public:
  AcDbCircle() = default;
  AcDbCircle(const AcGePoint3d& center, const AcGeVector3d& normal, double radius)
      : center_(center), normal_(normal.normal()), radius_(radius) {}

  AcGePoint3d center() const { return center_; }
  Acad::ErrorStatus setCenter(const AcGePoint3d& p);
  double radius() const { return radius_; }
  Acad::ErrorStatus setRadius(double r);
  AcGeVector3d normal() const { return normal_; }
  Acad::ErrorStatus setNormal(const AcGeVector3d& n);
  double circumference() const;

  bool isClosed() const override { return true; }
  bool isPeriodic() const override { return true; }
  Acad::ErrorStatus getStartParam(double& param) const override;
  Acad::ErrorStatus getEndParam(double& param) const override;
  Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const override;
  Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const override;
  Acad::ErrorStatus getDistAtParam(double param, double& dist) const override;
  Acad::ErrorStatus getParamAtDist(double dist, double& param) const override;
  Acad::ErrorStatus getArea(double& area) const override;
  Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus transformBy(const AcGeMatrix3d& m) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

 private:
  AcGePoint3d center_;
  AcGeVector3d normal_{0.0, 0.0, 1.0};
  double radius_ = 0.0;
};

class AcDbArc : public AcDbCurve {
  ACRX_DECLARE_MEMBERS(AcDbArc);

 public:
  AcDbArc() = default;
  AcDbArc(const AcGePoint3d& center, double radius, double startAngle, double endAngle);
  AcDbArc(const AcGePoint3d& center, const AcGeVector3d& normal, double radius, double startAngle, double endAngle);

  AcGePoint3d center() const { return center_; }
  Acad::ErrorStatus setCenter(const AcGePoint3d& p);
  double radius() const { return radius_; }
  Acad::ErrorStatus setRadius(double r);
  AcGeVector3d normal() const { return normal_; }
  Acad::ErrorStatus setNormal(const AcGeVector3d& n);
  // Angles are kept in [0, 2pi).
  double startAngle() const { return start_; }
  double endAngle() const { return end_; }
  Acad::ErrorStatus setStartAngle(double a);
  Acad::ErrorStatus setEndAngle(double a);
  // The angle swept from start to end, in (0, 2pi].
  double totalAngle() const;

  Acad::ErrorStatus getStartParam(double& param) const override;
  Acad::ErrorStatus getEndParam(double& param) const override;
  Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const override;
  Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const override;
  Acad::ErrorStatus getDistAtParam(double param, double& dist) const override;
  Acad::ErrorStatus getParamAtDist(double dist, double& param) const override;
  // The area between the arc and its chord.
  Acad::ErrorStatus getArea(double& area) const override;
  Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus transformBy(const AcGeMatrix3d& m) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

 private:
  AcGePoint3d center_;
  AcGeVector3d normal_{0.0, 0.0, 1.0};
  double radius_ = 0.0;
  double start_ = 0.0;
  double end_ = 0.0;
};

// Transforms a circle's centre, normal, radius and angles by m: m must be a
// rotation (or mirror) times one scale factor.
Acad::ErrorStatus qzTransformCircular(const AcGeMatrix3d& m, AcGePoint3d& center, AcGeVector3d& normal,
                                      double& radius, double* startAngle, double* endAngle);
// The box around the part of a circle from angle a0 sweeping by sweep.
void qzCircularExtents(const AcGePoint3d& center, const AcGeVector3d& normal, double radius, double a0,
                       double sweep, AcDbExtents& extents);
