#include "platform/acad/db/text.h"

#include <cmath>

ACRX_DEFINE_MEMBERS(AcDbText, AcDbEntity)
ACRX_DEFINE_MEMBERS(AcDbPoint, AcDbEntity)

AcDbText::AcDbText(const AcGePoint3d& position, const ACHAR* text, const AcDbObjectId&, double height,
                   double rotation)
    : position_(position), text_(text ? text : L""), height_(height > 0.0 ? height : 2.5), rotation_(rotation) {}

Acad::ErrorStatus AcDbText::setPosition(const AcGePoint3d& p) {
  QZ_ASSERT_WRITE();
  position_ = p;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbText::setTextString(const ACHAR* text) {
  QZ_ASSERT_WRITE();
  text_ = text ? text : L"";
  return Acad::eOk;
}

Acad::ErrorStatus AcDbText::setHeight(double h) {
  QZ_ASSERT_WRITE();
  if (!(h > 0.0)) return Acad::eInvalidInput;
  height_ = h;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbText::setRotation(double angle) {
  QZ_ASSERT_WRITE();
  rotation_ = angle;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbText::setWidthFactor(double f) {
  QZ_ASSERT_WRITE();
  if (!(f > 0.0)) return Acad::eInvalidInput;
  widthFactor_ = f;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbText::getGeomExtents(AcDbExtents& extents) const {
  const double w = 0.7 * height_ * widthFactor_ * static_cast<double>(text_.size());
  const AcGeVector3d along(std::cos(rotation_), std::sin(rotation_), 0.0);
  const AcGeVector3d up(-std::sin(rotation_), std::cos(rotation_), 0.0);
  extents = AcDbExtents();
  extents.addPoint(position_);
  extents.addPoint(position_ + along * w);
  extents.addPoint(position_ + up * height_);
  extents.addPoint(position_ + along * w + up * height_);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbText::transformBy(const AcGeMatrix3d& m) {
  QZ_ASSERT_WRITE();
  if (!m.isUniScaledOrtho()) return Acad::eCannotScaleNonUniformly;
  AcGeVector3d along(std::cos(rotation_), std::sin(rotation_), 0.0);
  along.transformBy(m);
  position_.transformBy(m);
  height_ *= m.scale();
  rotation_ = std::atan2(along.y, along.x);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbText::dwgOutFields(AcDbDwgFiler* filer) const {
  if (AcDbEntity::dwgOutFields(filer) != Acad::eOk) return filer->filerStatus();
  filer->writePoint3d(position_);
  filer->writeString(text_);
  filer->writeDouble(height_);
  filer->writeDouble(rotation_);
  filer->writeDouble(widthFactor_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbText::dwgInFields(AcDbDwgFiler* filer) {
  if (AcDbEntity::dwgInFields(filer) != Acad::eOk) return filer->filerStatus();
  filer->readPoint3d(&position_);
  filer->readString(&text_);
  filer->readDouble(&height_);
  filer->readDouble(&rotation_);
  filer->readDouble(&widthFactor_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbPoint::setPosition(const AcGePoint3d& p) {
  QZ_ASSERT_WRITE();
  position_ = p;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPoint::getGeomExtents(AcDbExtents& extents) const {
  extents = AcDbExtents(position_, position_);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPoint::transformBy(const AcGeMatrix3d& m) {
  QZ_ASSERT_WRITE();
  position_.transformBy(m);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPoint::dwgOutFields(AcDbDwgFiler* filer) const {
  if (AcDbEntity::dwgOutFields(filer) != Acad::eOk) return filer->filerStatus();
  filer->writePoint3d(position_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbPoint::dwgInFields(AcDbDwgFiler* filer) {
  if (AcDbEntity::dwgInFields(filer) != Acad::eOk) return filer->filerStatus();
  filer->readPoint3d(&position_);
  return filer->filerStatus();
}
