// 4x4 transformation matrices acting on column vectors: p' = M * p, so
// A * B applies B first.
#pragma once
#include "platform/acad/ge/point3d.h"
#include "platform/acad/ge/vector3d.h"

class AcGeMatrix3d {
 public:
  AcGeMatrix3d();  // identity
  static const AcGeMatrix3d kIdentity;

  AcGeMatrix3d& setToIdentity();
  AcGeMatrix3d& setToTranslation(const AcGeVector3d& v);
  AcGeMatrix3d& setToRotation(double angle, const AcGeVector3d& axis,
                              const AcGePoint3d& center = AcGePoint3d::kOrigin);
  AcGeMatrix3d& setToScaling(double scale, const AcGePoint3d& center = AcGePoint3d::kOrigin);
  AcGeMatrix3d& setToMirroring(const AcGePoint3d& planePoint, const AcGeVector3d& planeNormal);
  // Maps world coordinates to the system (origin, x, y, z): columns are the axes.
  AcGeMatrix3d& setCoordSystem(const AcGePoint3d& origin, const AcGeVector3d& xAxis,
                               const AcGeVector3d& yAxis, const AcGeVector3d& zAxis);
  // Takes the "from" coordinate system onto the "to" one.
  AcGeMatrix3d& setToAlignCoordSys(const AcGePoint3d& fromOrigin, const AcGeVector3d& fromX,
                                   const AcGeVector3d& fromY, const AcGeVector3d& fromZ,
                                   const AcGePoint3d& toOrigin, const AcGeVector3d& toX,
                                   const AcGeVector3d& toY, const AcGeVector3d& toZ);

  static AcGeMatrix3d translation(const AcGeVector3d& v);
  static AcGeMatrix3d rotation(double angle, const AcGeVector3d& axis,
                               const AcGePoint3d& center = AcGePoint3d::kOrigin);
  static AcGeMatrix3d scaling(double scale, const AcGePoint3d& center = AcGePoint3d::kOrigin);
  static AcGeMatrix3d alignCoordSys(const AcGePoint3d& fromOrigin, const AcGeVector3d& fromX,
                                    const AcGeVector3d& fromY, const AcGeVector3d& fromZ,
                                    const AcGePoint3d& toOrigin, const AcGeVector3d& toX,
                                    const AcGeVector3d& toY, const AcGeVector3d& toZ);

  AcGeMatrix3d operator*(const AcGeMatrix3d& m) const;
  AcGeMatrix3d& operator*=(const AcGeMatrix3d& m) { return postMultBy(m); }
  AcGeMatrix3d& preMultBy(const AcGeMatrix3d& left);    // this = left * this
  AcGeMatrix3d& postMultBy(const AcGeMatrix3d& right);  // this = this * right

  double det() const;
  bool isSingular(const AcGeTol& tol = AcGeContext::gTol) const;
  // The inverse; a singular matrix gives the identity and invert() reports false.
  AcGeMatrix3d inverse() const;
  bool invert();
  AcGeMatrix3d& transposeIt();
  AcGeMatrix3d transpose() const;
  AcGeVector3d translation() const { return {entry[0][3], entry[1][3], entry[2][3]}; }
  // The uniform scale factor of the linear part (largest axis stretch).
  double scale() const;
  // True when the linear part is a rotation (or mirror) times one scale factor.
  bool isUniScaledOrtho(const AcGeTol& tol = AcGeContext::gTol) const;
  bool isEqualTo(const AcGeMatrix3d& m, const AcGeTol& tol = AcGeContext::gTol) const;
  bool operator==(const AcGeMatrix3d& m) const { return isEqualTo(m); }

  double operator()(unsigned row, unsigned col) const { return entry[row][col]; }
  double& operator()(unsigned row, unsigned col) { return entry[row][col]; }

  double entry[4][4];
};
