// What an end-of-edit rule decided, for the dialog to act on: a rejected
// edit keeps the cell's old value (grid result 2) and shows the message
// when there is one; an accepted formula that cannot be read is kept as
// typed, with an empty quantity, and the evaluator's reason.
#pragma once
#include "platform/text/cstring.h"

namespace otheritems {

struct CellEditOutcome {
  bool accepted = true;
  CString message;       // why the edit was refused; empty for a silent refusal
  CString formulaError;  // the evaluator's reason, when the stored formula cannot be read
  CString notice;        // told after an accepted edit (the rows it left without a value)

  static CellEditOutcome Accept() { return {}; }
  static CellEditOutcome Reject(const wchar_t* why) { return {false, why, {}, {}}; }
  // The text the dialog shows for formulaError: "计算公式有误: <reason>".
  CString FormulaErrorText() const { return formulaError.IsEmpty() ? CString() : L"计算公式有误: " + formulaError; }
};

}  // namespace otheritems
