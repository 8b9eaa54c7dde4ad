#include "platform/acad/db/layer_table.h"

#include "platform/acad/db/open_object.h"

ACRX_DEFINE_MEMBERS(AcDbLayerTableRecord, AcDbSymbolTableRecord)
ACRX_DEFINE_MEMBERS(AcDbLayerTable, AcDbSymbolTable)

Acad::ErrorStatus AcDbLayerTableRecord::setColor(const AcCmColor& color) {
  QZ_ASSERT_WRITE();
  if (color.colorIndex() < 1 || color.colorIndex() > 255) return Acad::eInvalidInput;
  color_ = color;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLayerTableRecord::setIsOff(bool off) {
  QZ_ASSERT_WRITE();
  off_ = off;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLayerTableRecord::setIsFrozen(bool frozen) {
  QZ_ASSERT_WRITE();
  frozen_ = frozen;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLayerTableRecord::setIsLocked(bool locked) {
  QZ_ASSERT_WRITE();
  locked_ = locked;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLayerTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
  if (AcDbSymbolTableRecord::dwgOutFields(filer) != Acad::eOk) return filer->filerStatus();
  filer->writeInt32(color_.colorIndex());
  filer->writeBool(off_);
  filer->writeBool(frozen_);
  filer->writeBool(locked_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbLayerTableRecord::dwgInFields(AcDbDwgFiler* filer) {
  if (AcDbSymbolTableRecord::dwgInFields(filer) != Acad::eOk) return filer->filerStatus();
  Adesk::Int32 color = 0;
  bool off = false, frozen = false, locked = false;
  filer->readInt32(&color);
  filer->readBool(&off);
  filer->readBool(&frozen);
  filer->readBool(&locked);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  if (color < 1 || color > 255) return Acad::eFilerError;
  color_ = AcCmColor(static_cast<Adesk::UInt16>(color));
  off_ = off;
  frozen_ = frozen;
  locked_ = locked;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLayerTable::getAt(const ACHAR* name, AcDbLayerTableRecord*& record, AcDb::OpenMode mode,
                                        bool openErased) const {
  record = nullptr;
  AcDbObjectId id;
  const Acad::ErrorStatus es = AcDbSymbolTable::getAt(name, id, openErased);
  if (es != Acad::eOk) return es;
  return acdbOpenObject(record, id, mode, openErased);
}
