// The base-point entity of a block component: a point whose centre is the
// block's insertion base point. The block's component data travel on it
// (in its extension dictionary).
#pragma once
#include "platform/acad/db/entity.h"

class CQzDbVertex : public AcDbEntity {
  ACRX_DECLARE_MEMBERS(CQzDbVertex);

 public:
  CQzDbVertex() = default;
  explicit CQzDbVertex(const AcGePoint3d& centre) : centre_(centre) {}
  AcGePoint3d GetCent() const { return centre_; }
  Acad::ErrorStatus SetCent(const AcGePoint3d& centre);

  Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus transformBy(const AcGeMatrix3d& m) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

 private:
  AcGePoint3d centre_;
};
