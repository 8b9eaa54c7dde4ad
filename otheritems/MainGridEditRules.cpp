/*
 * Checks an edited formula or variable name, stores it and has the shared COperateVariable engine
 * recompute the rows it affects. The checks come before the store, so a rejected text never
 * reaches the row. Affected rows are remembered by id and looked up again when needed. A formula
 * goes to the engine after the sub-item panel has dealt with the sub-item sum in it, while the
 * stored formula keeps the text as typed.
 */
#include "otheritems/MainGridEditRules.h"

#include "otheritems/OperateVariable.h"
#include "otheritems/VariableNames.h"
#include "suite/qzprojdb/CProject_EditOtherItemTable.h"
#include "suite/qzshared/text/qzcommon_text.h"

namespace otheritems {

namespace {

using F = CProject_EditOtherItemTable::CFieldInfo;

COperateVariable& Engine() { return *COperateVariable::Instance(); }

// The evaluator's reason when the row keeps a formula but got no quantity.
CString FormulaError(const NDataModelDataSet& set, int row) {
  // An empty formula is no error, and neither is one that produced a quantity. The engine's last
  // error is asked for only in the remaining case, so this must run straight after the
  // calculation.
  if (set.GetAsString(F::transformula, row).IsEmpty() || !set.GetAsString(F::quantity, row).IsEmpty())
    return CString();
  return Engine().LastError();
}

}  // namespace

CellEditOutcome MainGridEditRules::EndEditFormula(int row, const CString& text) {
  NDataModelDataSet* set = rows_.DataSet();
  if (!rows_.ValidRow(row)) return CellEditOutcome::Reject(L"");
  rows_.SetModified();
  COperateVariable& engine = Engine();
  if (!engine.CheckFormulaSelfRef(set, row, text)) return CellEditOutcome::Reject(kSelfReferenceText);
  if (!engine.CheckRing(set, row, text, set->GetAsString(F::variable, row)))
    return CellEditOutcome::Reject(kVariableRingText);
  // Stored first, so that the recomputation follows the new formula.
  set->SetAsString(F::transformula, row, text);
  // CalcRow does not replace the sub-item token itself, so it is handed the text that the panel
  // returns and not the stored one.
  engine.CalcRow(set, row, detail_.ReplaceDetailSumOfRow(row, text));
  CellEditOutcome outcome;
  outcome.formulaError = FormulaError(*set, row);
  return outcome;
}

CellEditOutcome MainGridEditRules::EndEditVariable(int row, const CString& text) {
  NDataModelDataSet* set = rows_.DataSet();
  if (!rows_.ValidRow(row)) return CellEditOutcome::Reject(L"");
  rows_.SetModified();
  // A name that is itself a number could not be told from a constant in a formula.
  if (qzcommon::IsNumeric(text)) return CellEditOutcome::Reject(L"");
  COperateVariable& engine = Engine();
  if (!engine.CheckVariableName(set, row, text)) return CellEditOutcome::Reject(kDuplicateVariableText);
  // A new name can close a ring although no formula changes: if this row reads B, and the row
  // named B already reads "A", naming this row A makes each depend on the other.
  if (!engine.CheckRing(set, row, set->GetAsString(F::transformula, row), text))
    return CellEditOutcome::Reject(kVariableRingText);
  const CString old = set->GetAsString(F::variable, row);
  if (old == text) return CellEditOutcome::Accept();
  // The rows that read the old name lose it: they are evaluated again below.
  std::vector<int> formerUsers = old.IsEmpty() ? std::vector<int>() : RowsUsing({old});
  // The name must be in the row before the recalculation, because rows whose formulas already
  // mention the new name now find a value. With an empty name RecalcDependents returns at once,
  // and only the former readers are left to do.
  set->SetAsString(F::variable, row, text);
  engine.CalcDetailSumRows(set);
  engine.RecalcDependents(set, row);
  CellEditOutcome outcome;
  outcome.notice = RecalcFormerReaders(formerUsers);
  return outcome;
}

CString MainGridEditRules::RecalcFormerReaders(const std::vector<int>& ids) {
  // Noted before the recalculation, so rows that already had no value are not reported as having
  // lost one.
  std::vector<int> hadValue;
  for (int id : ids)
    if (const int row = rows_.FindById(id); row > 0 && !rows_.DataSet()->GetAsString(F::quantity, row).IsEmpty())
      hadValue.push_back(id);
  RecalcRows(ids);
  CString list;
  for (int id : hadValue) {
    const int row = rows_.FindById(id);
    // A row that still has a value, for instance because another row supplies the name, is left
    // out of the message.
    if (row <= 0 || !rows_.DataSet()->GetAsString(F::quantity, row).IsEmpty()) continue;
    CString number;
    number.Format(L"%s%d", list.IsEmpty() ? L"" : L"、", rows_.DataSet()->GetAsInteger(F::indexs, row));
    list += number;
  }
  return list.IsEmpty() ? CString() : CString(kLostValuesText) + list + L"行";
}

std::vector<int> MainGridEditRules::RowsUsing(const std::vector<CString>& names) const {
  std::vector<int> ids;
  const NDataModelDataSet* set = rows_.DataSet();
  if (!set) return ids;
  NameIndex index;
  int slot = 0;
  // The slot numbers serve no purpose here beyond filling the index; what counts is whether one of
  // the names occurs at all. Without usable names the search ends with no ids.
  for (const CString& name : names) index.Add(name, slot++);
  if (index.Empty()) return ids;
  for (int r = 1; r <= set->GetRowCount(); ++r) {
    bool uses = false;
    index.ForEachOccurrence(set->GetAsString(F::transformula, r), [&](int) { uses = true; });
    if (uses) ids.push_back(set->GetAsInteger(F::id, r));
  }
  return ids;
}

void MainGridEditRules::RecalcRows(const std::vector<int>& ids) {
  for (int id : ids) {
    const int row = rows_.FindById(id);
    // An id that is no longer found is skipped.
    if (row > 0) RecalcFromStoredFormula(row);
  }
}

bool MainGridEditRules::LacksValue(int row) const {
  const NDataModelDataSet* set = rows_.DataSet();
  // ValidRow stands first so that the set is not read for a row outside the table.
  return rows_.ValidRow(row) && set->GetAsString(F::quantity, row).IsEmpty() &&
         !set->GetAsString(F::transformula, row).IsEmpty();
}

void MainGridEditRules::RecalcFromStoredFormula(int row) {
  NDataModelDataSet* set = rows_.DataSet();
  if (!rows_.ValidRow(row)) return;
  const CString formula = set->GetAsString(F::transformula, row);
  Engine().CalcRow(set, row, detail_.ReplaceDetailSumOfRow(row, formula));
}

}  // namespace otheritems
