// The suite's comparison of two measures (qzcommon).
#pragma once

namespace qzcommon {

// The default tolerance of CompareDbl.
constexpr double kCompareTolerance = 1e-6;

// 0 when a equals b within tolerance, 1 when a is the greater, -1 when a is
// the smaller. A value that is not a number compares as neither equal nor
// greater: -1.
int CompareDbl(double a, double b, double tolerance);
int CompareDbl(double a, double b);

}  // namespace qzcommon
