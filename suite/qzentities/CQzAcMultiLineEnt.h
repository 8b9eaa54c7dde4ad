// Multi-segment line components: an open centre polyline (bulges allowed)
// with a width. The outline is the band of that width with its two sides
// met at mitred joints at every bend (QzMitredOutline).
#pragma once
#include <vector>

#include "platform/acad/db/bulge.h"
#include "suite/qzentities/CQzAcEntity.h"

class CQzAcMultiLineEnt : public CQzAcEntity {
  ACRX_DECLARE_MEMBERS(CQzAcMultiLineEnt);

 public:
  // At least two vertices; the last vertex's bulge is not used.
  Acad::ErrorStatus SetCentPoly(const AcDbPolyline& centre);
  int GetCentPoly(AcDbPolyline& centre) const;
  int GetSegmentCount() const;
  QzBulgeSegment GetSegment(int index) const;
  double GetWidth() const { return width_; }
  Acad::ErrorStatus SetWidth(double width);

  int GetBound(AcDbPolyline& outline) const override;
  Acad::ErrorStatus transformBy(const AcGeMatrix3d& m) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

 private:
  std::vector<AcGePoint2d> points_;
  std::vector<double> bulges_;
  double width_ = 0.0;
};
