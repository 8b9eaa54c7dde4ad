// The data behind check type 121: the footing section graphs and the
// parameters each is judged by.
#pragma once
#include <vector>

namespace modelcheck {

enum class FootingTest {
  Single,  // each row of the parameter in order: below EdgeHeight fails
  Range,   // each row of the parameters in order: outside DjMinHeight..DjMaxHeight fails
  Pair,    // both parameters (the last row of each, 0 when absent): either below EdgeHeight fails
};

struct FootingGroup {
  int comType;
  std::vector<int> vectorIds;
  std::vector<const wchar_t*> parms;
  FootingTest test;
};

// Types 503 and 501; a vector id of no group is not examined.
const std::vector<FootingGroup>& FootingGroups();
// The group of (type, vector id), or null.
const FootingGroup* FindFootingGroup(int comType, int vectorId);

}  // namespace modelcheck
