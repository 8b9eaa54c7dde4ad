#include "platform/acad/db/solid3d.h"

#include <cmath>

#include "platform/acad/db/polyline.h"

ACRX_DEFINE_MEMBERS(AcDb3dSolid, AcDbEntity)

namespace {
// Points along the profile, arcs split finely, for centroid and extents.
std::vector<AcGePoint2d> Sample(const std::vector<QzBulgeSegment>& segs) {
  std::vector<AcGePoint2d> pts;
  for (const QzBulgeSegment& s : segs) {
    const int n = s.isArc() ? 64 : 1;
    for (int i = 0; i < n; ++i) pts.push_back(s.pointAt(static_cast<double>(i) / n));
  }
  return pts;
}
}  // namespace

Acad::ErrorStatus AcDb3dSolid::createExtrudedSolid(const AcDbPolyline& profile, const AcGeVector3d& direction) {
  QZ_ASSERT_WRITE();
  if (profile.numVerts() < 3 || !profile.isClosed()) return Acad::eInvalidInput;
  double area = 0.0;
  profile.getArea(area);
  if (!(area > 0.0)) return Acad::eDegenerateGeometry;
  if (std::fabs(direction.z) <= 1e-12) return Acad::eInvalidInput;
  std::vector<ProfileVertex> verts;
  for (unsigned int i = 0; i < profile.numVerts(); ++i) {
    ProfileVertex v;
    profile.getPointAt(i, v.pt);
    profile.getBulgeAt(i, v.bulge);
    verts.push_back(v);
  }
  profile_ = std::move(verts);
  // Local x, y stay the world's; local z becomes the sweep.
  xform_.setCoordSystem(AcGePoint3d(0.0, 0.0, profile.elevation()), AcGeVector3d::kXAxis, AcGeVector3d::kYAxis,
                        direction);
  return Acad::eOk;
}

Acad::ErrorStatus AcDb3dSolid::createBox(double xLen, double yLen, double zLen) {
  QZ_ASSERT_WRITE();
  if (!(xLen > 0.0 && yLen > 0.0 && zLen > 0.0)) return Acad::eInvalidInput;
  const double hx = xLen / 2, hy = yLen / 2;
  profile_ = {{{-hx, -hy}, 0.0}, {{hx, -hy}, 0.0}, {{hx, hy}, 0.0}, {{-hx, hy}, 0.0}};
  xform_.setCoordSystem(AcGePoint3d(0.0, 0.0, -zLen / 2), AcGeVector3d::kXAxis, AcGeVector3d::kYAxis,
                        AcGeVector3d(0.0, 0.0, zLen));
  return Acad::eOk;
}

namespace {
std::vector<QzBulgeSegment> Segments(const std::vector<AcGePoint2d>& pts, const std::vector<double>& bulges) {
  std::vector<QzBulgeSegment> segs;
  for (std::size_t i = 0; i < pts.size(); ++i) segs.push_back({pts[i], pts[(i + 1) % pts.size()], bulges[i]});
  return segs;
}
}  // namespace

double AcDb3dSolid::profileArea() const {
  double a = 0.0;
  const std::size_t n = profile_.size();
  for (std::size_t i = 0; i < n; ++i) {
    const QzBulgeSegment s{profile_[i].pt, profile_[(i + 1) % n].pt, profile_[i].bulge};
    a += 0.5 * (s.p0.x * s.p1.y - s.p1.x * s.p0.y) + s.segmentArea();
  }
  return std::fabs(a);
}

double AcDb3dSolid::profilePerimeter() const {
  double len = 0.0;
  const std::size_t n = profile_.size();
  for (std::size_t i = 0; i < n; ++i) len += QzBulgeSegment{profile_[i].pt, profile_[(i + 1) % n].pt, profile_[i].bulge}.length();
  return len;
}

AcGePoint2d AcDb3dSolid::profileCentroid() const {
  std::vector<AcGePoint2d> pts;
  std::vector<double> bulges;
  for (const ProfileVertex& v : profile_) {
    pts.push_back(v.pt);
    bulges.push_back(v.bulge);
  }
  const std::vector<AcGePoint2d> ring = Sample(Segments(pts, bulges));
  double a = 0.0, cx = 0.0, cy = 0.0;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const AcGePoint2d& p = ring[i];
    const AcGePoint2d& q = ring[(i + 1) % ring.size()];
    const double cross = p.x * q.y - q.x * p.y;
    a += cross;
    cx += (p.x + q.x) * cross;
    cy += (p.y + q.y) * cross;
  }
  if (a == 0.0) return ring.empty() ? AcGePoint2d() : ring[0];
  return {cx / (3.0 * a), cy / (3.0 * a)};
}

double AcDb3dSolid::volume() const {
  if (isNull()) return 0.0;
  return profileArea() * std::fabs(xform_.det());
}

Acad::ErrorStatus AcDb3dSolid::getMassProp(double& vol, AcGePoint3d& centroid, AcDbExtents& extents) const {
  if (isNull()) return Acad::eDegenerateGeometry;
  vol = volume();
  const AcGePoint2d c = profileCentroid();
  centroid = AcGePoint3d(c.x, c.y, 0.5).transformBy(xform_);
  return getGeomExtents(extents);
}

Acad::ErrorStatus AcDb3dSolid::getArea(double& area) const {
  if (isNull()) return Acad::eDegenerateGeometry;
  // Each cap is the profile under the linear part of the transform.
  AcGeVector3d ex = AcGeVector3d::kXAxis, ey = AcGeVector3d::kYAxis;
  ex.transformBy(xform_);
  ey.transformBy(xform_);
  const double capScale = ex.crossProduct(ey).length();
  const double caps = 2.0 * profileArea() * capScale;
  // Sides: each profile piece swept along the sweep vector.
  AcGeVector3d sweepDir = AcGeVector3d::kZAxis;
  sweepDir.transformBy(xform_);
  std::vector<AcGePoint2d> pts;
  std::vector<double> bulges;
  for (const ProfileVertex& v : profile_) {
    pts.push_back(v.pt);
    bulges.push_back(v.bulge);
  }
  const std::vector<AcGePoint2d> ring = Sample(Segments(pts, bulges));
  double sides = 0.0;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    AcGePoint3d p(ring[i].x, ring[i].y, 0.0), q(ring[(i + 1) % ring.size()].x, ring[(i + 1) % ring.size()].y, 0.0);
    p.transformBy(xform_);
    q.transformBy(xform_);
    sides += (q - p).crossProduct(sweepDir).length();
  }
  area = caps + sides;
  return Acad::eOk;
}

Acad::ErrorStatus AcDb3dSolid::getGeomExtents(AcDbExtents& extents) const {
  extents = AcDbExtents();
  if (isNull()) return Acad::eInvalidExtents;
  std::vector<AcGePoint2d> pts;
  std::vector<double> bulges;
  for (const ProfileVertex& v : profile_) {
    pts.push_back(v.pt);
    bulges.push_back(v.bulge);
  }
  for (const AcGePoint2d& p : Sample(Segments(pts, bulges)))
    for (double z : {0.0, 1.0}) extents.addPoint(AcGePoint3d(p.x, p.y, z).transformBy(xform_));
  return Acad::eOk;
}

Acad::ErrorStatus AcDb3dSolid::transformBy(const AcGeMatrix3d& m) {
  QZ_ASSERT_WRITE();
  if (std::fabs(m.det()) <= 1e-300) return Acad::eDegenerateGeometry;
  xform_.preMultBy(m);
  return Acad::eOk;
}

Acad::ErrorStatus AcDb3dSolid::dwgOutFields(AcDbDwgFiler* filer) const {
  if (AcDbEntity::dwgOutFields(filer) != Acad::eOk) return filer->filerStatus();
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) filer->writeDouble(xform_(r, c));
  filer->writeInt32(static_cast<Adesk::Int32>(profile_.size()));
  for (const ProfileVertex& v : profile_) {
    filer->writePoint2d(v.pt);
    filer->writeDouble(v.bulge);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus AcDb3dSolid::dwgInFields(AcDbDwgFiler* filer) {
  if (AcDbEntity::dwgInFields(filer) != Acad::eOk) return filer->filerStatus();
  AcGeMatrix3d m;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) filer->readDouble(&m(r, c));
  Adesk::Int32 n = 0;
  if (filer->readCount(&n, 2) != Acad::eOk) return filer->filerStatus();
  std::vector<ProfileVertex> verts(static_cast<std::size_t>(n));
  for (ProfileVertex& v : verts) {
    filer->readPoint2d(&v.pt);
    filer->readDouble(&v.bulge);
  }
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  xform_ = m;
  profile_ = std::move(verts);
  return Acad::eOk;
}
