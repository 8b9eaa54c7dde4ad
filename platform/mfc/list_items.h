// The item list of a combo box or list box: texts with item data, kept
// sorted when the control's style asks for it.
#pragma once
#include <string>
#include <vector>

#include "platform/win/winuser.h"

namespace qzplat::wm {

struct ListItem {
  std::wstring text;
  DWORD_PTR data = 0;
  bool selected = false;  // multiple-selection list boxes
};

class ListItems {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  bool Valid(int i) const { return i >= 0 && i < Count(); }
  ListItem& At(int i) { return items_[static_cast<std::size_t>(i)]; }
  const ListItem& At(int i) const { return items_[static_cast<std::size_t>(i)]; }
  // The index of the new item: at the end, at index, or in sorted order.
  int Add(const std::wstring& text, bool sorted);
  int Insert(int index, const std::wstring& text);
  bool Remove(int index);
  void Clear() { items_.clear(); }
  // The first item from after start (wrapping) whose text begins with
  // prefix (exact: equals text), ignoring case; -1 when none.
  int Find(int start, const std::wstring& text, bool exact) const;
  std::vector<std::wstring> Texts() const;

 private:
  std::vector<ListItem> items_;
};

}  // namespace qzplat::wm
