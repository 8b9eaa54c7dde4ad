// Segments along one another.
#include <algorithm>
#include <cmath>

#include "suite/qzcadcore/CGeBorder.h"

// Each end of other is measured in this segment's own frame: off is its distance from the carrier
// line, along its position from begin_. With this 100 long and other running from 80 to 150, the
// shared stretch is 80 to 100.
bool CGeBorder::IsBorderSubOn(const CGeBorder& other, double tol) const {
  if (IsNull() || other.IsNull() || IsArc() || other.IsArc()) return false;
  const double dx = end_.x - begin_.x, dy = end_.y - begin_.y;
  const double len = std::hypot(dx, dy);
  if (len <= 0) return false;
  const double ux = dx / len, uy = dy / len;
  const auto off = [&](const AcGePoint3d& p) { return std::fabs(-uy * (p.x - begin_.x) + ux * (p.y - begin_.y)); };
  const auto along = [&](const AcGePoint3d& p) { return ux * (p.x - begin_.x) + uy * (p.y - begin_.y); };
  const AcGePoint3d& a = other.GetPointBegin();
  const AcGePoint3d& b = other.GetPointEnd();
  if (off(a) > tol || off(b) > tol) return false;
  const double from = std::max(0.0, std::min(along(a), along(b)));
  const double to = std::min(len, std::max(along(a), along(b)));
  // Segments that only touch end to end share a stretch of 0 and fail.
  return to - from > tol;
}
