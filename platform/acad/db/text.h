// Single-line text and points.
#pragma once
#include <string>

#include "platform/acad/db/entity.h"

class AcDbText : public AcDbEntity {
  ACRX_DECLARE_MEMBERS(AcDbText);

 public:
  AcDbText() = default;
  AcDbText(const AcGePoint3d& position, const ACHAR* text, const AcDbObjectId& style = AcDbObjectId::kNull,
           double height = 0.0, double rotation = 0.0);

  AcGePoint3d position() const { return position_; }
  Acad::ErrorStatus setPosition(const AcGePoint3d& p);
  const ACHAR* textString() const { return text_.c_str(); }
  Acad::ErrorStatus setTextString(const ACHAR* text);
  double height() const { return height_; }
  Acad::ErrorStatus setHeight(double h);
  double rotation() const { return rotation_; }
  Acad::ErrorStatus setRotation(double angle);
  double widthFactor() const { return widthFactor_; }
  Acad::ErrorStatus setWidthFactor(double f);

  // The text's box is estimated from the character count: each character
  // is taken as 0.7 of the height wide (times the width factor).
  Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus transformBy(const AcGeMatrix3d& m) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

 private:
  AcGePoint3d position_;
  std::wstring text_;
  double height_ = 2.5;
  double rotation_ = 0.0;
  double widthFactor_ = 1.0;
};

class AcDbPoint : public AcDbEntity {
  ACRX_DECLARE_MEMBERS(AcDbPoint);

 public:
  AcDbPoint() = default;
  explicit AcDbPoint(const AcGePoint3d& position) : position_(position) {}
  AcGePoint3d position() const { return position_; }
  Acad::ErrorStatus setPosition(const AcGePoint3d& p);

  Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus transformBy(const AcGeMatrix3d& m) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

 private:
  AcGePoint3d position_;
};
