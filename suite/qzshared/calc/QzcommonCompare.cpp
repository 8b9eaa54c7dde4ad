#include "suite/qzshared/calc/QzcommonCompare.h"

#include <cmath>

namespace qzcommon {

int CompareDbl(double a, double b, double tolerance) {
  if (std::fabs(a - b) <= tolerance) return 0;
  return a > b ? 1 : -1;
}

int CompareDbl(double a, double b) { return CompareDbl(a, b, kCompareTolerance); }

}  // namespace qzcommon
