// Layers. Every drawing has layer "0".
#pragma once
#include "platform/acad/db/entity.h"
#include "platform/acad/db/symbol_table.h"

class AcDbLayerTableRecord : public AcDbSymbolTableRecord {
  ACRX_DECLARE_MEMBERS(AcDbLayerTableRecord);

 public:
  AcCmColor color() const { return color_; }
  Acad::ErrorStatus setColor(const AcCmColor& color);
  bool isOff() const { return off_; }
  Acad::ErrorStatus setIsOff(bool off);
  bool isFrozen() const { return frozen_; }
  Acad::ErrorStatus setIsFrozen(bool frozen);
  // Entities on a locked layer do not open for write.
  bool isLocked() const { return locked_; }
  Acad::ErrorStatus setIsLocked(bool locked);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

 private:
  AcCmColor color_{7};
  bool off_ = false;
  bool frozen_ = false;
  bool locked_ = false;
};

class AcDbLayerTable : public AcDbSymbolTable {
  ACRX_DECLARE_MEMBERS(AcDbLayerTable);

 public:
  using AcDbSymbolTable::getAt;
  Acad::ErrorStatus getAt(const ACHAR* name, AcDbLayerTableRecord*& record, AcDb::OpenMode mode,
                          bool openErased = false) const;
  AcRxClass* qzRecordClass() const override { return AcDbLayerTableRecord::desc(); }
};
