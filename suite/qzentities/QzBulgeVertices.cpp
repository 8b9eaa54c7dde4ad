/*
 * Moves, writes and reads vertices held in two parallel vectors, where bulges[i] belongs to
 * points[i]. The loops run over the points, so the bulges must be at least as many.
 */
#include "suite/qzentities/QzBulgeVertices.h"

void QzTransformBulgeVertices(std::vector<AcGePoint2d>& points, std::vector<double>& bulges, const AcGeMatrix3d& m) {
  AcGeVector3d x = AcGeVector3d::kXAxis, y = AcGeVector3d::kYAxis;
  x.transformBy(m);
  y.transformBy(m);
  // The images of the X and Y axes tell whether the transform mirrors: a mirror about the Y axis
  // gives (-1,0,0) and (0,1,0), whose cross product has z = -1, so a bulge of 0.5 becomes -0.5.
  const bool flips = x.crossProduct(y).z < 0.0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    AcGePoint3d p(points[i].x, points[i].y, 0.0);
    p.transformBy(m);
    points[i].set(p.x, p.y);
    if (flips) bulges[i] = -bulges[i];
  }
}

void QzWriteBulgeVertices(AcDbDwgFiler* filer, const std::vector<AcGePoint2d>& points, const std::vector<double>& bulges) {
  filer->writeInt32(static_cast<Adesk::Int32>(points.size()));
  for (std::size_t i = 0; i < points.size(); ++i) {
    filer->writePoint2d(points[i]);
    filer->writeDouble(bulges[i]);
  }
}

bool QzReadBulgeVertices(AcDbDwgFiler* filer, std::vector<AcGePoint2d>& points, std::vector<double>& bulges) {
  Adesk::Int32 n = 0;
  if (filer->readCount(&n, 2) != Acad::eOk) return false;
  // The list is read into locals, so a failure halfway leaves the caller's vectors as they were.
  std::vector<AcGePoint2d> pts(static_cast<std::size_t>(n));
  std::vector<double> bs(static_cast<std::size_t>(n));
  for (Adesk::Int32 i = 0; i < n; ++i) {
    filer->readPoint2d(&pts[static_cast<std::size_t>(i)]);
    filer->readDouble(&bs[static_cast<std::size_t>(i)]);
  }
  // One check after the loop covers the point and bulge reads, whose own results are not looked
  // at.
  if (filer->filerStatus() != Acad::eOk) return false;
  points = std::move(pts);
  bulges = std::move(bs);
  return true;
}
