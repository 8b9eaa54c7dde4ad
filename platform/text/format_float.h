// Real numbers for Format's %f %e %g, written as the target's C runtime
// writes them, so that quantities read the same on both: the value is taken
// to 17 significant digits and then rounded half away from zero in decimal
// (0.125 with "%.2f" gives "0.13", 2.5 with "%.0f" gives "3"); digits past the
// 17th are zeros; exponents have at least three digits ("1.000000e+001");
// infinities and NaNs read "1.#INF", "-1.#IND" (the NaN of 0/0) and "1.#QNAN".
#pragma once
#include <string>

namespace qzplat::detail {

// conv is one of f F e E g G; precision < 0 means 6; flags hold any of "-+ #0".
std::string FormatReal(double value, char conv, int precision, const std::string& flags, int width);

}  // namespace qzplat::detail
