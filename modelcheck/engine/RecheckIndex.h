// The findings of a re-check, indexed for the scope tests: per check type,
// the (component, entity handle) pairs and the floors its findings name,
// and the floors named by any finding.
#pragma once
#include <unordered_map>
#include <unordered_set>

#include "modelcheck/engine/CheckResultMap.h"

namespace modelcheck {

class RecheckIndex {
 public:
  // Indexes the lists of previous as they are now. Linear mode keeps no
  // index and walks the lists at every question (benchmarks).
  void Build(const CCheckResultMap& previous, bool linear = false);
  void Clear();

  // The type's list holds at least one finding.
  bool HasFindings(int type) const;
  // A finding of type names this component with this handle (null: a
  // finding made from project data alone).
  bool Names(int type, int comId, const AcDbHandle& handle) const;
  // A finding of type names this floor.
  bool NamesFloor(int type, int floorId) const;
  // A finding of any type names this floor.
  bool AnyNamesFloor(int floorId) const;

 private:
  struct PairHash {
    std::size_t operator()(const std::pair<int, unsigned long long>& p) const noexcept {
      return std::hash<unsigned long long>()(p.second * 0x9E3779B97F4A7C15ull ^ static_cast<unsigned>(p.first));
    }
  };
  struct PerType {
    int count = 0;
    std::unordered_set<std::pair<int, unsigned long long>, PairHash> pairs;
    std::unordered_set<int> floors;
  };
  const CCheckResultMap* previous_ = nullptr;  // linear mode only
  bool linear_ = false;
  std::unordered_map<int, PerType> types_;
  std::unordered_set<int> floors_;
};

}  // namespace modelcheck
