// Scale factors along the three axes.
#pragma once

class AcGeScale3d {
 public:
  AcGeScale3d() = default;
  explicit AcGeScale3d(double s) : sx(s), sy(s), sz(s) {}
  AcGeScale3d(double x, double y, double z) : sx(x), sy(y), sz(z) {}
  bool isUniform() const { return sx == sy && sy == sz; }
  double sx = 1.0;
  double sy = 1.0;
  double sz = 1.0;
};
