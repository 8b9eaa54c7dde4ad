#include "platform/acad/ge/point3d.h"

#include <cmath>

#include "platform/acad/ge/matrix3d.h"

const AcGePoint3d AcGePoint3d::kOrigin(0.0, 0.0, 0.0);

double AcGePoint3d::distanceTo(const AcGePoint3d& p) const { return (*this - p).length(); }

bool AcGePoint3d::isEqualTo(const AcGePoint3d& p, const AcGeTol& tol) const {
  return distanceTo(p) <= tol.equalPoint();
}

AcGePoint3d& AcGePoint3d::transformBy(const AcGeMatrix3d& m) {
  const double nx = m(0, 0) * x + m(0, 1) * y + m(0, 2) * z + m(0, 3);
  const double ny = m(1, 0) * x + m(1, 1) * y + m(1, 2) * z + m(1, 3);
  const double nz = m(2, 0) * x + m(2, 1) * y + m(2, 2) * z + m(2, 3);
  const double w = m(3, 0) * x + m(3, 1) * y + m(3, 2) * z + m(3, 3);
  if (w != 0.0 && w != 1.0) { x = nx / w; y = ny / w; z = nz / w; }
  else { x = nx; y = ny; z = nz; }
  return *this;
}

AcGePoint3d& AcGePoint3d::rotateBy(double angle, const AcGeVector3d& axis, const AcGePoint3d& center) {
  return transformBy(AcGeMatrix3d::rotation(angle, axis, center));
}

AcGePoint3d operator*(const AcGeMatrix3d& m, const AcGePoint3d& p) {
  AcGePoint3d r(p);
  return r.transformBy(m);
}
