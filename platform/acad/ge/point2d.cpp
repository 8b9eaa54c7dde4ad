#include "platform/acad/ge/point2d.h"

#include <cmath>

const AcGeVector2d AcGeVector2d::kIdentity(0.0, 0.0);
const AcGeVector2d AcGeVector2d::kXAxis(1.0, 0.0);
const AcGeVector2d AcGeVector2d::kYAxis(0.0, 1.0);
const AcGePoint2d AcGePoint2d::kOrigin(0.0, 0.0);

double AcGeVector2d::length() const { return std::hypot(x, y); }

double AcGeVector2d::angle() const {
  double a = std::atan2(y, x);
  if (a < 0.0) a += AcGe::k2Pi;
  return a;
}

double AcGeVector2d::angleTo(const AcGeVector2d& v) const {
  return std::fabs(std::atan2(crossProduct(v), dotProduct(v)));
}

AcGeVector2d AcGeVector2d::normal(const AcGeTol& tol) const {
  AcGeVector2d r(*this);
  return r.normalize(tol);
}

AcGeVector2d& AcGeVector2d::normalize(const AcGeTol& tol) {
  const double len = length();
  if (len > tol.equalVector()) { x /= len; y /= len; }
  return *this;
}

AcGeVector2d& AcGeVector2d::rotateBy(double a) {
  const double c = std::cos(a), s = std::sin(a);
  const double nx = x * c - y * s;
  y = x * s + y * c;
  x = nx;
  return *this;
}

bool AcGeVector2d::isZeroLength(const AcGeTol& tol) const { return length() <= tol.equalVector(); }

bool AcGeVector2d::isEqualTo(const AcGeVector2d& v, const AcGeTol& tol) const {
  return (*this - v).length() <= tol.equalVector();
}

bool AcGeVector2d::isParallelTo(const AcGeVector2d& v, const AcGeTol& tol) const {
  const double la = length(), lb = v.length();
  if (la <= tol.equalVector() || lb <= tol.equalVector()) return false;
  return std::fabs(crossProduct(v)) / (la * lb) <= tol.equalVector();
}

double AcGePoint2d::distanceTo(const AcGePoint2d& p) const { return std::hypot(x - p.x, y - p.y); }

bool AcGePoint2d::isEqualTo(const AcGePoint2d& p, const AcGeTol& tol) const {
  return distanceTo(p) <= tol.equalPoint();
}
