// The state of the floor chooser "复制至楼层" (dialog 222): the offered
// floor names as check boxes, the enabling of "全部选" and "全不选", and
// what OK hands back.
#pragma once
#include <vector>

#include "platform/collections/afxtempl.h"

namespace otheritems {

class FloorChooserModel {
 public:
  // All offered names unchecked; "全部选" enabled, "全不选" disabled.
  explicit FloorChooserModel(const CStringArray& offered);

  int Count() const { return names_.GetSize(); }
  const CString& Name(int i) const { return names_[i]; }
  bool IsChecked(int i) const { return checked_.at(static_cast<std::size_t>(i)); }
  // A check by hand; the two buttons keep their states.
  void SetChecked(int i, bool checked);

  // The tree's state-image index of a checked item is 2.
  static bool IsCheckedStateImage(int index) { return index == 2; }

  void CheckAll();    // "全部选" (354)
  void UncheckAll();  // "全不选" (355)
  bool CheckAllEnabled() const { return checkAllEnabled_; }
  bool UncheckAllEnabled() const { return uncheckAllEnabled_; }

  // OK: the checked names, in offered order.
  CStringArray CheckedNames() const;

 private:
  CStringArray names_;
  std::vector<bool> checked_;
  bool checkAllEnabled_ = true;
  bool uncheckAllEnabled_ = false;
};

}  // namespace otheritems
