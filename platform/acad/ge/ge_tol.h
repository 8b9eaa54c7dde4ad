// Tolerances of geometric comparisons: points within equalPoint are equal;
// vectors within equalVector (as direction or length) are equal.
#pragma once

class AcGeTol {
 public:
  AcGeTol() = default;
  AcGeTol(double point, double vector) : point_(point), vector_(vector) {}
  double equalPoint() const { return point_; }
  double equalVector() const { return vector_; }
  void setEqualPoint(double v) { point_ = v; }
  void setEqualVector(double v) { vector_ = v; }

 private:
  double point_ = 1e-10;
  double vector_ = 1e-12;
};

namespace AcGeContext {
// The global tolerance that every default argument takes.
extern AcGeTol gTol;
}  // namespace AcGeContext

namespace AcGe {
constexpr double kPi = 3.14159265358979323846;
constexpr double k2Pi = 2.0 * kPi;
constexpr double kHalfPi = kPi / 2.0;
}  // namespace AcGe
