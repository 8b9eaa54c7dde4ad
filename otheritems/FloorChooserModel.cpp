#include "otheritems/FloorChooserModel.h"

#include <algorithm>

namespace otheritems {

FloorChooserModel::FloorChooserModel(const CStringArray& offered)
    : names_(offered), checked_(static_cast<std::size_t>(offered.GetSize()), false) {}

void FloorChooserModel::SetChecked(int i, bool checked) {
  if (i >= 0 && i < Count()) checked_[static_cast<std::size_t>(i)] = checked;
}

void FloorChooserModel::CheckAll() {
  std::fill(checked_.begin(), checked_.end(), true);
  checkAllEnabled_ = false;
  uncheckAllEnabled_ = true;
}

void FloorChooserModel::UncheckAll() {
  std::fill(checked_.begin(), checked_.end(), false);
  checkAllEnabled_ = true;
  uncheckAllEnabled_ = false;
}

CStringArray FloorChooserModel::CheckedNames() const {
  CStringArray chosen;
  for (int i = 0; i < Count(); ++i)
    if (checked_[static_cast<std::size_t>(i)]) chosen.Add(names_[i]);
  return chosen;
}

}  // namespace otheritems
