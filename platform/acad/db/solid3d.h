// Solids, as extruded closed profiles: a plane outline (vertices with bulges)
// swept along a direction, then placed by a transform. That is enough to
// know the volume, the centroid, the surface area and the extents.
#pragma once
#include <vector>

#include "platform/acad/db/entity.h"
#include "platform/acad/ge/point2d.h"

class AcDbPolyline;

class AcDb3dSolid : public AcDbEntity {
  ACRX_DECLARE_MEMBERS(AcDb3dSolid);

 public:
  // Sweeps a closed polyline (at least three vertices, non-zero area) along
  // direction, which must leave the polyline's plane.
  Acad::ErrorStatus createExtrudedSolid(const AcDbPolyline& profile, const AcGeVector3d& direction);
  // A box centred at the origin.
  Acad::ErrorStatus createBox(double xLen, double yLen, double zLen);
  bool isNull() const { return profile_.size() < 3; }

  double volume() const;
  Acad::ErrorStatus getMassProp(double& volume, AcGePoint3d& centroid, AcDbExtents& extents) const;
  // The surface area: both caps and the sides.
  Acad::ErrorStatus getArea(double& area) const;
  Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus transformBy(const AcGeMatrix3d& m) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

 private:
  struct ProfileVertex {
    AcGePoint2d pt;
    double bulge = 0.0;
  };
  double profileArea() const;
  double profilePerimeter() const;
  AcGePoint2d profileCentroid() const;

  // The profile lies on local z = 0 and runs to local z = 1; xform_ places it.
  std::vector<ProfileVertex> profile_;
  AcGeMatrix3d xform_;
};
