// The formula-variable engine of the other-items table.
//
// A row's formula may use the quantities of other rows by their variable
// names. The engine substitutes them (whole names only), strips the label
// words of the predefined items, evaluates the text, formats and stores the
// quantity, and recomputes every row that uses the changed row's variable:
// each such row once, after the rows it uses. A formula the evaluator cannot
// read, or a row on a ring of variables, gets an empty quantity, never a
// made-up value.
#pragma once
#include <cstdint>
#include <vector>

#include "otheritems/VariableNames.h"
#include "platform/collections/afxtempl.h"
#include "platform/text/cstring.h"
#include "suite/qztables/NDataModelDataSet.h"

class COperateVariable {
 public:
  static COperateVariable* Instance();
  // Deletes the engine; a later Instance() makes a new one.
  static void Release();
  virtual ~COperateVariable() = default;

  // Evaluates formula for row, stores the quantity, recomputes the dependants.
  void CalcRow(NDataModelDataSet* set, int& row, CString formula);
  // Re-evaluates, from their stored formulas, the rows that use row's variable.
  void RecalcDependents(NDataModelDataSet* set, int& row);
  // Evaluates every row with a formula, each once, in dependency order. Returns 1.
  int CalcAllRows(NDataModelDataSet* set);
  // Re-evaluates the rows whose formula holds the sum token with their stored
  // sub-item sums, and their dependants. Returns 1.
  int CalcDetailSumRows(NDataModelDataSet* set);
  // Re-evaluates these rows from their stored formulas and the rows that
  // use their variables, each once, in dependency order.
  void RecalcStoredRows(NDataModelDataSet& set, const std::vector<int>& rows) { Recompute(set, rows, true); }

  // 1 accepted, 0 refused: formula uses the row's own variable.
  int CheckFormulaSelfRef(NDataModelDataSet* set, int& row, CString formula);
  // 1 accepted, 0 refused: the row's own formula uses name, or another row bears it.
  int CheckVariableName(NDataModelDataSet* set, int& row, CString name);
  // 1 accepted, 0 refused: giving row this formula and name would close a ring of variables.
  int CheckRing(NDataModelDataSet* set, int& row, CString formula, CString name);

  // "%.5f" of the number (+1e-10), trailing zeros and point cut; a text that
  // is not a real number comes back unchanged.
  CString FormatQuantity(CString text);

  // Fills the three arrays with every row that bears a variable; 0 when a row
  // uses its own variable (the rows are all collected all the same), else 1.
  int CollectVariables(NDataModelDataSet* set);
  // Substitutes the collected names (whole names) by their quantities. Returns 1.
  int ReplaceVariables(CString& formula);
  // Deletes the label words that stand before a parenthesised number.
  void RemoveLabelWords(CString& formula);
  void ClearVariables();

  // Why the last evaluation failed, empty when it worked.
  const CString& LastError() const { return lastError_; }
  // Formula evaluations since construction (for measuring the recomputation).
  std::uint64_t EvaluationCount() const { return evaluations_; }

  static const wchar_t* const kSumToken;   // "子项工程量"
  static const std::vector<CString>& LabelWords();

 private:
  COperateVariable() = default;
  // Stored formula of a row made ready for the evaluator, then evaluated.
  CString EvaluateStoredRow(NDataModelDataSet& set, int row);
  // Evaluates a prepared text; the formatted quantity or "" when it cannot be read.
  CString Evaluate(const CString& text);
  void Recompute(NDataModelDataSet& set, const std::vector<int>& seeds, bool includeSeeds);

  CStringArray names_;
  CStringArray formulas_;
  CStringArray quantities_;
  otheritems::NameIndex index_;  // names_ by name, rebuilt with every collection
  CString lastError_;
  CString missingName_;  // a used variable that had no value, in the text being prepared
  std::uint64_t evaluations_ = 0;
};

// The sum of the sub-item quantities stored as XML in a row's sub-item text.
double StoredDetailSum(const CString& detailXml);
