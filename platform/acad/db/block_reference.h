// Block references: an insertion of a block table record's entities, moved
// to a position, scaled and rotated about the z axis.
#pragma once
#include "platform/acad/db/entity.h"
#include "platform/acad/ge/scale3d.h"

class AcDbBlockReference : public AcDbEntity {
  ACRX_DECLARE_MEMBERS(AcDbBlockReference);

 public:
  AcDbBlockReference() = default;
  AcDbBlockReference(const AcGePoint3d& position, const AcDbObjectId& blockTableRecord)
      : position_(position), block_(blockTableRecord) {}

  AcDbObjectId blockTableRecord() const { return block_; }
  Acad::ErrorStatus setBlockTableRecord(const AcDbObjectId& id);
  AcGePoint3d position() const { return position_; }
  Acad::ErrorStatus setPosition(const AcGePoint3d& p);
  AcGeScale3d scaleFactors() const { return scale_; }
  Acad::ErrorStatus setScaleFactors(const AcGeScale3d& s);
  double rotation() const { return rotation_; }
  Acad::ErrorStatus setRotation(double angle);
  // Block coordinates (relative to the block's origin) to world coordinates.
  AcGeMatrix3d blockTransform() const;

  // The block's entities' boxes, transformed; eInvalidExtents for an empty block.
  Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
  // Translations, rotations about z and uniform scales.
  Acad::ErrorStatus transformBy(const AcGeMatrix3d& m) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

 private:
  AcGePoint3d position_;
  AcDbObjectId block_;
  AcGeScale3d scale_;
  double rotation_ = 0.0;
};
