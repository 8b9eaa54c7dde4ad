/*
 * Keeps the table that says which dimension parameters a footing is judged by and with which test,
 * and finds the row for a component type and vector id. The table is built on the first call and
 * lives until the program ends, so the pointer a lookup returns points into it and must not be
 * freed.
 */
#include "modelcheck/detailing/GJCCErrorTables.h"

#include <algorithm>

namespace modelcheck {

const std::vector<FootingGroup>& FootingGroups() {
  using T = FootingTest;
  // No vector id is repeated here. If one were listed twice under the same type, the lookup would
  // use the earlier group and ignore the later.
  static const std::vector<FootingGroup> groups{
      {503, {50301, 50309, 50314}, {L"H1", L"H2", L"H3", L"H4"}, T::Range},
      {503, {50302, 50311, 50315, 50316}, {L"H1"}, T::Single},
      {503, {50303}, {L"H4"}, T::Single},
      {503, {50304, 50305, 50308}, {L"H3"}, T::Single},
      {503, {50306}, {L"H1", L"H2", L"H3"}, T::Range},
      {503, {50307}, {L"H2"}, T::Single},
      {503, {50310}, {L"H"}, T::Single},
      {503, {50312}, {L"h"}, T::Range},
      {503, {50313, 50317}, {L"h1", L"h2"}, T::Range},
      {503, {50318}, {L"h1"}, T::Range},
      {503, {50321, 50322, 50323, 50324, 50325}, {L"h1", L"h2", L"h3"}, T::Range},
      {503, {50331}, {L"H1"}, T::Range},
      {503, {50332, 50333}, {L"h1", L"h2", L"h3", L"h4"}, T::Range},
      {501, {50101}, {L"H1", L"H2", L"H3", L"H4", L"H5"}, T::Range},
      {501, {50102, 50103}, {L"H1"}, T::Single},
      {501, {50104}, {L"H"}, T::Single},
      {501, {50105, 50108, 50111}, {L"h1"}, T::Single},
      {501, {50106, 50107, 50110}, {L"h1", L"h3"}, T::Pair},
      {501, {50109}, {L"h1", L"h2"}, T::Pair},
      {501, {50112}, {L"h3"}, T::Single},
  };
  return groups;
}

// Type and id must both match: (503, 50313) gives the h1, h2 range group, while (501, 50313) gives
// null.
const FootingGroup* FindFootingGroup(int comType, int vectorId) {
  for (const FootingGroup& g : FootingGroups())
    if (g.comType == comType && std::find(g.vectorIds.begin(), g.vectorIds.end(), vectorId) != g.vectorIds.end())
      return &g;
  return nullptr;
}

}  // namespace modelcheck
