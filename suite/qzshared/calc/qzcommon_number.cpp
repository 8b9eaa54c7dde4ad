#include "suite/qzshared/calc/qzcommon_number.h"

#include <algorithm>
#include <cmath>

namespace qzcommon {

int GetNear(double value) { return static_cast<int>(std::lround(value)); }

void CRanges::CombineRange(const CRange& range) {
  double low = range.GetLow(), high = range.GetHigh();
  std::vector<CRange> kept;
  for (const CRange& r : ranges_) {
    if (r.GetHigh() < low || r.GetLow() > high) {
      kept.push_back(r);
    } else {
      low = std::min(low, r.GetLow());
      high = std::max(high, r.GetHigh());
    }
  }
  kept.emplace_back(low, high);
  std::sort(kept.begin(), kept.end(), [](const CRange& a, const CRange& b) { return a.GetLow() < b.GetLow(); });
  ranges_ = kept;
}

void CRanges::SubtractRange(const CRange& range, double tol) {
  std::vector<CRange> kept;
  for (const CRange& r : ranges_) {
    // Ranges that only touch (or overlap by less than tol) stay whole.
    if (range.GetHigh() <= r.GetLow() + tol || range.GetLow() >= r.GetHigh() - tol) {
      kept.push_back(r);
      continue;
    }
    if (range.GetLow() - r.GetLow() >= tol) kept.emplace_back(r.GetLow(), range.GetLow());
    if (r.GetHigh() - range.GetHigh() >= tol) kept.emplace_back(range.GetHigh(), r.GetHigh());
  }
  ranges_ = kept;
}

}  // namespace qzcommon
