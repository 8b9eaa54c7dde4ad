#include "suite/qzshared/text/qzmfc_number.h"

#include <algorithm>
#include <cmath>

namespace QzMfc::Fun {

CString DoubleToString(double value, int decimals) {
  decimals = std::clamp(decimals, 0, 10);
  const double scale = std::pow(10.0, decimals);
  double rounded = std::round(value * scale) / scale;
  if (rounded == 0.0) rounded = 0.0;  // no "-0.000"
  CString format, text;
  format.Format(L"%%.%df", decimals);
  text.Format(format, rounded);
  return text;
}

}  // namespace QzMfc::Fun
