#include "platform/acad/db/viewport_table.h"

#include "platform/acad/db/open_object.h"

ACRX_DEFINE_MEMBERS(AcDbViewportTableRecord, AcDbSymbolTableRecord)
ACRX_DEFINE_MEMBERS(AcDbViewportTable, AcDbSymbolTable)

Acad::ErrorStatus AcDbViewportTableRecord::setCenterPoint(const AcGePoint2d& p) {
  QZ_ASSERT_WRITE();
  center_ = p;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbViewportTableRecord::setHeight(double h) {
  QZ_ASSERT_WRITE();
  if (!(h > 0.0)) return Acad::eInvalidInput;
  height_ = h;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbViewportTableRecord::setWidth(double w) {
  QZ_ASSERT_WRITE();
  if (!(w > 0.0)) return Acad::eInvalidInput;
  width_ = w;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbViewportTableRecord::setTarget(const AcGePoint3d& p) {
  QZ_ASSERT_WRITE();
  target_ = p;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbViewportTableRecord::setViewDirection(const AcGeVector3d& v) {
  QZ_ASSERT_WRITE();
  if (v.isZeroLength()) return Acad::eInvalidInput;
  direction_ = v;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbViewportTableRecord::setViewTwist(double angle) {
  QZ_ASSERT_WRITE();
  twist_ = angle;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbViewportTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
  if (AcDbSymbolTableRecord::dwgOutFields(filer) != Acad::eOk) return filer->filerStatus();
  filer->writePoint2d(center_);
  filer->writeDouble(height_);
  filer->writeDouble(width_);
  filer->writePoint3d(target_);
  filer->writeVector3d(direction_);
  filer->writeDouble(twist_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbViewportTableRecord::dwgInFields(AcDbDwgFiler* filer) {
  if (AcDbSymbolTableRecord::dwgInFields(filer) != Acad::eOk) return filer->filerStatus();
  filer->readPoint2d(&center_);
  filer->readDouble(&height_);
  filer->readDouble(&width_);
  filer->readPoint3d(&target_);
  filer->readVector3d(&direction_);
  filer->readDouble(&twist_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbViewportTable::getAt(const ACHAR* name, AcDbViewportTableRecord*& record,
                                           AcDb::OpenMode mode, bool openErased) const {
  record = nullptr;
  AcDbObjectId id;
  const Acad::ErrorStatus es = AcDbSymbolTable::getAt(name, id, openErased);
  if (es != Acad::eOk) return es;
  return acdbOpenObject(record, id, mode, openErased);
}
