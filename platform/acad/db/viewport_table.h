// The viewport table. A drawing's current view is its record "*Active".
#pragma once
#include "platform/acad/db/symbol_table.h"
#include "platform/acad/ge/point2d.h"
#include "platform/acad/ge/point3d.h"

#define ACDB_ACTIVE_VIEWPORT L"*Active"

class AcDbViewportTableRecord : public AcDbSymbolTableRecord {
  ACRX_DECLARE_MEMBERS(AcDbViewportTableRecord);

 public:
  AcGePoint2d centerPoint() const { return center_; }
  Acad::ErrorStatus setCenterPoint(const AcGePoint2d& p);
  double height() const { return height_; }
  Acad::ErrorStatus setHeight(double h);
  double width() const { return width_; }
  Acad::ErrorStatus setWidth(double w);
  AcGePoint3d target() const { return target_; }
  Acad::ErrorStatus setTarget(const AcGePoint3d& p);
  AcGeVector3d viewDirection() const { return direction_; }
  Acad::ErrorStatus setViewDirection(const AcGeVector3d& v);
  double viewTwist() const { return twist_; }
  Acad::ErrorStatus setViewTwist(double angle);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

 private:
  AcGePoint2d center_;
  double height_ = 1000.0;
  double width_ = 1000.0;
  AcGePoint3d target_;
  AcGeVector3d direction_{0.0, 0.0, 1.0};
  double twist_ = 0.0;
};

class AcDbViewportTable : public AcDbSymbolTable {
  ACRX_DECLARE_MEMBERS(AcDbViewportTable);

 public:
  using AcDbSymbolTable::getAt;
  Acad::ErrorStatus getAt(const ACHAR* name, AcDbViewportTableRecord*& record, AcDb::OpenMode mode,
                          bool openErased = false) const;
  AcRxClass* qzRecordClass() const override { return AcDbViewportTableRecord::desc(); }
};
