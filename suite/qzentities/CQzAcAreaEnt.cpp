/*
 * Stores an area component as two parallel vectors, vertices and bulges, plus a thickness.
 * SetOutline fills them from a polyline, GetBound turns them back into a closed one, and
 * transformBy changes them in place. Saving and loading go layer by layer: each class first calls
 * its base, then handles a version number and its own fields, so the read order must mirror the
 * write order exactly. CQzAcFloor adds its list of heights as one more layer.
 */
#include "suite/qzentities/CQzAcAreaEnt.h"

#include "suite/qzentities/QzBulgeVertices.h"

ACRX_DEFINE_MEMBERS(CQzAcAreaEnt, CQzAcEntity)
ACRX_DEFINE_MEMBERS(CQzAcBan, CQzAcAreaEnt)
ACRX_DEFINE_MEMBERS(CQzAcMtjc, CQzAcAreaEnt)
ACRX_DEFINE_MEMBERS(CQzAcRoom, CQzAcAreaEnt)
ACRX_DEFINE_MEMBERS(CQzAcFloor, CQzAcAreaEnt)

Acad::ErrorStatus CQzAcAreaEnt::SetOutline(const AcDbPolyline& outline) {
  QZ_ASSERT_WRITE();
  // The polyline's own closed flag is not consulted; GetBound closes the outline in any case.
  if (outline.numVerts() < 3) return Acad::eInvalidInput;
  std::vector<AcGePoint2d> pts;
  std::vector<double> bulges;
  for (unsigned int i = 0; i < outline.numVerts(); ++i) {
    AcGePoint2d p;
    double b = 0.0;
    outline.getPointAt(i, p);
    outline.getBulgeAt(i, b);
    pts.push_back(p);
    // A bulge belongs to the segment that starts at its vertex, the last one to the closing
    // segment. Both vectors must keep the same length, as GetBound reads them with one index.
    bulges.push_back(b);
  }
  points_ = std::move(pts);
  bulges_ = std::move(bulges);
  return Acad::eOk;
}

Acad::ErrorStatus CQzAcAreaEnt::SetHD(double thickness) {
  QZ_ASSERT_WRITE();
  if (thickness < 0.0) return Acad::eInvalidInput;
  thickness_ = thickness;
  return Acad::eOk;
}

int CQzAcAreaEnt::GetBound(AcDbPolyline& outline) const {
  outline.reset(false, 0);
  // No outline has been set or read yet. The caller's polyline has already been emptied, so it
  // holds no old vertices when 0 is returned.
  if (points_.size() < 3) return 0;
  for (std::size_t i = 0; i < points_.size(); ++i)
    outline.addVertexAt(static_cast<unsigned int>(i), points_[i], bulges_[i]);
  outline.setClosed(true);
  return 1;
}

Acad::ErrorStatus CQzAcAreaEnt::transformBy(const AcGeMatrix3d& m) {
  QZ_ASSERT_WRITE();
  if (!IsPlanTransform(m)) return Acad::eCannotScaleNonUniformly;
  // Only the outline changes; scaling in plan leaves the thickness as it is.
  QzTransformBulgeVertices(points_, bulges_, m);
  return Acad::eOk;
}

Acad::ErrorStatus CQzAcAreaEnt::dwgOutFields(AcDbDwgFiler* filer) const {
  if (CQzAcEntity::dwgOutFields(filer) != Acad::eOk) return filer->filerStatus();
  filer->writeInt32(kQzEntityVersion);
  filer->writeDouble(thickness_);
  QzWriteBulgeVertices(filer, points_, bulges_);
  return filer->filerStatus();
}

Acad::ErrorStatus CQzAcAreaEnt::dwgInFields(AcDbDwgFiler* filer) {
  if (CQzAcEntity::dwgInFields(filer) != Acad::eOk || QzReadEntityVersion(filer) != Acad::eOk)
    return filer->filerStatus();
  double thickness = 0.0;
  filer->readDouble(&thickness);
  // Read into locals first, so a failed read of the outline leaves this class's fields at their
  // old values; the base's fields have been read by then.
  std::vector<AcGePoint2d> pts;
  std::vector<double> bulges;
  if (!QzReadBulgeVertices(filer, pts, bulges)) return filer->filerStatus();
  thickness_ = thickness;
  points_ = std::move(pts);
  bulges_ = std::move(bulges);
  return Acad::eOk;
}

Acad::ErrorStatus CQzAcFloor::SetQj(const AcArray<int>& values) {
  QZ_ASSERT_WRITE();
  qj_ = values;
  return Acad::eOk;
}

Acad::ErrorStatus CQzAcFloor::dwgOutFields(AcDbDwgFiler* filer) const {
  if (CQzAcAreaEnt::dwgOutFields(filer) != Acad::eOk) return filer->filerStatus();
  filer->writeInt32(kQzEntityVersion);
  // The count goes ahead of the values, because the reader needs it to know how many to take.
  filer->writeInt32(qj_.length());
  for (int v : qj_) filer->writeInt32(v);
  return filer->filerStatus();
}

Acad::ErrorStatus CQzAcFloor::dwgInFields(AcDbDwgFiler* filer) {
  if (CQzAcAreaEnt::dwgInFields(filer) != Acad::eOk || QzReadEntityVersion(filer) != Acad::eOk)
    return filer->filerStatus();
  Adesk::Int32 n = 0;
  if (filer->readCount(&n) != Acad::eOk) return filer->filerStatus();
  AcArray<int> values;
  for (Adesk::Int32 i = 0; i < n; ++i) {
    Adesk::Int32 v = 0;
    if (filer->readInt32(&v) != Acad::eOk) return filer->filerStatus();
    values.append(v);
  }
  // Assigned only after the last value has been read, so a broken list does not replace the old
  // one.
  qj_ = values;
  return Acad::eOk;
}
