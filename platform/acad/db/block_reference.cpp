/*
 * Places a block's entities in the world through one matrix built from position, scale and
 * rotation. The extents are computed on demand from the block's current entities with that matrix,
 * while transformBy folds an outside matrix back into the stored fields. The block is held by id
 * and looked up at each use, so a missing block must be expected. The two filer methods must agree
 * on field order.
 */
#include "platform/acad/db/block_reference.h"

#include <cmath>

#include "platform/acad/db/block_table.h"

ACRX_DEFINE_MEMBERS(AcDbBlockReference, AcDbEntity)

Acad::ErrorStatus AcDbBlockReference::setBlockTableRecord(const AcDbObjectId& id) {
  QZ_ASSERT_WRITE();
  block_ = id;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::setPosition(const AcGePoint3d& p) {
  QZ_ASSERT_WRITE();
  position_ = p;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::setScaleFactors(const AcGeScale3d& s) {
  QZ_ASSERT_WRITE();
  // A zero factor would flatten the block and leave blockTransform without an inverse; negative
  // factors are accepted.
  if (s.sx == 0.0 || s.sy == 0.0 || s.sz == 0.0) return Acad::eInvalidInput;
  scale_ = s;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::setRotation(double angle) {
  QZ_ASSERT_WRITE();
  rotation_ = angle;
  return Acad::eOk;
}

AcGeMatrix3d AcDbBlockReference::blockTransform() const {
  AcGePoint3d origin;
  if (const AcDbObject* obj = block_.stub() ? block_.stub()->object : nullptr)
    if (const AcDbBlockTableRecord* rec = AcDbBlockTableRecord::cast(obj)) origin = rec->origin();
  AcGeMatrix3d scale;
  scale(0, 0) = scale_.sx;
  scale(1, 1) = scale_.sy;
  scale(2, 2) = scale_.sz;
  // Applied from right to left: origin to zero, scale, rotate, move. With origin (1,0,0), scale 2,
  // rotation 90 degrees and position (10,0,0), block point (3,0,0) becomes (2,0,0), (4,0,0),
  // (0,4,0) and finally (10,4,0). Another order would scale or rotate the position as well.
  return AcGeMatrix3d::translation(position_.asVector()) * AcGeMatrix3d::rotation(rotation_, AcGeVector3d::kZAxis) *
         scale * AcGeMatrix3d::translation(-origin.asVector());
}

Acad::ErrorStatus AcDbBlockReference::getGeomExtents(AcDbExtents& extents) const {
  extents = AcDbExtents();
  const AcDbObject* obj = block_.stub() ? block_.stub()->object : nullptr;
  const AcDbBlockTableRecord* rec = AcDbBlockTableRecord::cast(obj);
  if (rec == nullptr) return Acad::eInvalidExtents;
  const AcGeMatrix3d m = blockTransform();
  for (const AcDbObjectId& id : rec->qzEntities()) {
    if (id.isErased()) continue;
    const AcDbEntity* ent = AcDbEntity::cast(id.stub()->object);
    // A block that inserts itself would recurse without end.
    if (ent == nullptr || ent == this) continue;
    // The test above catches only this very object; this one also skips a different reference to
    // the same block.
    if (const AcDbBlockReference* inner = AcDbBlockReference::cast(ent); inner && inner->block_ == block_) continue;
    AcDbExtents e;
    // An entity without extents is left out rather than failing the whole block, so
    // eInvalidExtents results only when nothing contributed.
    if (ent->getGeomExtents(e) != Acad::eOk) continue;
    e.transformBy(m);
    extents.addExt(e);
  }
  return extents.isValid() ? Acad::eOk : Acad::eInvalidExtents;
}

Acad::ErrorStatus AcDbBlockReference::transformBy(const AcGeMatrix3d& m) {
  QZ_ASSERT_WRITE();
  if (!m.isUniScaledOrtho()) return Acad::eCannotScaleNonUniformly;
  AcGeVector3d z = AcGeVector3d::kZAxis;
  z.transformBy(m);
  // Only an angle about z is stored, so a matrix that tilts z cannot be represented. Both refusals
  // come before the first change, leaving the reference as it was.
  if (!z.isCodirectionalTo(AcGeVector3d::kZAxis, AcGeTol(1e-10, 1e-9))) return Acad::eNotApplicable;
  AcGeVector3d x(std::cos(rotation_), std::sin(rotation_), 0.0);
  x.transformBy(m);
  const double s = m.scale();
  position_.transformBy(m);
  // The turned x axis gives the new angle, and its length does not matter to atan2. The result
  // lies between -pi and pi: 170 degrees turned by a further 20 is stored as -170.
  rotation_ = std::atan2(x.y, x.x);
  scale_ = AcGeScale3d(scale_.sx * s, scale_.sy * s, scale_.sz * s);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::dwgOutFields(AcDbDwgFiler* filer) const {
  if (AcDbEntity::dwgOutFields(filer) != Acad::eOk) return filer->filerStatus();
  filer->writeHardPointerId(block_);
  filer->writePoint3d(position_);
  filer->writeDouble(scale_.sx);
  filer->writeDouble(scale_.sy);
  filer->writeDouble(scale_.sz);
  filer->writeDouble(rotation_);
  return filer->filerStatus();
}

// Reads in exactly the order dwgOutFields writes; a field added to one must be added at the same
// place in the other.
Acad::ErrorStatus AcDbBlockReference::dwgInFields(AcDbDwgFiler* filer) {
  if (AcDbEntity::dwgInFields(filer) != Acad::eOk) return filer->filerStatus();
  filer->readHardPointerId(&block_);
  filer->readPoint3d(&position_);
  filer->readDouble(&scale_.sx);
  filer->readDouble(&scale_.sy);
  filer->readDouble(&scale_.sz);
  filer->readDouble(&rotation_);
  return filer->filerStatus();
}
