/*
 * Keeps a single point as a database entity: it can be set, moved by a transform and stored after
 * the AcDbEntity fields. Reading follows the write order of base fields, version, point.
 */
#include "suite/qzentities/CQzDbVertex.h"

#include "suite/qzentities/CQzAcEntity.h"

ACRX_DEFINE_MEMBERS(CQzDbVertex, AcDbEntity)

Acad::ErrorStatus CQzDbVertex::SetCent(const AcGePoint3d& centre) {
  QZ_ASSERT_WRITE();
  centre_ = centre;
  return Acad::eOk;
}

Acad::ErrorStatus CQzDbVertex::getGeomExtents(AcDbExtents& extents) const {
  // The box has no size, as both corners are the centre.
  extents = AcDbExtents(centre_, centre_);
  return Acad::eOk;
}

Acad::ErrorStatus CQzDbVertex::transformBy(const AcGeMatrix3d& m) {
  QZ_ASSERT_WRITE();
  centre_.transformBy(m);
  return Acad::eOk;
}

Acad::ErrorStatus CQzDbVertex::dwgOutFields(AcDbDwgFiler* filer) const {
  if (AcDbEntity::dwgOutFields(filer) != Acad::eOk) return filer->filerStatus();
  filer->writeInt32(kQzEntityVersion);
  filer->writePoint3d(centre_);
  return filer->filerStatus();
}

Acad::ErrorStatus CQzDbVertex::dwgInFields(AcDbDwgFiler* filer) {
  // The centre keeps its former value when the base fields or the version fail to read.
  if (AcDbEntity::dwgInFields(filer) != Acad::eOk || QzReadEntityVersion(filer) != Acad::eOk)
    return filer->filerStatus();
  filer->readPoint3d(&centre_);
  return filer->filerStatus();
}
