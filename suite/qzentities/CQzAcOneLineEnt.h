// Line components: a centre line (straight, or an arc given by its bulge)
// with a width; the outline is the band of that width around the centre.
// CQzAcTrimableEnt adds the centre and its two borders as segments; walls
// and drawn beam pieces derive from it.
#pragma once
#include "platform/acad/db/bulge.h"
#include "suite/qzentities/CQzAcEntity.h"

class CQzAcOneLineEnt : public CQzAcEntity {
  ACRX_DECLARE_MEMBERS(CQzAcOneLineEnt);

 public:
  AcGePoint3d GetStartPt() const { return start_; }
  AcGePoint3d GetEndPt() const { return end_; }
  double GetBulge() const { return bulge_; }
  Acad::ErrorStatus SetCentLine(const AcGePoint3d& start, const AcGePoint3d& end, double bulge = 0.0);
  double GetWidth() const { return width_; }
  Acad::ErrorStatus SetWidth(double width);
  // The centre line as an open polyline.
  int GetCentPoly(AcDbPolyline& line) const;

  int GetBound(AcDbPolyline& outline) const override;
  Acad::ErrorStatus transformBy(const AcGeMatrix3d& m) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

 protected:
  QzBulgeSegment CentSegment() const;
  // The centre moved sideways by offset (positive: to the left of travel).
  QzBulgeSegment OffsetSegment(double offset) const;

 private:
  AcGePoint3d start_;
  AcGePoint3d end_;
  double bulge_ = 0.0;
  double width_ = 0.0;
};

class CQzAcTrimableEnt : public CQzAcOneLineEnt {
  ACRX_DECLARE_MEMBERS(CQzAcTrimableEnt);

 public:
  QzBulgeSegment GetLCent() const { return CentSegment(); }
  QzBulgeSegment GetLeftBorder() const { return OffsetSegment(GetWidth() / 2.0); }
  QzBulgeSegment GetRightBorder() const { return OffsetSegment(-GetWidth() / 2.0); }
};
