#include "platform/acad/db/polyline.h"

#include "platform/acad/db/circle.h"

#include <algorithm>
#include <cmath>

ACRX_DEFINE_MEMBERS(AcDbPolyline, AcDbCurve)

Acad::ErrorStatus AcDbPolyline::addVertexAt(unsigned int index, const AcGePoint2d& pt, double bulge,
                                            double startWidth, double endWidth) {
  QZ_ASSERT_WRITE();
  if (index > vertices_.size()) return Acad::eInvalidIndex;
  if (!std::isfinite(bulge) || !std::isfinite(pt.x) || !std::isfinite(pt.y)) return Acad::eInvalidInput;
  vertices_.insert(vertices_.begin() + index, Vertex{pt, bulge, startWidth, endWidth});
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::removeVertexAt(unsigned int index) {
  QZ_ASSERT_WRITE();
  if (index >= vertices_.size()) return Acad::eInvalidIndex;
  vertices_.erase(vertices_.begin() + index);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::reset(bool reuse, unsigned int numVerts) {
  QZ_ASSERT_WRITE();
  if (!reuse) vertices_.clear();
  else if (numVerts < vertices_.size()) vertices_.resize(numVerts);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getPointAt(unsigned int index, AcGePoint2d& pt) const {
  if (index >= vertices_.size()) return Acad::eInvalidIndex;
  pt = vertices_[index].pt;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getPointAt(unsigned int index, AcGePoint3d& pt) const {
  if (index >= vertices_.size()) return Acad::eInvalidIndex;
  pt.set(vertices_[index].pt.x, vertices_[index].pt.y, elevation_);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setPointAt(unsigned int index, const AcGePoint2d& pt) {
  QZ_ASSERT_WRITE();
  if (index >= vertices_.size()) return Acad::eInvalidIndex;
  vertices_[index].pt = pt;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getBulgeAt(unsigned int index, double& bulge) const {
  if (index >= vertices_.size()) return Acad::eInvalidIndex;
  bulge = vertices_[index].bulge;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setBulgeAt(unsigned int index, double bulge) {
  QZ_ASSERT_WRITE();
  if (index >= vertices_.size()) return Acad::eInvalidIndex;
  if (!std::isfinite(bulge)) return Acad::eInvalidInput;
  vertices_[index].bulge = bulge;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getWidthsAt(unsigned int index, double& startWidth, double& endWidth) const {
  if (index >= vertices_.size()) return Acad::eInvalidIndex;
  startWidth = vertices_[index].startWidth;
  endWidth = vertices_[index].endWidth;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setWidthsAt(unsigned int index, double startWidth, double endWidth) {
  QZ_ASSERT_WRITE();
  if (index >= vertices_.size()) return Acad::eInvalidIndex;
  vertices_[index].startWidth = startWidth;
  vertices_[index].endWidth = endWidth;
  return Acad::eOk;
}

unsigned int AcDbPolyline::numSegments() const {
  const unsigned int n = numVerts();
  if (n < 2) return 0;
  return closed_ ? n : n - 1;
}

QzBulgeSegment AcDbPolyline::segmentAt(unsigned int index) const {
  const unsigned int n = numVerts();
  QzBulgeSegment s;
  if (n == 0) return s;
  const Vertex& a = vertices_[index % n];
  const Vertex& b = vertices_[(index + 1) % n];
  s.p0 = a.pt;
  s.p1 = b.pt;
  s.bulge = a.bulge;
  return s;
}

AcDbPolyline::SegType AcDbPolyline::segType(unsigned int index) const {
  const unsigned int n = numVerts();
  if (n == 0) return kEmpty;
  if (n == 1) return kPoint;
  if (index >= numSegments()) return kEmpty;
  const QzBulgeSegment s = segmentAt(index);
  if (s.p0.distanceTo(s.p1) == 0.0) return kCoincident;
  return s.isArc() ? kArc : kLine;
}

Acad::ErrorStatus AcDbPolyline::setClosed(bool closed) {
  QZ_ASSERT_WRITE();
  closed_ = closed;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setElevation(double z) {
  QZ_ASSERT_WRITE();
  elevation_ = z;
  return Acad::eOk;
}

bool AcDbPolyline::isOnlyLines() const {
  for (unsigned int i = 0; i < numSegments(); ++i)
    if (segmentAt(i).isArc()) return false;
  return true;
}

Acad::ErrorStatus AcDbPolyline::getStartParam(double& param) const {
  if (vertices_.empty()) return Acad::eDegenerateGeometry;
  param = 0.0;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getEndParam(double& param) const {
  if (vertices_.empty()) return Acad::eDegenerateGeometry;
  param = static_cast<double>(numSegments());
  return Acad::eOk;
}

bool AcDbPolyline::locate(double param, unsigned int& seg, double& f) const {
  const unsigned int segs = numSegments();
  if (vertices_.empty() || param < -kQzOnCurveTol || param > segs + kQzOnCurveTol) return false;
  const double p = std::min(std::max(param, 0.0), static_cast<double>(segs));
  if (segs == 0) {
    seg = 0;
    f = 0.0;
    return true;
  }
  seg = std::min(static_cast<unsigned int>(p), segs - 1);
  f = p - seg;
  return true;
}

Acad::ErrorStatus AcDbPolyline::getPointAtParam(double param, AcGePoint3d& point) const {
  unsigned int seg = 0;
  double f = 0.0;
  if (!locate(param, seg, f)) return vertices_.empty() ? Acad::eDegenerateGeometry : Acad::eInvalidInput;
  if (numSegments() == 0) {
    point.set(vertices_[0].pt.x, vertices_[0].pt.y, elevation_);
    return Acad::eOk;
  }
  const AcGePoint2d p = segmentAt(seg).pointAt(f);
  point.set(p.x, p.y, elevation_);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getParamAtPoint(const AcGePoint3d& point, double& param) const {
  if (vertices_.empty()) return Acad::eDegenerateGeometry;
  if (std::fabs(point.z - elevation_) > kQzOnCurveTol) return Acad::eInvalidInput;
  const AcGePoint2d p(point.x, point.y);
  if (numSegments() == 0) {
    if (p.distanceTo(vertices_[0].pt) > kQzOnCurveTol) return Acad::eInvalidInput;
    param = 0.0;
    return Acad::eOk;
  }
  for (unsigned int i = 0; i < numSegments(); ++i) {
    const double f = segmentAt(i).fractionOf(p, kQzOnCurveTol);
    if (f >= 0.0) {
      param = i + f;
      return Acad::eOk;
    }
  }
  return Acad::eInvalidInput;
}

Acad::ErrorStatus AcDbPolyline::getDistAtParam(double param, double& dist) const {
  unsigned int seg = 0;
  double f = 0.0;
  if (!locate(param, seg, f)) return vertices_.empty() ? Acad::eDegenerateGeometry : Acad::eInvalidInput;
  double d = 0.0;
  for (unsigned int i = 0; i < seg; ++i) d += segmentAt(i).length();
  if (numSegments() > 0) d += f * segmentAt(seg).length();
  dist = d;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getParamAtDist(double dist, double& param) const {
  if (vertices_.empty()) return Acad::eDegenerateGeometry;
  if (dist < -kQzOnCurveTol) return Acad::eInvalidInput;
  double acc = 0.0;
  const unsigned int segs = numSegments();
  for (unsigned int i = 0; i < segs; ++i) {
    const double len = segmentAt(i).length();
    if (dist <= acc + len) {
      param = i + (len > 0.0 ? std::max(0.0, dist - acc) / len : 0.0);
      return Acad::eOk;
    }
    acc += len;
  }
  if (dist <= acc + kQzOnCurveTol) {
    param = segs;
    return Acad::eOk;
  }
  return Acad::eInvalidInput;
}

double AcDbPolyline::signedArea() const {
  const unsigned int n = numVerts();
  if (n < 2) return 0.0;
  double a = 0.0;
  for (unsigned int i = 0; i < n; ++i) {
    const AcGePoint2d& p = vertices_[i].pt;
    const AcGePoint2d& q = vertices_[(i + 1) % n].pt;
    a += 0.5 * (p.x * q.y - q.x * p.y);
  }
  // An open polyline is closed by a straight segment: its last bulge does not count.
  const unsigned int arcs = closed_ ? n : n - 1;
  for (unsigned int i = 0; i < arcs; ++i) a += segmentAt(i).segmentArea();
  return a;
}

Acad::ErrorStatus AcDbPolyline::getArea(double& area) const {
  area = std::fabs(signedArea());
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getGeomExtents(AcDbExtents& extents) const {
  extents = AcDbExtents();
  if (vertices_.empty()) return Acad::eInvalidExtents;
  for (const Vertex& v : vertices_) extents.addPoint(AcGePoint3d(v.pt.x, v.pt.y, elevation_));
  for (unsigned int i = 0; i < numSegments(); ++i) {
    const QzBulgeSegment s = segmentAt(i);
    if (!s.isArc()) continue;
    AcDbExtents arc;
    const AcGePoint2d c = s.center();
    double a0 = s.startAngle(), sw = s.sweep();
    // Walk counter-clockwise: a clockwise arc is the same set of points from its end.
    if (sw < 0.0) { a0 += sw; sw = -sw; }
    qzCircularExtents(AcGePoint3d(c.x, c.y, elevation_), AcGeVector3d::kZAxis, s.radius(), a0, sw, arc);
    extents.addExt(arc);
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::transformBy(const AcGeMatrix3d& m) {
  QZ_ASSERT_WRITE();
  if (!m.isUniScaledOrtho()) return Acad::eCannotScaleNonUniformly;
  AcGeVector3d z = AcGeVector3d::kZAxis;
  z.transformBy(m);
  if (!z.isParallelTo(AcGeVector3d::kZAxis, AcGeTol(1e-10, 1e-9))) return Acad::eNotApplicable;
  // Seen from +z, a mirror reverses the sense of every arc.
  AcGeVector3d x = AcGeVector3d::kXAxis, y = AcGeVector3d::kYAxis;
  x.transformBy(m);
  y.transformBy(m);
  const bool flips = x.crossProduct(y).z < 0.0;
  double newElevation = elevation_;
  for (Vertex& v : vertices_) {
    AcGePoint3d p(v.pt.x, v.pt.y, elevation_);
    p.transformBy(m);
    v.pt.set(p.x, p.y);
    newElevation = p.z;
    if (flips) v.bulge = -v.bulge;
  }
  if (vertices_.empty()) {
    AcGePoint3d p(0.0, 0.0, elevation_);
    newElevation = p.transformBy(m).z;
  }
  elevation_ = newElevation;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::dwgOutFields(AcDbDwgFiler* filer) const {
  if (AcDbCurve::dwgOutFields(filer) != Acad::eOk) return filer->filerStatus();
  filer->writeBool(closed_);
  filer->writeDouble(elevation_);
  filer->writeInt32(static_cast<Adesk::Int32>(vertices_.size()));
  for (const Vertex& v : vertices_) {
    filer->writePoint2d(v.pt);
    filer->writeDouble(v.bulge);
    filer->writeDouble(v.startWidth);
    filer->writeDouble(v.endWidth);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbPolyline::dwgInFields(AcDbDwgFiler* filer) {
  if (AcDbCurve::dwgInFields(filer) != Acad::eOk) return filer->filerStatus();
  bool closed = false;
  double elevation = 0.0;
  Adesk::Int32 n = 0;
  filer->readBool(&closed);
  filer->readDouble(&elevation);
  if (filer->readCount(&n, 4) != Acad::eOk) return filer->filerStatus();
  std::vector<Vertex> vertices(static_cast<std::size_t>(n));
  for (Vertex& v : vertices) {
    filer->readPoint2d(&v.pt);
    filer->readDouble(&v.bulge);
    filer->readDouble(&v.startWidth);
    filer->readDouble(&v.endWidth);
  }
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  closed_ = closed;
  elevation_ = elevation;
  vertices_ = std::move(vertices);
  return Acad::eOk;
}
