/*
 * Stores an open centre line as two parallel lists, points and bulges, plus one width. The bulge
 * at index i bends the segment from point i to point i + 1, so both lists must keep the same
 * length. Setting and reading fill local lists first and replace the members together. The outline
 * is not stored but built from the segments and width on request.
 */
#include "suite/qzentities/CQzAcMultiLineEnt.h"

#include "suite/qzentities/QzBulgeVertices.h"
#include "suite/qzentities/QzMitredOutline.h"

#include <cmath>

ACRX_DEFINE_MEMBERS(CQzAcMultiLineEnt, CQzAcEntity)


Acad::ErrorStatus CQzAcMultiLineEnt::SetCentPoly(const AcDbPolyline& centre) {
  QZ_ASSERT_WRITE();
  if (centre.numVerts() < 2) return Acad::eInvalidInput;
  std::vector<AcGePoint2d> pts;
  std::vector<double> bulges;
  for (unsigned int i = 0; i < centre.numVerts(); ++i) {
    AcGePoint2d p;
    double b = 0.0;
    centre.getPointAt(i, p);
    centre.getBulgeAt(i, b);
    // Repeated neighbours would make a zero-length segment with no direction to offset; the same
    // point may return later in the line.
    if (!pts.empty() && pts.back().distanceTo(p) == 0.0) return Acad::eInvalidInput;
    pts.push_back(p);
    bulges.push_back(b);
  }
  // No segment starts at the last vertex. The closed flag is not looked at either, so a closed
  // polyline of 4 vertices is stored as 3 segments.
  bulges.back() = 0.0;
  points_ = std::move(pts);
  bulges_ = std::move(bulges);
  return Acad::eOk;
}

int CQzAcMultiLineEnt::GetCentPoly(AcDbPolyline& centre) const {
  // The caller's polyline is emptied even when 0 is returned.
  centre.reset(false, 0);
  if (points_.size() < 2) return 0;
  for (std::size_t i = 0; i < points_.size(); ++i)
    centre.addVertexAt(static_cast<unsigned int>(i), points_[i], bulges_[i]);
  centre.setClosed(false);
  return 1;
}

int CQzAcMultiLineEnt::GetSegmentCount() const {
  return points_.size() < 2 ? 0 : static_cast<int>(points_.size()) - 1;
}

QzBulgeSegment CQzAcMultiLineEnt::GetSegment(int index) const {
  // An index out of range gives a default segment, not an error.
  if (index < 0 || index >= GetSegmentCount()) return {};
  const std::size_t i = static_cast<std::size_t>(index);
  return {points_[i], points_[i + 1], bulges_[i]};
}

Acad::ErrorStatus CQzAcMultiLineEnt::SetWidth(double width) {
  QZ_ASSERT_WRITE();
  // Written as a negation so that NaN, which fails any comparison, is refused too.
  if (!(width > 0.0)) return Acad::eInvalidInput;
  width_ = width;
  return Acad::eOk;
}

int CQzAcMultiLineEnt::GetBound(AcDbPolyline& outline) const {
  std::vector<QzBulgeSegment> centre;
  for (int i = 0; i < GetSegmentCount(); ++i) centre.push_back(GetSegment(i));
  return QzMitredOutline(centre, width_, outline);
}

Acad::ErrorStatus CQzAcMultiLineEnt::transformBy(const AcGeMatrix3d& m) {
  QZ_ASSERT_WRITE();
  if (!IsPlanTransform(m)) return Acad::eCannotScaleNonUniformly;
  QzTransformBulgeVertices(points_, bulges_, m);
  // A width of 300 under a scale of 2 becomes 600, so the band keeps its proportions to the centre
  // line.
  width_ *= m.scale();
  return Acad::eOk;
}

Acad::ErrorStatus CQzAcMultiLineEnt::dwgOutFields(AcDbDwgFiler* filer) const {
  if (CQzAcEntity::dwgOutFields(filer) != Acad::eOk) return filer->filerStatus();
  filer->writeInt32(kQzEntityVersion);
  filer->writeDouble(width_);
  QzWriteBulgeVertices(filer, points_, bulges_);
  return filer->filerStatus();
}

Acad::ErrorStatus CQzAcMultiLineEnt::dwgInFields(AcDbDwgFiler* filer) {
  if (CQzAcEntity::dwgInFields(filer) != Acad::eOk || QzReadEntityVersion(filer) != Acad::eOk)
    return filer->filerStatus();
  double width = 0.0;
  filer->readDouble(&width);
  std::vector<AcGePoint2d> pts;
  std::vector<double> bulges;
  if (!QzReadBulgeVertices(filer, pts, bulges)) return filer->filerStatus();
  // The old width and vertices stay until the vertices have been read successfully.
  width_ = width;
  points_ = std::move(pts);
  bulges_ = std::move(bulges);
  return Acad::eOk;
}
