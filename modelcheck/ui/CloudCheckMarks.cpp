/*
 * Edits the enable marks of a module table through its row filter and mirrors the current tab in
 * items_. Whole-edition work widens the filter first and then calls ShowCategory, which narrows it
 * again and rebuilds the list; that last step is needed because row numbers always refer to the
 * filtered rows.
 */
#include "modelcheck/ui/CloudCheckMarks.h"

#include "modelcheck/engine/CloudCheckModules.h"
#include "suite/qzshared/text/qzcommon_list.h"
#include "suite/qzshared/text/qzcommon_text.h"

namespace {
using F = CDataSet_CloudCheck::CFieldInfo;
}  // namespace

CCloudCheckMarks::CCloudCheckMarks(std::unique_ptr<NDataModelDataSet> modules, bool rebar)
    : modules_(std::move(modules)), rebar_(rebar) {}

void CCloudCheckMarks::FilterEdition() {
  if (!modules_) return;
  modules_->ResetFilter(1);
  modules_->SetFilter(F::slmode, L"<>", rebar_ ? L"1" : L"2");
  modules_->DoFilter();
}

void CCloudCheckMarks::FilterCategory(int tab) {
  if (!modules_) return;
  modules_->ResetFilter(1);
  modules_->SetFilter(F::catagory, L"=", qzcommon::CStr(tab + 1));
  modules_->SetFilter(F::slmode, L"<>", rebar_ ? L"1" : L"2");
  modules_->DoFilter();
}

void CCloudCheckMarks::ApplyListText(const CString& text) {
  CStringArray pieces;
  qzcommon::Split(text, L",", pieces);
  // Lifts the tab filter, so ids belonging to the other tabs are marked or cleared as well.
  FilterEdition();
  if (modules_)
    for (int r = 1; r <= modules_->GetRowCount(); ++r) {
      // Compares whole pieces, so "12" in the text does not mark id 1; an empty space around a
      // piece is not trimmed here.
      const bool found = qzcommon::LookUpStringArray(pieces, qzcommon::CStr(modules_->GetAsInteger(F::id, r))) >= 0;
      modules_->SetAsInteger(F::enable, r, found ? 1 : 0);
    }
  ShowCategory(category_);
}

CString CCloudCheckMarks::BuildListText() {
  FilterEdition();
  CString text;
  bool first = true;
  if (modules_)
    for (int r = 1; r <= modules_->GetRowCount(); ++r) {
      if (modules_->GetAsInteger(F::enable, r) != 1) continue;
      if (!first) text += L",";
      text += qzcommon::CStr(modules_->GetAsInteger(F::id, r));
      first = false;
    }
  ShowCategory(category_);
  return text;
}

void CCloudCheckMarks::ShowCategory(int tab) {
  FilterCategory(tab);
  // Cleared before the null test, so a missing table gives an empty list.
  items_.clear();
  if (!modules_) return;
  for (int r = 1; r <= modules_->GetRowCount(); ++r)
    items_.push_back({modules_->GetAsInteger(F::id, r), modules_->GetAsString(F::name, r),
                      modules_->GetAsInteger(F::enable, r)});
}

bool CCloudCheckMarks::SelectCategory(int tab) {
  if (tab == category_ || tab < 0 || tab >= kCategoryCount) return false;
  category_ = tab;
  ShowCategory(tab);
  return true;
}

void CCloudCheckMarks::SetAllInCategory(int mode) {
  FilterCategory(category_);
  if (modules_)
    for (int r = 1; r <= modules_->GetRowCount(); ++r) {
      const int now = modules_->GetAsInteger(F::enable, r);
      // Inverting turns 0 into 1 and any other value into 0.
      const int next = mode == kMarkAll ? 1 : mode == kMarkNone ? 0 : (now == 0 ? 1 : 0);
      modules_->SetAsInteger(F::enable, r, next);
    }
  ShowCategory(category_);
}

// Updates table and list together without a reload; rows outside the current filter are not
// reached.
void CCloudCheckMarks::SetMark(int id, int enable) {
  if (modules_)
    for (int r = 1; r <= modules_->GetRowCount(); ++r)
      if (modules_->GetAsInteger(F::id, r) == id) modules_->SetAsInteger(F::enable, r, enable);
  for (Item& item : items_)
    if (item.id == id) item.enable = enable;
}

bool CCloudCheckMarks::AllMarked() const {
  for (const Item& item : items_)
    if (item.enable == 0) return false;
  return true;
}
