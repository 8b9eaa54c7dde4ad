#include "platform/acad/ge/matrix3d.h"

#include <algorithm>
#include <cmath>
#include <utility>

const AcGeMatrix3d AcGeMatrix3d::kIdentity;

AcGeMatrix3d::AcGeMatrix3d() { setToIdentity(); }

AcGeMatrix3d& AcGeMatrix3d::setToIdentity() {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) entry[r][c] = r == c ? 1.0 : 0.0;
  return *this;
}

AcGeMatrix3d& AcGeMatrix3d::setToTranslation(const AcGeVector3d& v) {
  setToIdentity();
  entry[0][3] = v.x; entry[1][3] = v.y; entry[2][3] = v.z;
  return *this;
}

AcGeMatrix3d& AcGeMatrix3d::setToRotation(double angle, const AcGeVector3d& axis, const AcGePoint3d& center) {
  setToIdentity();
  const AcGeVector3d u = axis.normal();
  if (u.isZeroLength()) return *this;
  const double c = std::cos(angle), s = std::sin(angle), t = 1.0 - c;
  // Rodrigues' rotation formula.
  entry[0][0] = t * u.x * u.x + c;       entry[0][1] = t * u.x * u.y - s * u.z; entry[0][2] = t * u.x * u.z + s * u.y;
  entry[1][0] = t * u.x * u.y + s * u.z; entry[1][1] = t * u.y * u.y + c;       entry[1][2] = t * u.y * u.z - s * u.x;
  entry[2][0] = t * u.x * u.z - s * u.y; entry[2][1] = t * u.y * u.z + s * u.x; entry[2][2] = t * u.z * u.z + c;
  // Keep the centre fixed: p' = R (p - c) + c.
  AcGeVector3d cv = center.asVector();
  AcGeVector3d rc = cv;
  rc.transformBy(*this);
  entry[0][3] = cv.x - rc.x; entry[1][3] = cv.y - rc.y; entry[2][3] = cv.z - rc.z;
  return *this;
}

AcGeMatrix3d& AcGeMatrix3d::setToScaling(double scale, const AcGePoint3d& center) {
  setToIdentity();
  entry[0][0] = entry[1][1] = entry[2][2] = scale;
  entry[0][3] = center.x * (1.0 - scale);
  entry[1][3] = center.y * (1.0 - scale);
  entry[2][3] = center.z * (1.0 - scale);
  return *this;
}

AcGeMatrix3d& AcGeMatrix3d::setToMirroring(const AcGePoint3d& planePoint, const AcGeVector3d& planeNormal) {
  setToIdentity();
  const AcGeVector3d n = planeNormal.normal();
  if (n.isZeroLength()) return *this;
  const double nn[3] = {n.x, n.y, n.z};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) entry[r][c] = (r == c ? 1.0 : 0.0) - 2.0 * nn[r] * nn[c];
  const double d = planePoint.asVector().dotProduct(n);
  for (int r = 0; r < 3; ++r) entry[r][3] = 2.0 * d * nn[r];
  return *this;
}

AcGeMatrix3d& AcGeMatrix3d::setCoordSystem(const AcGePoint3d& origin, const AcGeVector3d& xAxis,
                                           const AcGeVector3d& yAxis, const AcGeVector3d& zAxis) {
  setToIdentity();
  const AcGeVector3d* axes[3] = {&xAxis, &yAxis, &zAxis};
  for (int c = 0; c < 3; ++c) {
    entry[0][c] = axes[c]->x; entry[1][c] = axes[c]->y; entry[2][c] = axes[c]->z;
  }
  entry[0][3] = origin.x; entry[1][3] = origin.y; entry[2][3] = origin.z;
  return *this;
}

AcGeMatrix3d& AcGeMatrix3d::setToAlignCoordSys(const AcGePoint3d& fromOrigin, const AcGeVector3d& fromX,
                                               const AcGeVector3d& fromY, const AcGeVector3d& fromZ,
                                               const AcGePoint3d& toOrigin, const AcGeVector3d& toX,
                                               const AcGeVector3d& toY, const AcGeVector3d& toZ) {
  AcGeMatrix3d from, to;
  from.setCoordSystem(fromOrigin, fromX, fromY, fromZ);
  to.setCoordSystem(toOrigin, toX, toY, toZ);
  *this = to * from.inverse();
  return *this;
}

AcGeMatrix3d AcGeMatrix3d::translation(const AcGeVector3d& v) { AcGeMatrix3d m; return m.setToTranslation(v); }
AcGeMatrix3d AcGeMatrix3d::rotation(double angle, const AcGeVector3d& axis, const AcGePoint3d& center) {
  AcGeMatrix3d m;
  return m.setToRotation(angle, axis, center);
}
AcGeMatrix3d AcGeMatrix3d::scaling(double scale, const AcGePoint3d& center) {
  AcGeMatrix3d m;
  return m.setToScaling(scale, center);
}
AcGeMatrix3d AcGeMatrix3d::alignCoordSys(const AcGePoint3d& fo, const AcGeVector3d& fx, const AcGeVector3d& fy,
                                         const AcGeVector3d& fz, const AcGePoint3d& to, const AcGeVector3d& tx,
                                         const AcGeVector3d& ty, const AcGeVector3d& tz) {
  AcGeMatrix3d m;
  return m.setToAlignCoordSys(fo, fx, fy, fz, to, tx, ty, tz);
}

AcGeMatrix3d AcGeMatrix3d::operator*(const AcGeMatrix3d& m) const {
  AcGeMatrix3d r;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      double s = 0.0;
      for (int k = 0; k < 4; ++k) s += entry[i][k] * m.entry[k][j];
      r.entry[i][j] = s;
    }
  return r;
}

AcGeMatrix3d& AcGeMatrix3d::preMultBy(const AcGeMatrix3d& left) { *this = left * *this; return *this; }
AcGeMatrix3d& AcGeMatrix3d::postMultBy(const AcGeMatrix3d& right) { *this = *this * right; return *this; }

namespace {
// Gauss-Jordan elimination with partial pivoting; false when singular.
bool Invert4(const double in[4][4], double out[4][4], double* determinant) {
  double a[4][8];
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 8; ++c) a[r][c] = c < 4 ? in[r][c] : (c - 4 == r ? 1.0 : 0.0);
  double det = 1.0;
  for (int col = 0; col < 4; ++col) {
    int pivot = col;
    for (int r = col + 1; r < 4; ++r)
      if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
    if (std::fabs(a[pivot][col]) < 1e-300) { if (determinant) *determinant = 0.0; return false; }
    if (pivot != col) { for (int c = 0; c < 8; ++c) std::swap(a[pivot][c], a[col][c]); det = -det; }
    const double p = a[col][col];
    det *= p;
    for (int c = 0; c < 8; ++c) a[col][c] /= p;
    for (int r = 0; r < 4; ++r) {
      if (r == col) continue;
      const double f = a[r][col];
      if (f == 0.0) continue;
      for (int c = 0; c < 8; ++c) a[r][c] -= f * a[col][c];
    }
  }
  if (out)
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c) out[r][c] = a[r][c + 4];
  if (determinant) *determinant = det;
  return true;
}
}  // namespace

double AcGeMatrix3d::det() const {
  double d = 0.0;
  Invert4(entry, nullptr, &d);
  return d;
}

bool AcGeMatrix3d::isSingular(const AcGeTol& tol) const { return std::fabs(det()) <= tol.equalPoint(); }

AcGeMatrix3d AcGeMatrix3d::inverse() const {
  AcGeMatrix3d r;
  if (!Invert4(entry, r.entry, nullptr)) r.setToIdentity();
  return r;
}

bool AcGeMatrix3d::invert() {
  AcGeMatrix3d r;
  if (!Invert4(entry, r.entry, nullptr)) return false;
  *this = r;
  return true;
}

AcGeMatrix3d& AcGeMatrix3d::transposeIt() {
  for (int r = 0; r < 4; ++r)
    for (int c = r + 1; c < 4; ++c) std::swap(entry[r][c], entry[c][r]);
  return *this;
}

AcGeMatrix3d AcGeMatrix3d::transpose() const { AcGeMatrix3d m(*this); return m.transposeIt(); }

double AcGeMatrix3d::scale() const {
  double s = 0.0;
  for (int c = 0; c < 3; ++c)
    s = std::max(s, std::sqrt(entry[0][c] * entry[0][c] + entry[1][c] * entry[1][c] + entry[2][c] * entry[2][c]));
  return s;
}

bool AcGeMatrix3d::isUniScaledOrtho(const AcGeTol& tol) const {
  if (entry[3][0] != 0.0 || entry[3][1] != 0.0 || entry[3][2] != 0.0 || entry[3][3] != 1.0) return false;
  AcGeVector3d col[3];
  for (int c = 0; c < 3; ++c) col[c].set(entry[0][c], entry[1][c], entry[2][c]);
  const double s = col[0].length();
  if (s <= tol.equalVector()) return false;
  const double rel = 1e-9;
  for (int c = 1; c < 3; ++c)
    if (std::fabs(col[c].length() - s) > rel * s) return false;
  for (int a = 0; a < 3; ++a)
    for (int b = a + 1; b < 3; ++b)
      if (std::fabs(col[a].dotProduct(col[b])) > rel * s * s) return false;
  return true;
}

bool AcGeMatrix3d::isEqualTo(const AcGeMatrix3d& m, const AcGeTol& tol) const {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      if (std::fabs(entry[r][c] - m.entry[r][c]) > tol.equalVector()) return false;
  return true;
}
