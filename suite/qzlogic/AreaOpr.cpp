#include "suite/qzlogic/AreaOpr.h"

#include <algorithm>
#include <cmath>

int AreaOpr::ProjectBorder(const CGeBorder& border, const CGeBorder& other, CGeBorder& result, int) {
  result = CGeBorder();
  if (border.IsNull() || other.IsNull() || border.IsArc() || other.IsArc()) return 0;
  const AcGePoint3d& s = border.GetPointBegin();
  const AcGePoint3d& e = border.GetPointEnd();
  const double len = std::hypot(e.x - s.x, e.y - s.y);
  if (len <= 0) return 0;
  const double ux = (e.x - s.x) / len, uy = (e.y - s.y) / len;
  const auto along = [&](const AcGePoint3d& p) { return ux * (p.x - s.x) + uy * (p.y - s.y); };
  const double a = along(other.GetPointBegin()), b = along(other.GetPointEnd());
  const double from = std::max(0.0, std::min(a, b)), to = std::min(len, std::max(a, b));
  if (to - from <= 0) return 0;
  result = border.GetSubBorder(from / len, to / len);
  return result.IsNull() ? 0 : 1;
}
