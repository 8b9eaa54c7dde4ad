// Ellipses and elliptical arcs: P(t) = centre + major cos t + minor sin t,
// with minor = radiusRatio * (normal x major); t runs from the start to the
// end parameter (0 to 2pi for a whole ellipse).
#pragma once
#include "platform/acad/db/curve.h"

class AcDbEllipse : public AcDbCurve {
  ACRX_DECLARE_MEMBERS(AcDbEllipse);

 public:
  AcDbEllipse() = default;
  AcDbEllipse(const AcGePoint3d& center, const AcGeVector3d& unitNormal, const AcGeVector3d& majorAxis,
              double radiusRatio, double startAngle = 0.0, double endAngle = AcGe::k2Pi);

  // Refuses a zero or non-perpendicular axis and a ratio outside (0, 1].
  Acad::ErrorStatus set(const AcGePoint3d& center, const AcGeVector3d& unitNormal, const AcGeVector3d& majorAxis,
                        double radiusRatio, double startAngle = 0.0, double endAngle = AcGe::k2Pi);
  AcGePoint3d center() const { return center_; }
  AcGeVector3d normal() const { return normal_; }
  AcGeVector3d majorAxis() const { return major_; }
  AcGeVector3d minorAxis() const;
  double radiusRatio() const { return ratio_; }
  double startAngle() const { return start_; }
  double endAngle() const { return end_; }
  bool isClosed() const override;

  Acad::ErrorStatus getStartParam(double& param) const override;
  Acad::ErrorStatus getEndParam(double& param) const override;
  Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const override;
  Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const override;
  Acad::ErrorStatus getDistAtParam(double param, double& dist) const override;
  Acad::ErrorStatus getParamAtDist(double dist, double& param) const override;
  // Whole ellipse: pi a b; an arc: the area between the arc and its chord.
  Acad::ErrorStatus getArea(double& area) const override;
  Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus transformBy(const AcGeMatrix3d& m) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

 private:
  double sweep() const;
  double arcLength(double t0, double t1) const;

  AcGePoint3d center_;
  AcGeVector3d normal_{0.0, 0.0, 1.0};
  AcGeVector3d major_{1.0, 0.0, 0.0};
  double ratio_ = 1.0;
  double start_ = 0.0;
  double end_ = AcGe::k2Pi;
};
