/*
 * Evaluates the rows' formulas and stores the results as quantities. A formula's label words are
 * removed, variable names are replaced by the quantities of the rows that carry them, and the
 * remaining text is calculated. CollectVariables must fill the arrays before ReplaceVariables
 * reads them. After a row changes, FormulaGraph supplies the order in which its dependents are
 * recomputed. The engine is one shared object, so the last error and the collected variables
 * belong to the latest calculation.
 */
#include "otheritems/OperateVariable.h"

#include <memory>

#include "common/QuantityText.h"
#include "otheritems/FormulaGraph.h"
#include "otheritems/VariableNames.h"
#include "platform/text/crt.h"
#include "suite/qzlibdata/special/CQzSpecialDataSet.h"
#include "suite/qzprojdb/CProject_EditOtherItemTable.h"
#include "suite/qzshared/calc/qzcommon_calc.h"
#include "suite/qzuikit/regex/Globel_Function_Regex.h"

namespace {

using Fields = CProject_EditOtherItemTable::CFieldInfo;

COperateVariable*& Engine() {
  static COperateVariable* engine = nullptr;
  return engine;
}

// Data-set rows count from 1, so row 0 is outside, as is any row of a null set.
bool InRange(const NDataModelDataSet* set, int row) { return set && row >= 1 && row <= set->GetRowCount(); }

bool UsesName(const CString& formula, const CString& name) {
  if (formula.IsEmpty() || name.IsEmpty()) return false;
  otheritems::NameIndex index;
  index.Add(name, 0);
  bool found = false;
  index.ForEachOccurrence(formula, [&](int) { found = true; });
  return found;
}

}  // namespace

const wchar_t* const COperateVariable::kSumToken = L"子项工程量";

const std::vector<CString>& COperateVariable::LabelWords() {
  static const std::vector<CString> words = {
      L"总挖土方", L"基础构件总体积", L"地下室埋设体积", L"房间总面积", L"房心回填土厚",
      L"总基础回填土(扣垫层)", L"总基础回填土(不扣垫层)", L"总房心回填土"};
  return words;
}

COperateVariable* COperateVariable::Instance() {
  if (!Engine()) Engine() = new COperateVariable;
  return Engine();
}

// The next Instance call builds a new engine; pointers obtained earlier must not be used after
// this.
void COperateVariable::Release() {
  delete Engine();
  Engine() = nullptr;
}

double StoredDetailSum(const CString& detailXml) {
  if (detailXml.IsEmpty()) return 0.0;
  std::unique_ptr<NDataModelDataSet> detail(CQzSpecialDataSet::GetEditOtherItemDetailDataSet());
  detail->Reset();
  // Sub-items that cannot be loaded count as 0, like a row without sub-items.
  if (!detail->LoadDataSetXMLBuf(detailXml, 0)) return 0.0;
  double sum = 0.0;
  for (int r = 1; r <= detail->GetRowCount(); ++r) sum += _wtof(detail->GetAsString(Fields::quantity, r));
  return sum;
}

void COperateVariable::ClearVariables() {
  index_.Clear();
  names_.RemoveAll();
  formulas_.RemoveAll();
  quantities_.RemoveAll();
}

// Returns 0 when some row's formula reads its own variable, but collects that row all the same.
// Rows without a name are skipped.
int COperateVariable::CollectVariables(NDataModelDataSet* set) {
  ClearVariables();
  if (!set) return 1;
  int complete = 1;
  const int n = set->GetRowCount();
  for (int r = 1; r <= n; ++r) {
    const CString name = set->GetAsString(Fields::variable, r);
    if (name.IsEmpty()) continue;
    const CString formula = set->GetAsString(Fields::transformula, r);
    if (UsesName(formula, name)) complete = 0;
    // Add returns the position of the name, which becomes its slot. The three arrays must grow
    // together, since a slot found in the index is used in all of them.
    index_.Add(name, names_.Add(name));
    formulas_.Add(formula);
    quantities_.Add(set->GetAsString(Fields::quantity, r));
  }
  return complete;
}

// With A holding "2.5", the formula "A*4" becomes "2.5*4". Callers clear missingName_ beforehand,
// as only the first name without a value is kept.
int COperateVariable::ReplaceVariables(CString& formula) {
  if (index_.Empty()) return 1;
  formula = index_.Substitute(formula, [&](int k) {
    // A variable without a value leaves its name, so the text cannot be read
    // and no value is made up for it.
    if (quantities_[k].IsEmpty()) {
      if (missingName_.IsEmpty()) missingName_ = names_[k];
      return names_[k];
    }
    return quantities_[k];
  });
  return 1;
}

void COperateVariable::RemoveLabelWords(CString& formula) {
  auto blank = [](wchar_t c) { return c == L' ' || c == L'\t' || c == 0x3000; };
  for (const CString& word : LabelWords()) {
    // Only a label that stands before its parenthesised number is a label;
    // blanks may stand between them and go with the label.
    for (int at = formula.Find(word); at >= 0; at = formula.Find(word, at)) {
      int next = at + word.GetLength();
      while (next < formula.GetLength() && blank(formula.GetAt(next))) ++next;
      if (next < formula.GetLength() && formula.GetAt(next) == L'(') {
        // After the deletion the position points at the parenthesis, so the search goes on from
        // there: "总房心回填土 (12)" becomes "(12)".
        formula.Delete(at, next - at);
      } else {
        // A label that is not removed must be stepped over, or the search would find it again
        // without end.
        at += word.GetLength();
      }
    }
  }
}

CString COperateVariable::FormatQuantity(CString text) {
  if (!Globel_Function::CheckRegex_RegName(text, L"($shishu$)")) return text;
  return QuantityText(_wtof(text), 5);
}

// Returns empty text, not 0, when there is no value, and leaves the reason in lastError_. A
// success clears that reason.
CString COperateVariable::Evaluate(const CString& text) {
  ++evaluations_;
  double value = 0.0;
  CString why;
  // Taken and cleared at once, so a missing name cannot spoil the next evaluation. It is reported
  // ahead of the calculator, whose message would not name the variable.
  const CString missing = missingName_;
  missingName_.Empty();
  if (!missing.IsEmpty()) {
    lastError_.Format(L"变量 %s 没有数值", missing);
    return CString();
  }
  if (!qzcommon::TryCalc(text, value, &why)) {
    lastError_ = why;
    return CString();
  }
  lastError_.Empty();
  CString fixed;
  fixed.Format(L"%f", value);
  return FormatQuantity(fixed);
}

CString COperateVariable::EvaluateStoredRow(NDataModelDataSet& set, int row) {
  CString text = set.GetAsString(Fields::transformula, row);
  if (text.IsEmpty()) return FormatQuantity(text);
  // The token is replaced in a copy of the formula, with the sum taken from the row's stored
  // sub-items and not from the panel. The stored formula keeps the token for later recalculations.
  if (text.Find(kSumToken) >= 0) {
    CString sum;
    sum.Format(L"%f", StoredDetailSum(set.GetAsString(Fields::calitemnamelistdata, row)));
    text.Replace(kSumToken, sum);
  }
  RemoveLabelWords(text);
  missingName_.Empty();
  ReplaceVariables(text);
  return Evaluate(text);
}

// Recalculates the rows that depend on the seeds, and the seeds too if includeSeeds is set. If A
// is 2, row 2 named B is "A*3" and row 3 is "B+1", then row 2 gets 6 first and row 3 reads that 6
// to get 7.
void COperateVariable::Recompute(NDataModelDataSet& set, const std::vector<int>& seeds, bool includeSeeds) {
  otheritems::FormulaGraph graph;
  graph.Build(set);
  std::vector<int> order;
  std::vector<int> blocked;
  graph.Order(seeds, includeSeeds, order, blocked);
  CollectVariables(&set);
  // Slot of each row's variable in the arrays, so a new value is seen at once.
  std::vector<int> slotOfRow(static_cast<std::size_t>(set.GetRowCount()) + 1, -1);
  // Must skip the same rows as CollectVariables, because k is the slot that method gave to the
  // row's name.
  for (int r = 1, k = 0; r <= set.GetRowCount(); ++r)
    if (!set.GetAsString(Fields::variable, r).IsEmpty()) slotOfRow[static_cast<std::size_t>(r)] = k++;
  auto store = [&](int r, const CString& quantity) {
    set.SetAsString(Fields::quantity, r, quantity);
    const int k = slotOfRow[static_cast<std::size_t>(r)];
    if (k >= 0) quantities_[k] = quantity;
  };
  // Emptied before the others are evaluated, so a row reading one of them finds no value instead
  // of an outdated one.
  for (int r : blocked) store(r, CString());
  for (int r : order) store(r, EvaluateStoredRow(set, r));
  // Set last, since each evaluation above overwrites lastError_.
  if (!blocked.empty()) lastError_ = L"变量循环引用";
}

// Works on the formula passed in, not on the stored one, and writes only the quantity. The
// sub-item token is not replaced here, so the caller has to do that first.
void COperateVariable::CalcRow(NDataModelDataSet* set, int& row, CString formula) {
  if (!InRange(set, row)) return;
  CollectVariables(set);
  CString quantity;
  if (formula.IsEmpty()) {
    quantity = FormatQuantity(formula);
    lastError_.Empty();
  } else {
    CString text = formula;
    RemoveLabelWords(text);
    missingName_.Empty();
    ReplaceVariables(text);
    quantity = Evaluate(text);
  }
  // Recalculating the dependents changes lastError_; the row's own error is kept aside and put
  // back so that the caller sees it.
  const CString error = lastError_;
  set->SetAsString(Fields::quantity, row, quantity);
  RecalcDependents(set, row);
  if (!error.IsEmpty()) lastError_ = error;
}

void COperateVariable::RecalcDependents(NDataModelDataSet* set, int& row) {
  if (!InRange(set, row)) return;
  // No formula can refer to a row without a name, so nothing depends on it.
  if (set->GetAsString(Fields::variable, row).IsEmpty()) return;
  Recompute(*set, {row}, false);
}

int COperateVariable::CalcAllRows(NDataModelDataSet* set) {
  if (!set) return 1;
  // Rows without a formula are not seeds and keep their quantities.
  std::vector<int> seeds;
  for (int r = 1; r <= set->GetRowCount(); ++r)
    if (!set->GetAsString(Fields::transformula, r).IsEmpty()) seeds.push_back(r);
  Recompute(*set, seeds, true);
  return 1;
}

int COperateVariable::CalcDetailSumRows(NDataModelDataSet* set) {
  if (!set) return 1;
  std::vector<int> seeds;
  for (int r = 1; r <= set->GetRowCount(); ++r)
    if (set->GetAsString(Fields::transformula, r).Find(kSumToken) >= 0) seeds.push_back(r);
  if (!seeds.empty()) Recompute(*set, seeds, true);
  return 1;
}

// Returns 1 when the formula may be stored and 0 when it names the row's own variable. A row
// outside the table also gives 0.
int COperateVariable::CheckFormulaSelfRef(NDataModelDataSet* set, int& row, CString formula) {
  if (!InRange(set, row)) return 0;
  if (formula.IsEmpty()) return 1;
  const CString name = set->GetAsString(Fields::variable, row);
  if (name.IsEmpty()) return 1;
  return UsesName(formula, name) ? 0 : 1;
}

int COperateVariable::CheckVariableName(NDataModelDataSet* set, int& row, CString name) {
  if (!InRange(set, row)) return 0;
  // Any number of rows may go without a name, so an empty one skips the duplicate check.
  if (name.IsEmpty()) return 1;
  if (UsesName(set->GetAsString(Fields::transformula, row), name)) return 0;
  for (int r = 1; r <= set->GetRowCount(); ++r)
    if (r != row && set->GetAsString(Fields::variable, r) == name) return 0;
  return 1;
}

int COperateVariable::CheckRing(NDataModelDataSet* set, int& row, CString formula, CString name) {
  if (!InRange(set, row)) return 0;
  otheritems::FormulaGraph graph;
  // The graph takes the proposed formula and name in place of the row's stored ones, so the edit
  // is tested without changing the set. If A is "B+1", proposing "A*2" for the row named B closes
  // a ring and gives 0.
  graph.Build(*set, row, &formula, &name);
  return graph.OnRing(row) ? 0 : 1;
}
