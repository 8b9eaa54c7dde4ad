/*
 * Answers whether an earlier result named a type, component or floor. Build either collects hash
 * sets in one pass or, in linear mode, only remembers the result, and each query then walks it.
 * Both ways give the same answers.
 */
#include "modelcheck/engine/RecheckIndex.h"

namespace modelcheck {

void RecheckIndex::Clear() {
  // The mode is left as it was; a cleared linear index answers false because each query tests this
  // pointer.
  previous_ = nullptr;
  types_.clear();
  floors_.clear();
}

void RecheckIndex::Build(const CCheckResultMap& previous, bool linear) {
  Clear();
  linear_ = linear;
  if (linear) {
    // Only a pointer is kept, so the previous result must outlive the index or its next Build. The
    // indexed mode copies what it needs.
    previous_ = &previous;
    return;
  }
  for (int i = 0; i < previous.GetSize(); ++i) {
    // Creates the entry even for a null or empty list, which is why HasFindings also tests the
    // count.
    PerType& t = types_[previous.GetKeyAt(i)];
    const CheckFindingListPtr& list = previous.GetValueAt(i);
    if (!list) continue;
    for (const ComIdErrorInfo& f : *list) {
      ++t.count;
      t.pairs.emplace(f.comId, f.handle.value());
      t.floors.insert(f.floorId);
      floors_.insert(f.floorId);
    }
  }
}

bool RecheckIndex::HasFindings(int type) const {
  if (linear_) return previous_ && previous_->CountOf(type) > 0;
  const auto it = types_.find(type);
  return it != types_.end() && it->second.count > 0;
}

bool RecheckIndex::Names(int type, int comId, const AcDbHandle& handle) const {
  if (linear_) {
    const CheckFindingList* list = previous_ ? previous_->Get(type) : nullptr;
    if (list)
      for (const ComIdErrorInfo& f : *list)
        if (f.comId == comId && f.handle == handle) return true;
    return false;
  }
  const auto it = types_.find(type);
  // Component and handle must come from the same finding: after (12, A) and (13, B), the pair (12,
  // B) is not named.
  return it != types_.end() && it->second.pairs.count({comId, handle.value()}) != 0;
}

bool RecheckIndex::NamesFloor(int type, int floorId) const {
  if (linear_) {
    const CheckFindingList* list = previous_ ? previous_->Get(type) : nullptr;
    if (list)
      for (const ComIdErrorInfo& f : *list)
        if (f.floorId == floorId) return true;
    return false;
  }
  const auto it = types_.find(type);
  return it != types_.end() && it->second.floors.count(floorId) != 0;
}

bool RecheckIndex::AnyNamesFloor(int floorId) const {
  if (linear_) {
    if (previous_)
      for (int i = 0; i < previous_->GetSize(); ++i)
        if (const CheckFindingListPtr& list = previous_->GetValueAt(i))
          for (const ComIdErrorInfo& f : *list)
            if (f.floorId == floorId) return true;
    return false;
  }
  return floors_.count(floorId) != 0;
}

}  // namespace modelcheck
