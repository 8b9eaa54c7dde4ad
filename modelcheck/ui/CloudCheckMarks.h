// The check-item picker's marks without a window: the picker's own copy of
// the module table, whose "enable" field holds the marks, seen one category
// (tab) at a time and only in the rows of the current edition (the rebar
// edition hides "slmode" 1, the quantity edition "slmode" 2). The list
// text is the selection as check-type ids joined by ",".
#pragma once
#include <memory>
#include <vector>

#include "platform/text/cstring.h"
#include "suite/qztables/NDataModelDataSet.h"

class CCloudCheckMarks {
 public:
  struct Item {
    int id = 0;
    CString name;
    int enable = 0;
  };
  static constexpr int kCategoryCount = 5;  // tab i shows "catagory" i + 1
  enum SetAllMode : int { kMarkAll = 0, kMarkNone = 1, kInvert = 2 };

  // Takes the table (null: no rows); starts on tab 0.
  CCloudCheckMarks(std::unique_ptr<NDataModelDataSet> modules, bool rebar);

  // Every row of the edition marked exactly when its id is among the
  // pieces of text (exact text); the current tab shown again.
  void ApplyListText(const CString& text);
  // The ids of the marked rows of the edition, in table order across all
  // tabs; the current tab shown again.
  CString BuildListText();
  // Shows tab (0 to 4): Items() are its rows of the edition in table order.
  void ShowCategory(int tab);
  // A click on another tab shows it; false for the tab already shown.
  bool SelectCategory(int tab);
  // On the current tab's rows: mark all, none, or invert; then shown again.
  void SetAllInCategory(int mode);
  // The mark of every shown row with the id.
  void SetMark(int id, int enable);

  int Category() const { return category_; }
  const std::vector<Item>& Items() const { return items_; }
  // "全选" ticked: every listed row marked (also when none is listed).
  bool AllMarked() const;

 private:
  void FilterEdition();
  void FilterCategory(int tab);

  std::unique_ptr<NDataModelDataSet> modules_;
  bool rebar_;
  int category_ = 0;
  std::vector<Item> items_;
};
