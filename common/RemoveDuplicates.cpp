#include "common/RemoveDuplicates.h"

#include <climits>
#include <cstdint>
#include <vector>

namespace {

// The values seen so far, in one flat table at most half full: a value's
// place is its Fibonacci hash, the next free place on a collision. INT_MIN
// marks a free place, so it is kept apart.
class SeenInts {
 public:
  explicit SeenInts(std::size_t count) {
    bits_ = 4;
    while ((std::size_t{1} << bits_) < count * 2) ++bits_;
    table_.assign(std::size_t{1} << bits_, kFree);
  }
  // True when value was not seen before (it is then remembered).
  bool Insert(int value) {
    if (value == kFree) {
      const bool first = !sawFree_;
      sawFree_ = true;
      return first;
    }
    const std::size_t mask = table_.size() - 1;
    std::size_t at = (static_cast<std::uint32_t>(value) * 0x9E3779B9u) >> (32 - bits_);
    for (;; at = (at + 1) & mask) {
      const int here = table_[at];
      if (here == value) return false;
      if (here == kFree) {
        table_[at] = value;
        return true;
      }
    }
  }

 private:
  static constexpr int kFree = INT_MIN;
  std::vector<int> table_;
  int bits_;
  bool sawFree_ = false;
};

}  // namespace

void RemoveDuplicates(AcArray<int>& values) {
  std::vector<int>& v = values.vec();
  if (v.size() < 2) return;
  SeenInts seen(v.size());
  std::size_t kept = 0;
  for (const int value : v)
    if (seen.Insert(value)) v[kept++] = value;
  v.resize(kept);
}
