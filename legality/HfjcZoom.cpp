/*
 * Turns a box or a point into zoom command text. The final numbers are computed first and refused
 * together when one is NaN or infinite; a small stream wrapper then writes them with six decimals.
 */
#include "legality/HfjcZoom.h"

#include <cmath>
#include <iomanip>
#include <locale>
#include <sstream>

namespace {

bool Finite(std::initializer_list<double> values) {
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

// printf's "%f" in the classic locale, without a buffer of fixed size.
class Text {
 public:
  Text() {
    // Commas separate the coordinates, so a global locale with a decimal comma or digit grouping
    // must not reach this stream.
    out_.imbue(std::locale::classic());
    out_ << std::fixed << std::setprecision(6);
  }
  Text& operator<<(double v) {
    out_ << v;
    return *this;
  }
  Text& operator<<(const char* s) {
    out_ << s;
    return *this;
  }
  Text& operator<<(int v) {
    out_ << v;
    return *this;
  }
  CString str() const { return CString(out_.str().c_str()); }

 private:
  std::ostringstream out_;
};

}  // namespace

std::optional<CString> HfjcZoomWindowText(const AcDbExtents& extents) {
  const AcGePoint3d lo = extents.minPoint(), hi = extents.maxPoint();
  // A box from (0,0) to (10,4) has w 10 and h 4, which gives the corners (-5,-2) and (15,6).
  const double w = std::fabs(hi.x - lo.x), h = std::fabs(hi.y - lo.y);
  const double x0 = lo.x - w / 2, y0 = lo.y - h / 2, x1 = hi.x + w / 2, y1 = hi.y + h / 2;
  // Testing the grown corners also catches finite extents whose widening overflows.
  if (!Finite({x0, y0, x1, y1})) return std::nullopt;
  Text t;
  t << "Zoom w " << x0 << "," << y0 << "," << 0.0 << " " << x1 << "," << y1 << "," << 0.0;
  return t.str();
}

std::optional<CString> HfjcZoomCenterText(const AcGePoint3d& c) {
  if (!Finite({c.x, c.y, c.z})) return std::nullopt;
  Text t;
  t << "Zoom c " << c.x << "," << c.y << "," << c.z << " " << 1500;
  return t.str();
}
