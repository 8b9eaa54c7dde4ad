// The end-of-edit rules of the main grid's formula and variable columns,
// and the recomputation of rows whose formulas use a name that changed or
// went away.
#pragma once
#include <vector>

#include "otheritems/CellEditOutcome.h"
#include "otheritems/OtherItemRows.h"
#include "otheritems/SubItemPanel.h"

namespace otheritems {

inline constexpr const wchar_t* kSelfReferenceText = L"不能包括自己的变量!";
inline constexpr const wchar_t* kDuplicateVariableText = L"变量有重复!";
inline constexpr const wchar_t* kVariableRingText = L"变量循环引用!";
// Before the numbers of the rows that lost their value, e.g. "...: 第2、5行".
inline constexpr const wchar_t* kLostValuesText = L"以下行读取的变量已不存在，工程量已清空(公式保留): 第";
// Shown in the quantity cell of a row that has a formula but no value (a
// variable it reads is gone, or the formula cannot be read), so that the
// row can be found.
inline constexpr const wchar_t* kNoValueMark = L"(无法计算)";

class MainGridEditRules {
 public:
  MainGridEditRules(OtherItemRows& rows, SubItemPanel& detail) : rows_(rows), detail_(detail) {}

  // transformula of data-set row `row` edited to text.
  CellEditOutcome EndEditFormula(int row, const CString& text);
  // variable of data-set row `row` edited to text.
  CellEditOutcome EndEditVariable(int row, const CString& text);

  // Ids of the visible rows whose stored formula uses one of the names (whole names).
  std::vector<int> RowsUsing(const std::vector<CString>& names) const;
  // Evaluates each of these rows (by id) again from its stored formula.
  void RecalcRows(const std::vector<int>& ids);
  // RecalcRows for the readers of a variable that was renamed or deleted;
  // the message naming the rows (by their number) that had a value and now
  // have none, empty when there are none. Their formulas stay as typed.
  CString RecalcFormerReaders(const std::vector<int>& ids);
  void RecalcFromStoredFormula(int row);

  // Data-set row `row` holds a formula but no quantity: the formula reads a
  // variable that is not there, or cannot be read at all.
  bool LacksValue(int row) const;

 private:
  OtherItemRows& rows_;
  SubItemPanel& detail_;
};

}  // namespace otheritems
