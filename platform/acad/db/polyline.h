// Lightweight polylines: plane vertices with bulges (arc segments) at an
// elevation on the world xy plane. The parameter of vertex i is i; along a
// segment it grows evenly with the distance.
#pragma once
#include <vector>

#include "platform/acad/db/bulge.h"
#include "platform/acad/db/curve.h"
#include "platform/acad/ge/point2d.h"

class AcDbPolyline : public AcDbCurve {
  ACRX_DECLARE_MEMBERS(AcDbPolyline);

 public:
  enum SegType { kLine, kArc, kCoincident, kPoint, kEmpty };

  AcDbPolyline() = default;
  explicit AcDbPolyline(unsigned int numVerts) { vertices_.reserve(numVerts); }

  unsigned int numVerts() const { return static_cast<unsigned int>(vertices_.size()); }
  // Inserts before index (index == numVerts() appends).
  Acad::ErrorStatus addVertexAt(unsigned int index, const AcGePoint2d& pt, double bulge = 0.0,
                                double startWidth = 0.0, double endWidth = 0.0);
  Acad::ErrorStatus removeVertexAt(unsigned int index);
  Acad::ErrorStatus reset(bool reuse, unsigned int numVerts);  // keeps the first numVerts when reuse
  Acad::ErrorStatus getPointAt(unsigned int index, AcGePoint2d& pt) const;
  Acad::ErrorStatus getPointAt(unsigned int index, AcGePoint3d& pt) const;
  Acad::ErrorStatus setPointAt(unsigned int index, const AcGePoint2d& pt);
  Acad::ErrorStatus getBulgeAt(unsigned int index, double& bulge) const;
  Acad::ErrorStatus setBulgeAt(unsigned int index, double bulge);
  Acad::ErrorStatus getWidthsAt(unsigned int index, double& startWidth, double& endWidth) const;
  Acad::ErrorStatus setWidthsAt(unsigned int index, double startWidth, double endWidth);
  SegType segType(unsigned int index) const;
  // Segment index: from vertex index to the next one (the last segment of a
  // closed polyline returns to vertex 0).
  unsigned int numSegments() const;
  QzBulgeSegment segmentAt(unsigned int index) const;

  bool isClosed() const override { return closed_; }
  Acad::ErrorStatus setClosed(bool closed);
  double elevation() const { return elevation_; }
  Acad::ErrorStatus setElevation(double z);
  AcGeVector3d normal() const { return AcGeVector3d::kZAxis; }
  bool isOnlyLines() const;

  Acad::ErrorStatus getStartParam(double& param) const override;
  Acad::ErrorStatus getEndParam(double& param) const override;
  Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const override;
  Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const override;
  Acad::ErrorStatus getDistAtParam(double param, double& dist) const override;
  Acad::ErrorStatus getParamAtDist(double dist, double& param) const override;
  // The enclosed area (an open polyline is closed by a straight segment);
  // 0 for fewer than three vertices without arcs.
  Acad::ErrorStatus getArea(double& area) const override;
  // Signed area: positive for a counter-clockwise outline.
  double signedArea() const;
  Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
  // Only transforms that keep the polyline on a plane parallel to xy, with
  // one scale factor (mirrors included).
  Acad::ErrorStatus transformBy(const AcGeMatrix3d& m) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

 private:
  struct Vertex {
    AcGePoint2d pt;
    double bulge = 0.0;
    double startWidth = 0.0;
    double endWidth = 0.0;
  };
  // Segment index and fraction of param; false outside the range.
  bool locate(double param, unsigned int& seg, double& f) const;

  std::vector<Vertex> vertices_;
  bool closed_ = false;
  double elevation_ = 0.0;
};
