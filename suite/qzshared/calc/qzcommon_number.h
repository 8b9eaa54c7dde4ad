// The suite's rounding of measures (comparisons: QzcommonCompare.h), and its one-dimensional
// range sets (height runs along a wall).
#pragma once
#include <vector>

#include "suite/qzshared/calc/QzcommonCompare.h"

namespace qzcommon {

// The nearest whole number, halves away from zero.
int GetNear(double value);

// A closed range [low, high] of one dimension (low <= high).
class CRange {
 public:
  CRange() = default;
  CRange(double a, double b) : low_(a < b ? a : b), high_(a < b ? b : a) {}
  double GetLow() const { return low_; }
  double GetHigh() const { return high_; }
  double GetLen() const { return high_ - low_; }

 private:
  double low_ = 0.0;
  double high_ = 0.0;
};

// A set of disjoint ranges, kept in ascending order.
class CRanges {
 public:
  // Adds the range, merging it with the ranges it meets.
  void CombineRange(const CRange& range);
  // Removes the range from the set; pieces left shorter than tol (and
  // nothing at all when the ranges only touch within tol) are dropped.
  void SubtractRange(const CRange& range, double tol);
  // The ranges, ascending.
  void Get(std::vector<CRange>& ranges) const { ranges = ranges_; }
  bool IsEmpty() const { return ranges_.empty(); }

 private:
  std::vector<CRange> ranges_;
};

}  // namespace qzcommon
