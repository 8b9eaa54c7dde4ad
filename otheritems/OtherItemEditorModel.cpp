/*
 * Carries out the editor's commands against a single row set, of which the chosen floor shows a
 * part, and keeps cursor, selection, sub-item panel and cut row in step with it. Load must succeed
 * first; most operations check for a missing data set and then do nothing. Commands that reorder,
 * add or remove rows run between BeginRowChange and EndRowChange, so sub-items are written back
 * before row numbers shift and the panel is refilled afterwards. Cell edits are routed by field
 * name to the rule objects, which share the same rows and panel. Deleting and pasting also
 * recompute the formulas that read a vanished variable.
 */
#include "otheritems/OtherItemEditorModel.h"

#include "otheritems/GridRow.h"
#include "otheritems/CopyRowsToFloors.h"
#include "otheritems/OperateVariable.h"
#include "otheritems/RowCopyOps.h"
#include "otheritems/RowFieldCopy.h"
#include "platform/text/crt.h"
#include "suite/qzprojdb/CProject_EditOtherItemTable.h"

namespace otheritems {

namespace {
using F = CProject_EditOtherItemTable::CFieldInfo;

// An empty formula becomes the value; any other gets "+" and the value.
CString AppendPickedValue(const CString& formula, const CString& value) {
  // With the formula "A*2" and the value "3.5" the result is "A*2+3.5"; with an empty formula it
  // is just "3.5", without a leading plus.
  return formula.IsEmpty() ? value : formula + L"+" + value;
}
}  // namespace

// Members are built in the order the header declares them, not in the order written here. rows_
// and detail_ must stay declared ahead of rules_ and items_, which are handed references to them.
OtherItemEditorModel::OtherItemEditorModel(OtherItemProject& project, LibraryLookup& library)
    : project_(project),
      detail_(rows_),
      rules_(rows_, detail_),
      library_(library),
      items_(std::make_unique<ItemColumnRules>(rows_, detail_, library_)) {}

// Dirty rows are removed before the read, so they are not in the adopted set. When the read fails
// the function returns before Adopt, leaving the previous rows and floor tree in place, though the
// bill mode has already been refreshed.
bool OtherItemEditorModel::Load(CString& error) {
  project_.RemoveDirtyData();
  billMode_ = project_.BillMode();
  auto rows = project_.LoadRows(error);
  if (!rows) return false;
  rows_.Adopt(std::move(rows));
  floorTree_ = BuildFloorTree(project_.SortedFloors());
  currentFloorId_ = project_.CurrentFloorId();
  initialCaret_ = CaretItemOf(floorTree_, currentFloorId_);
  if (initialCaret_ < 0 && !floorTree_.empty()) initialCaret_ = 0;
  // A project without floors keeps the caret at -1 and selects floor 0, so the tree is not indexed
  // when it is empty.
  SelectFloor(initialCaret_ >= 0 ? floorTree_[static_cast<std::size_t>(initialCaret_)].floorId : 0);
  return true;
}

// Pairs with EndRowChange around any change to which row stands where. Saving comes first because
// the panel must still know its row at that moment; forgetting it then keeps a later save from
// writing these sub-items into whichever row has taken that number.
void OtherItemEditorModel::BeginRowChange() {
  detail_.SaveShownRow();
  detail_.ForgetShownRow();
}

// Reads the cursor, so callers place the cursor and refresh the grid before calling this.
void OtherItemEditorModel::EndRowChange() { detail_.ShowDetailOfRow(rows_.CurrentDataRow()); }

// The shown sub-items are saved while the old floor's rows are still in place; after SetFloor the
// same row number can mean a different row.
void OtherItemEditorModel::SelectFloor(int floorId) {
  BeginRowChange();
  selection_.ClearSelection();
  rows_.SetFloor(floorId, project_.FloorShowId(floorId));
  rows_.RefreshGrid();
  EndRowChange();
}

void OtherItemEditorModel::AddRow() {
  if (!rows_.DataSet()) return;
  selection_.ClearSelection();
  rows_.SetModified();
  BeginRowChange();
  rows_.AppendNewRow(L"1");
  // Grid rows count from 0: if the append makes five rows, the cursor goes to grid row 4.
  rows_.SetCursorRow(rows_.RowCount() - 1);
  rows_.RefreshGrid();
  EndRowChange();
}

int OtherItemEditorModel::CheckFloorOpen(CString& message) const {
  // The drawing open now: the user may have opened another floor since the editor started.
  if (rows_.FloorId() == project_.CurrentFloorId()) return 1;
  message.Format(L"请先打开 %d 层图纸或输入计算公式", rows_.FloorId());
  return 0;
}

// Both refusals come before anything is touched; message is filled only for the floor that is not
// open, not for a missing data set. Each run appends 34 rows, one for every item from 2 to 35,
// even when no calculation handler is set.
bool OtherItemEditorModel::ExtractAll(CString& message) {
  if (!CheckFloorOpen(message) || !rows_.DataSet()) return false;
  selection_.ClearSelection();
  rows_.SetModified();
  BeginRowChange();
  for (int item = kFirstPredefinedItem; item <= kLastPredefinedItem; ++item) {
    CString number;
    number.Format(L"%d", item);
    const int row = rows_.AppendNewRow(number);
    // A failing item leaves its row as it is: every run appends all of them.
    if (calcItem_) calcItem_(row, item);
  }
  rows_.RefreshGrid();
  EndRowChange();
  return true;
}

// Invalid rows and rows without a variable are skipped, so the result can be shorter than the
// input and its positions do not match the rows passed in.
std::vector<CString> OtherItemEditorModel::VariablesOf(const std::vector<int>& dataRows) const {
  std::vector<CString> names;
  for (int r : dataRows) {
    const CString name = rows_.ValidRow(r) ? rows_.DataSet()->GetAsString(F::variable, r) : CString();
    if (!name.IsEmpty()) names.push_back(name);
  }
  return names;
}

OtherItemEditorModel::DeleteOutcome OtherItemEditorModel::DeleteRows(const std::function<bool()>& confirm) {
  NDataModelDataSet* set = rows_.DataSet();
  if (!set) return DeleteOutcome::Nothing;
  rows_.SetModified();
  std::vector<int> doomed;  // data-set rows, ascending
  const CUIntArray& selected = selection_.SelectedRows();
  for (int i = 0; i < selected.GetSize(); ++i)
    if (const int row = DataRowOfGridRow(static_cast<int>(selected[i])); rows_.ValidRow(row)) doomed.push_back(row);
  // Without a selection the current row is the one to delete.
  if (selected.IsEmpty() && rows_.CurrentDataRow() > 0) doomed.push_back(rows_.CurrentDataRow());

  DeleteOutcome outcome = DeleteOutcome::Nothing;
  lostValuesNotice_.Empty();
  BeginRowChange();
  if (!doomed.empty() && confirm && confirm()) {
    // Collected before the deletion, while the variable names can still be read from the doomed
    // rows. The result holds row ids, not row numbers, so it stays usable once rows have moved up.
    const std::vector<int> users = rules_.RowsUsing(VariablesOf(doomed));
    outcome = DeleteOutcome::Deleted;
    // From the last to the first, so the rows still to go keep their numbers.
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
      // A failure stops the loop but does not bring back rows already deleted, so the refresh and
      // recalculation below run in that case too.
      if (!set->DeleteRow(*it)) {
        outcome = DeleteOutcome::Failed;
        break;
      }
    }
    rows_.RefreshGrid();
    COperateVariable::Instance()->CalcDetailSumRows(set);
    // Their formulas no longer read: they must not keep a stale quantity.
    lostValuesNotice_ = rules_.RecalcFormerReaders(users);
  }
  selection_.ClearSelection();
  EndRowChange();
  return outcome;
}

// Needs a loaded data set and two existing rows; MoveUp and MoveDown check this first. Because id
// and indexs stay put while the content moves, the clipboard, which remembers its cut row by id,
// has to be told that the content now sits under the other id.
void OtherItemEditorModel::SwapRows(int rowA, int rowB) {
  SwapRowContent(*rows_.DataSet(), rowA, rowB, {F::id, F::indexs});
  clipboard_.FollowSwap(rows_.IdOf(rowA), rows_.IdOf(rowB));
}

bool OtherItemEditorModel::MoveUp() {
  const int r = rows_.CurrentRow();
  const int row = DataRowOfGridRow(r);
  // Data-set rows count from 1, so row 1 is already at the top and has nothing to swap with.
  if (r < 0 || !rows_.ValidRow(row) || row <= 1) return false;
  BeginRowChange();
  SwapRows(row, row - 1);
  rows_.SetCursorRow(r - 1);
  selection_.ClearSelection();
  selection_.ToggleSelection(r - 1);
  rows_.SetModified();
  EndRowChange();
  return true;
}

bool OtherItemEditorModel::MoveDown() {
  const int r = rows_.CurrentRow();
  const int row = DataRowOfGridRow(r);
  // The last data-set row equals the row count: with 5 rows, row 5 cannot move and row 4 swaps
  // with row 5.
  if (r < 0 || !rows_.ValidRow(row) || row >= rows_.RowCount()) return false;
  BeginRowChange();
  SwapRows(row, row + 1);
  rows_.SetCursorRow(r + 1);
  selection_.ClearSelection();
  selection_.ToggleSelection(r + 1);
  rows_.SetModified();
  EndRowChange();
  return true;
}

// The panel's sub-items are put into their row first, otherwise the latest edits there would be
// missing from the save. A missing data set gives false with error left untouched.
bool OtherItemEditorModel::Save(CString& error) {
  NDataModelDataSet* set = rows_.DataSet();
  if (!set) return false;
  detail_.SaveDetailToRow();
  // The save covers the rows the floor filter hides, so the filter stays.
  if (!project_.SaveRows(*set, error)) return false;
  rows_.ClearModified();
  return true;
}

// Unlike Save, this leaves the modified flag as it was, so leaving the editor afterwards still
// asks about saving.
bool OtherItemEditorModel::Print(CString& error) {
  NDataModelDataSet* set = rows_.DataSet();
  if (!set) return false;
  detail_.SaveDetailToRow();
  return project_.SaveRows(*set, error);
}

OtherItemEditorModel::ExitOutcome OtherItemEditorModel::SaveOnExit(const std::function<bool()>& askSave,
                                                                   CString& error) {
  // The conditions run left to right: the question is asked only for modified, loaded rows, and
  // Save runs only after a yes. A no, or no askSave at all, goes on to Close and drops the
  // changes.
  if (rows_.IsModified() && rows_.DataSet() && askSave && askSave() && !Save(error)) return ExitOutcome::SaveFailed;
  Close();
  return ExitOutcome::Closed;
}

// Without a callback the rows are saved, the opposite of SaveOnExit. Nothing is closed here; after
// Drop the rows and the modified flag remain until the caller disposes of the model.
bool OtherItemEditorModel::SaveBeforeLeaving(const std::function<SaveAnswer()>& ask, CString& error) {
  if (!rows_.IsModified() || !rows_.DataSet()) return true;
  switch (ask ? ask() : SaveAnswer::Save) {
    case SaveAnswer::Drop: return true;
    case SaveAnswer::Stay: return false;
    case SaveAnswer::Save: break;
  }
  return Save(error);
}

void OtherItemEditorModel::Close() {
  clipboard_.Clear();
  selection_.ClearSelection();
  detail_.Clear();
  rows_.Release();
}

CString OtherItemEditorModel::SelectedSumText() const {
  const CUIntArray& selected = selection_.SelectedRows();
  if (selected.IsEmpty()) return CString();
  double sum = 0.0;
  for (int i = 0; i < selected.GetSize(); ++i) {
    const int row = DataRowOfGridRow(static_cast<int>(selected[i]));
    // An empty quantity converts to 0, so a row without a value does not disturb the sum.
    if (rows_.ValidRow(row)) sum += _wtof(rows_.DataSet()->GetAsString(F::quantity, row));
  }
  CString fixed;
  // Rounded to three decimals first, then FormatQuantity cuts the trailing zeros: 1.5 and 2.25
  // give "3.750" and finally "求和=3.75".
  fixed.Format(L"%.3f", sum);
  CString text;
  text.Format(L"求和=%s", COperateVariable::Instance()->FormatQuantity(fixed));
  return text;
}

// The selection decides whether the click moves the cursor. If it does not, cursor and sub-items
// stay as they are, but the sum is still renewed because the click may have changed the selection.
OtherItemEditorModel::ClickOutcome OtherItemEditorModel::CellClick(int gridRow, int column) {
  ClickOutcome outcome;
  outcome.reachBase = selection_.CellClick(gridRow, rows_.RowCount());
  if (outcome.reachBase) {
    rows_.SetCursor(gridRow, column);
    detail_.ShowDetailOfRow(rows_.CurrentDataRow());
  }
  outcome.sumText = SelectedSumText();
  return outcome;
}

CellColors OtherItemEditorModel::CellColorsOf(int gridRow, bool focusedCell, COLORREF baseBack,
                                              COLORREF baseText) const {
  CellColorQuery q;
  q.baseBack = baseBack;
  q.baseText = baseText;
  q.hasSelection = !selection_.IsEmpty();
  q.rowSelected = selection_.IsSelected(gridRow);
  q.currentRow = gridRow == rows_.CurrentRow();
  q.focusedCell = focusedCell;
  return DecideCellColors(q);
}

// The old row's sub-items are saved before the cursor moves. The cell text is kept because the
// bill code rules compare against it when the edit ends. Even a read-only quantity cell becomes
// the current one before false is returned.
bool OtherItemEditorModel::EnterMainCell(int gridRow, int column, const CString& field, const CString& cellText) {
  detail_.SaveShownRow();
  if (!rows_.DataSet()) return false;
  rows_.SetCursor(gridRow, column);
  editStartText_ = cellText;
  detail_.ShowDetailOfRow(rows_.CurrentDataRow());
  return field.CompareNoCase(F::quantity) != 0;
}

// Field names are matched without regard to case. For a column without rules this only sets the
// modified flag; the text itself is not stored here.
CellEditOutcome OtherItemEditorModel::EndEditMainCell(int gridRow, const CString& field, const CString& text) {
  if (!rows_.DataSet()) return CellEditOutcome::Accept();
  const int row = DataRowOfGridRow(gridRow);
  if (field.CompareNoCase(F::transformula) == 0) return rules_.EndEditFormula(row, text);
  if (field.CompareNoCase(F::variable) == 0) return rules_.EndEditVariable(row, text);
  if (field.CompareNoCase(F::mainmode) == 0) return items_->EndEditMainMode(row, text);
  if (field.CompareNoCase(F::decode) == 0) return items_->EndEditDecode(row, text);
  if (field.CompareNoCase(F::qdcode) == 0) return items_->EndEditQdCode(row, text, editStartText_);
  if (field.CompareNoCase(F::calitemname) == 0) return items_->EndEditCalcItem(row, text, calcItem_);
  rows_.SetModified();
  return CellEditOutcome::Accept();
}

CellEditOutcome OtherItemEditorModel::ApplyPickedValue(PickedGrid grid, int gridRow, const CString* value) {
  if (grid == PickedGrid::Main) {
    const int row = DataRowOfGridRow(gridRow);
    if (!value || !rows_.ValidRow(row)) return CellEditOutcome::Accept();
    // Goes through the same path as typed text, so the formula checks apply to the combined
    // formula rather than to the picked value alone.
    return EndEditMainCell(gridRow, F::transformula,
                           AppendPickedValue(rows_.DataSet()->GetAsString(F::transformula, row), *value));
  }
  const int sub = DataRowOfGridRow(gridRow);
  CellEditOutcome outcome;
  if (value && sub >= 1 && sub <= detail_.Count()) {
    const CString formula = AppendPickedValue(detail_.DataSet()->GetAsString(F::transformula, sub), *value);
    outcome = detail_.OnDetailGridEndEdit(F::transformula, &formula);
  } else {
    // Reached for a missing value and also for a sub-item row outside 1 to Count; the null tells
    // the panel that there is no new formula.
    outcome = detail_.OnDetailGridEndEdit(F::transformula, nullptr);
  }
  detail_.ApplyDetailToRow();
  return outcome;
}

void OtherItemEditorModel::CopyRows() {
  if (!rows_.DataSet()) return;
  rows_.SetModified();
  BeginRowChange();
  if (!selection_.IsEmpty()) CopySelectedRows(rows_, selection_);
  else CopyCurRow(rows_);
  // Cleared after the copy, which reads the selection to know its rows.
  selection_.ClearSelection();
  rows_.RefreshGrid();
  EndRowChange();
}

void OtherItemEditorModel::InsertRow() {
  if (!rows_.DataSet()) return;
  BeginRowChange();
  InsertRowBelowCurrent(rows_);
  rows_.SetModified();
  selection_.ClearSelection();
  rows_.RefreshGrid();
  EndRowChange();
}

bool OtherItemEditorModel::CutRow() {
  // The copy must carry the sub-items as they are shown now.
  detail_.SaveShownRow();
  // PasteRow later looks the source up by id, so rows may be moved or added between cutting and
  // pasting.
  return clipboard_.Cut(rows_);
}

RowClipboard::PasteResult OtherItemEditorModel::PasteRow() {
  if (!clipboard_.HasCut() || !rows_.DataSet()) return RowClipboard::PasteResult::Nothing;
  BeginRowChange();
  // The replaced row's and the moved row's variables may be gone from here.
  std::vector<int> changed = {rows_.CurrentDataRow()};
  if (const int source = rows_.FindById(clipboard_.SourceId()); source > 0) changed.push_back(source);
  // Must run before Paste, which can overwrite or take away the rows whose variable names are read
  // here. A source that is not found adds nothing, and an invalid current row is skipped by
  // VariablesOf.
  const std::vector<int> users = rules_.RowsUsing(VariablesOf(changed));
  const RowClipboard::PasteResult result = clipboard_.Paste(rows_);
  lostValuesNotice_.Empty();
  if (result == RowClipboard::PasteResult::Moved || result == RowClipboard::PasteResult::Placed) {
    rows_.SetModified();
    // The pasted row reads this floor's variables, and the readers of what
    // it replaced or left no longer read the same.
    std::vector<int> recalc = {clipboard_.PastedId()};
    // Pasted row and former readers are passed together as ids, since the paste may have changed
    // row numbers.
    recalc.insert(recalc.end(), users.begin(), users.end());
    lostValuesNotice_ = rules_.RecalcFormerReaders(recalc);
  }
  selection_.ClearSelection();
  rows_.RefreshGrid();
  EndRowChange();
  return result;
}

CStringArray OtherItemEditorModel::FloorNamesForCopy() {
  return FloorNamesToOffer(project_.SortedFloors(), rows_.FloorId());
}

// Returns 0 without touching the panel when no floor is chosen or the current floor has no rows.
// The modified flag is set only if something was appended, and the selection is kept.
int OtherItemEditorModel::CopyRowsToFloors(const CStringArray& chosenNames) {
  if (!rows_.DataSet() || chosenNames.IsEmpty() || rows_.RowCount() == 0) return 0;
  BeginRowChange();
  const int appended =
      otheritems::CopyRowsToFloors(rows_, selection_, project_, project_.SortedFloors(), chosenNames);
  if (appended > 0) rows_.SetModified();
  EndRowChange();
  return appended;
}

// The returned text is a message for the user, not a success sign: a cancelled edit, an invalid
// row and a stored result all return an empty string.
CString OtherItemEditorModel::EditItemCharacter(int gridRow, const CharacterEditor& edit) {
  const int row = DataRowOfGridRow(gridRow);
  if (!rows_.ValidRow(row)) return CString();
  rows_.SetModified();
  NDataModelDataSet& set = *rows_.DataSet();
  if (set.GetAsString(F::mainmode, row) != L"1") return CString();
  const CString qdid = set.GetAsString(F::qdid, row);
  if (qdid.IsEmpty()) return kNeedBillCodeText;
  std::unique_ptr<CQZ_StorageDataSet> characteristics = library_.EmptyCharacteristics();
  if (!characteristics) return CString();
  NBlob buffer;
  // A row without characteristics of its own (a new row holds a bare text)
  // starts from the bill's.
  const bool own = set.GetBlob(F::itemcharacter, row, buffer) && characteristics->Buffer2DataSet(buffer);
  // Covers both a row without a blob and one whose blob cannot be read as a data set. If the bill
  // has no buffer either, the editor opens on the empty set.
  if (!own) {
    NBlob bill;
    if (library_.BillCharacterBuffer(qdid, bill)) characteristics->Buffer2DataSet(bill);
  }
  std::unique_ptr<NDataModelDataSet> variables = library_.BillVariables(qdid);
  if (!variables || !edit || !edit(*characteristics, *variables, qdid)) return CString();
  NBlob edited;
  // Stored only after the editor has confirmed and the set could be turned into a buffer;
  // otherwise the row keeps its former blob.
  if (characteristics->DataSet2Buffer(edited)) set.SetBlob(F::itemcharacter, row, edited);
  return CString();
}

bool OtherItemEditorModel::ApplyRation(WPARAM rationId) { return items_->ApplyRation(rationId); }

bool OtherItemEditorModel::ApplyBill(const wchar_t* billNumber, const wchar_t* nodeCode) {
  return items_->ApplyBill(billNumber, nodeCode);
}

}  // namespace otheritems
