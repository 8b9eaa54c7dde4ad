// Point components: a rectangle of width (along the x direction) by height
// centred on the insertion point. Columns (CQzAcPole), isolated footings
// (CQzAcDuJi) and pile caps (CQzAcZhuDun) are point components.
#pragma once
#include "suite/qzentities/CQzAcEntity.h"

class CQzAcDotEnt : public CQzAcEntity {
  ACRX_DECLARE_MEMBERS(CQzAcDotEnt);

 public:
  AcGePoint3d GetInsertPt() const { return insert_; }
  Acad::ErrorStatus SetInsertPt(const AcGePoint3d& p);
  // The unit x direction of the component.
  AcGeVector3d GetVctX() const { return vctX_; }
  Acad::ErrorStatus SetVctX(const AcGeVector3d& v);
  double GetWidth() const { return width_; }
  double GetHeight() const { return height_; }
  Acad::ErrorStatus SetSize(double width, double height);

  int GetBound(AcDbPolyline& outline) const override;
  Acad::ErrorStatus transformBy(const AcGeMatrix3d& m) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

 private:
  AcGePoint3d insert_;
  AcGeVector3d vctX_{1.0, 0.0, 0.0};
  double width_ = 0.0;
  double height_ = 0.0;
};

class CQzAcPole : public CQzAcDotEnt {
  ACRX_DECLARE_MEMBERS(CQzAcPole);
};

class CQzAcDuJi : public CQzAcDotEnt {
  ACRX_DECLARE_MEMBERS(CQzAcDuJi);
};

class CQzAcZhuDun : public CQzAcDotEnt {
  ACRX_DECLARE_MEMBERS(CQzAcZhuDun);
};
