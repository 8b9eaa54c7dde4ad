#include "platform/acad/ge/vector3d.h"

#include <cmath>

#include "platform/acad/ge/matrix3d.h"

const AcGeVector3d AcGeVector3d::kIdentity(0.0, 0.0, 0.0);
const AcGeVector3d AcGeVector3d::kXAxis(1.0, 0.0, 0.0);
const AcGeVector3d AcGeVector3d::kYAxis(0.0, 1.0, 0.0);
const AcGeVector3d AcGeVector3d::kZAxis(0.0, 0.0, 1.0);

double AcGeVector3d::length() const { return std::sqrt(lengthSqrd()); }

AcGeVector3d AcGeVector3d::crossProduct(const AcGeVector3d& v) const {
  return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
}

double AcGeVector3d::angleTo(const AcGeVector3d& v) const {
  return std::atan2(crossProduct(v).length(), dotProduct(v));
}

double AcGeVector3d::angleTo(const AcGeVector3d& v, const AcGeVector3d& reference) const {
  double a = angleTo(v);
  if (crossProduct(v).dotProduct(reference) < 0.0) a = AcGe::k2Pi - a;
  if (a >= AcGe::k2Pi) a -= AcGe::k2Pi;
  return a;
}

AcGeVector3d AcGeVector3d::normal(const AcGeTol& tol) const {
  AcGeVector3d r(*this);
  return r.normalize(tol);
}

AcGeVector3d& AcGeVector3d::normalize(const AcGeTol& tol) {
  const double len = length();
  if (len > tol.equalVector()) *this /= len;
  return *this;
}

AcGeVector3d& AcGeVector3d::rotateBy(double angle, const AcGeVector3d& axis) {
  return transformBy(AcGeMatrix3d::rotation(angle, axis, AcGePoint3d::kOrigin));
}

AcGeVector3d AcGeVector3d::rotateBy(double angle, const AcGeVector3d& axis) const {
  AcGeVector3d r(*this);
  return r.rotateBy(angle, axis);
}

AcGeVector3d AcGeVector3d::perpVector() const {
  // Cross with the world axis least aligned with this vector.
  const double ax = std::fabs(x), ay = std::fabs(y), az = std::fabs(z);
  const AcGeVector3d& other = (ax <= ay && ax <= az) ? kXAxis : (ay <= az ? kYAxis : kZAxis);
  return crossProduct(other);
}

AcGeVector3d& AcGeVector3d::transformBy(const AcGeMatrix3d& m) {
  const double nx = m(0, 0) * x + m(0, 1) * y + m(0, 2) * z;
  const double ny = m(1, 0) * x + m(1, 1) * y + m(1, 2) * z;
  const double nz = m(2, 0) * x + m(2, 1) * y + m(2, 2) * z;
  x = nx; y = ny; z = nz;
  return *this;
}

bool AcGeVector3d::isZeroLength(const AcGeTol& tol) const { return length() <= tol.equalVector(); }

bool AcGeVector3d::isUnitLength(const AcGeTol& tol) const {
  return std::fabs(length() - 1.0) <= tol.equalVector();
}

bool AcGeVector3d::isEqualTo(const AcGeVector3d& v, const AcGeTol& tol) const {
  return (*this - v).length() <= tol.equalVector();
}

bool AcGeVector3d::isParallelTo(const AcGeVector3d& v, const AcGeTol& tol) const {
  const double la = length(), lb = v.length();
  if (la <= tol.equalVector() || lb <= tol.equalVector()) return false;
  return crossProduct(v).length() / (la * lb) <= tol.equalVector();
}

bool AcGeVector3d::isCodirectionalTo(const AcGeVector3d& v, const AcGeTol& tol) const {
  return isParallelTo(v, tol) && dotProduct(v) > 0.0;
}

bool AcGeVector3d::isPerpendicularTo(const AcGeVector3d& v, const AcGeTol& tol) const {
  const double la = length(), lb = v.length();
  if (la <= tol.equalVector() || lb <= tol.equalVector()) return false;
  return std::fabs(dotProduct(v)) / (la * lb) <= tol.equalVector();
}
