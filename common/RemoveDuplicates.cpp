#include "common/RemoveDuplicates.h"

#include <unordered_set>

void RemoveDuplicates(AcArray<int>& values) {
  std::vector<int>& v = values.vec();
  std::unordered_set<int> seen;
  seen.reserve(v.size());
  std::size_t kept = 0;
  for (const int value : v)
    if (seen.insert(value).second) v[kept++] = value;
  v.resize(kept);
}
