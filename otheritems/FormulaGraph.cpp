#include "otheritems/FormulaGraph.h"

#include <algorithm>
#include <deque>

#include "suite/qzprojdb/CProject_EditOtherItemTable.h"

namespace otheritems {

using Fields = CProject_EditOtherItemTable::CFieldInfo;

void FormulaGraph::Build(const NDataModelDataSet& set, int overrideRow, const CString* formula,
                         const CString* name) {
  const int n = set.GetRowCount();
  names_.Clear();
  dependants_.assign(static_cast<std::size_t>(n) + 1, {});
  auto nameOf = [&](int r) { return (r == overrideRow && name) ? *name : set.GetAsString(Fields::variable, r); };
  auto formulaOf = [&](int r) {
    return (r == overrideRow && formula) ? *formula : set.GetAsString(Fields::transformula, r);
  };
  for (int r = 1; r <= n; ++r) names_.Add(nameOf(r), r);  // the first row bearing a name wins
  if (names_.Empty()) return;
  std::vector<int> used;
  for (int i = 1; i <= n; ++i) {
    const CString f = formulaOf(i);
    if (f.IsEmpty()) continue;
    used.clear();
    names_.ForEachOccurrence(f, [&](int row) { used.push_back(row); });
    std::sort(used.begin(), used.end());
    used.erase(std::unique(used.begin(), used.end()), used.end());
    for (int j : used) dependants_[static_cast<std::size_t>(j)].push_back(i);
  }
}

bool FormulaGraph::OnRing(int row) const {
  if (row < 1 || row > RowCount()) return false;
  std::vector<char> seen(dependants_.size(), 0);
  std::vector<int> stack(Dependants(row).begin(), Dependants(row).end());
  while (!stack.empty()) {
    const int r = stack.back();
    stack.pop_back();
    if (r == row) return true;
    if (seen[static_cast<std::size_t>(r)]) continue;
    seen[static_cast<std::size_t>(r)] = 1;
    for (int d : Dependants(r)) stack.push_back(d);
  }
  return false;
}

void FormulaGraph::Order(const std::vector<int>& seeds, bool includeSeeds, std::vector<int>& order,
                         std::vector<int>& blocked) const {
  order.clear();
  blocked.clear();
  const std::size_t size = dependants_.size();
  // The reach: rows to evaluate.
  std::vector<char> inReach(size, 0);
  std::vector<int> stack;
  for (int s : seeds) {
    if (s < 1 || s > RowCount()) continue;
    if (includeSeeds && !inReach[static_cast<std::size_t>(s)]) {
      inReach[static_cast<std::size_t>(s)] = 1;
      stack.push_back(s);
    } else if (!includeSeeds) {
      stack.push_back(s);
    }
  }
  std::vector<char> expanded(size, 0);
  while (!stack.empty()) {
    const int r = stack.back();
    stack.pop_back();
    if (expanded[static_cast<std::size_t>(r)]) continue;
    expanded[static_cast<std::size_t>(r)] = 1;
    for (int d : Dependants(r)) {
      if (!inReach[static_cast<std::size_t>(d)]) {
        inReach[static_cast<std::size_t>(d)] = 1;
      }
      stack.push_back(d);
    }
  }
  // Kahn's order over the reach; edges from outside the reach are already final.
  std::vector<int> pending(size, 0);
  for (std::size_t r = 1; r < size; ++r) {
    if (!inReach[r]) continue;
    for (int d : dependants_[r])
      if (inReach[static_cast<std::size_t>(d)]) ++pending[static_cast<std::size_t>(d)];
  }
  std::deque<int> ready;
  for (std::size_t r = 1; r < size; ++r)
    if (inReach[r] && pending[r] == 0) ready.push_back(static_cast<int>(r));
  std::vector<char> done(size, 0);
  while (!ready.empty()) {
    const int r = ready.front();
    ready.pop_front();
    done[static_cast<std::size_t>(r)] = 1;
    order.push_back(r);
    for (int d : Dependants(r)) {
      if (!inReach[static_cast<std::size_t>(d)]) continue;
      if (--pending[static_cast<std::size_t>(d)] == 0) ready.push_back(d);
    }
  }
  for (std::size_t r = 1; r < size; ++r)
    if (inReach[r] && !done[r]) blocked.push_back(static_cast<int>(r));
}

}  // namespace otheritems
