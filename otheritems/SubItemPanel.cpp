/*
 * Edits the sub-items of one main row at a time in a separate detail set. ShowDetailOfRow stores
 * the previous row's sub-items as XML in that row and loads those of the new one. Each change then
 * goes through ApplyDetailToRow, which puts the sum of the sub-items into the main row's formula,
 * recalculates it and stores the XML again. The main row is tracked by id in shownId_, and
 * shownWritable_ tells whether its stored sub-items may be overwritten.
 */
#include "otheritems/SubItemPanel.h"

#include "otheritems/GridRow.h"
#include "otheritems/OperateVariable.h"
#include "platform/text/crt.h"
#include "suite/qzlibdata/special/CQzSpecialDataSet.h"
#include "suite/qzprojdb/CProject_EditOtherItemTable.h"

namespace otheritems {

namespace {

using F = CProject_EditOtherItemTable::CFieldInfo;
constexpr const wchar_t* kDetailId = L"id";
constexpr const wchar_t* kDetailPositions = L"positions";

COperateVariable& Engine() { return *COperateVariable::Instance(); }

CString SumText(double sum) {
  CString text;
  text.Format(L"%f", sum);
  return text;
}

// Works on its own copy, so the caller's formula keeps the token.
CString WithSum(CString formula, double sum) {
  formula.Replace(COperateVariable::kSumToken, SumText(sum));
  return formula;
}

bool HasToken(const CString& formula) { return formula.Find(COperateVariable::kSumToken) >= 0; }

}  // namespace

SubItemPanel::SubItemPanel(OtherItemRows& rows)
    : rows_(rows), detail_(CQzSpecialDataSet::GetEditOtherItemDetailDataSet()) {}

bool SubItemPanel::EnabledForItem(const CString& calitemname) {
  // Numbers 2 to 29 have no sub-items; 1 and 30 do. Text without a leading number reads as 0 and
  // so has them too.
  const int n = _wtoi(calitemname);
  return n < 2 || n >= 30;
}

bool SubItemPanel::ItemEnabled(int row) const {
  return EnabledForItem(rows_.DataSet()->GetAsString(F::calitemname, row));
}

int SubItemPanel::ShownRow() const {
  // Searched anew on each call, since sorting and deleting move rows. A row that is deleted or
  // hidden by the floor filter gives -1.
  const int row = rows_.FindById(shownId_);
  return row > 0 ? row : -1;
}

CString SubItemPanel::DetailXml() const {
  // An empty text stands for no sub-items.
  return detail_->GetRowCount() > 0 ? detail_->SaveDataSetXMLBuf_NoDelete() : CString();
}

void SubItemPanel::WriteDetailInto(int row) {
  NDataModelDataSet& main = *rows_.DataSet();
  const CString xml = DetailXml();
  if (main.GetAsString(F::calitemnamelistdata, row) != xml) main.SetAsString(F::calitemnamelistdata, row, xml);
}

void SubItemPanel::ShowDetailOfRow(int row) {
  if (!rows_.ValidRow(row)) {
    // The grid shows nothing, so no row may receive its (empty) set later.
    detail_->Reset();
    enabled_ = false;
    shownId_ = 0;
    shownWritable_ = false;
    loadError_.Empty();
    curRow_ = -1;
    return;
  }
  const bool enabled = ItemEnabled(row);
  const int id = rows_.IdOf(row);
  // The same row in the same state keeps the detail set with its edits; loading again would
  // replace them by the stored text.
  if (id == shownId_ && enabled == shownItemEnabled_) {
    enabled_ = shownWritable_;
    return;
  }
  // Must come before the Reset below, which empties the set. When only the item number changed,
  // say from 1 to 5, the previous row is this same row, and its sub-items are stored before the
  // grid is locked.
  const int previous = ShownRow();
  if (previous > 0 && shownWritable_) WriteDetailInto(previous);

  detail_->Reset();
  loadError_.Empty();
  bool writable = enabled;
  if (enabled) {
    const CString xml = rows_.DataSet()->GetAsString(F::calitemnamelistdata, row);
    if (!xml.IsEmpty() && !detail_->LoadDataSetXMLBuf(xml, 0)) {
      // Unreadable sub-items stay stored as they are; the grid is locked on them.
      loadError_ = detail_->GetLastError();
      detail_->Reset();
      writable = false;
    }
  }
  enabled_ = writable;
  shownId_ = id;
  shownItemEnabled_ = enabled;
  shownWritable_ = writable;
  curRow_ = detail_->GetRowCount() > 0 ? 0 : -1;
}

void SubItemPanel::SaveShownRow() {
  const int shown = ShownRow();
  if (shown <= 0) return;
  if (shownWritable_) {
    // Quantities are recalculated first so that the stored XML holds current values when the main
    // rows are calculated below.
    Engine().CalcAllRows(detail_.get());
    WriteDetailInto(shown);
  }
  Engine().CalcDetailSumRows(rows_.DataSet());
}

void SubItemPanel::ForgetShownRow() {
  // Nothing is written back. The next ShowDetailOfRow finds no previous row and loads afresh, even
  // for the same row.
  shownId_ = 0;
  shownWritable_ = false;
}

void SubItemPanel::SaveDetailToRow() {
  const int shown = ShownRow();
  if (shown > 0 && shownWritable_) WriteDetailInto(shown);
}

void SubItemPanel::RenumberDetailRows() {
  // Keeps the ids equal to the row numbers: after deleting the second of three, 1 and 3 become 1
  // and 2.
  for (int r = 1; r <= detail_->GetRowCount(); ++r) detail_->SetAsInteger(kDetailId, r, r);
}

void SubItemPanel::AddDetailRow() {
  if (!enabled_ || ShownRow() <= 0) return;
  rows_.SetModified();
  const int r = detail_->InsertRow(0);
  detail_->SetAsInteger(kDetailId, r, r);
  detail_->SetAsString(kDetailPositions, r, L"");
  detail_->SetAsString(F::quantity, r, L"");
  detail_->SetAsString(F::transformula, r, L"");
  RenumberDetailRows();
  ApplyDetailToRow();
}

void SubItemPanel::CopyDetailRow() {
  const int from = DataRowOfGridRow(curRow_);
  if (!enabled_ || ShownRow() <= 0 || curRow_ < 0 || from > detail_->GetRowCount()) return;
  rows_.SetModified();
  const int r = detail_->InsertRow(0);
  detail_->SetAsInteger(kDetailId, r, r);
  for (const wchar_t* field : {kDetailPositions, F::quantity, F::transformula})
    detail_->SetAsString(field, r, detail_->GetAsString(field, from));
  RenumberDetailRows();
  ApplyDetailToRow();
}

void SubItemPanel::DeleteDetailRow() {
  const int at = DataRowOfGridRow(curRow_);
  if (!enabled_ || ShownRow() <= 0 || curRow_ < 0 || at > detail_->GetRowCount()) return;
  rows_.SetModified();
  detail_->DeleteRow(at);
  // Deleting the last row moves the cursor up: from 2 to 1 when two rows remain, and from 0 to -1
  // when none do.
  if (curRow_ >= detail_->GetRowCount()) --curRow_;
  RenumberDetailRows();
  ApplyDetailToRow();
}

double SubItemPanel::Sum() const {
  double sum = 0.0;
  // An empty or non-numeric quantity reads as 0 and adds nothing.
  for (int r = 1; r <= detail_->GetRowCount(); ++r) sum += _wtof(detail_->GetAsString(F::quantity, r));
  return sum;
}

CString SubItemPanel::ReplaceDetailSum(const CString& formula) const {
  return HasToken(formula) ? WithSum(formula, Sum()) : formula;
}

CString SubItemPanel::ReplaceDetailSumOfRow(int row, const CString& formula) const {
  if (!HasToken(formula) || !rows_.ValidRow(row)) return formula;
  // The shown row is summed from the live detail set, which may be newer than its stored XML.
  // Other rows use the stored text, or 0 when their item has no sub-items.
  if (row == ShownRow()) return ReplaceDetailSum(formula);
  if (!ItemEnabled(row)) return WithSum(formula, 0.0);
  return WithSum(formula, StoredDetailSum(rows_.DataSet()->GetAsString(F::calitemnamelistdata, row)));
}

void SubItemPanel::ApplyDetailToRow() {
  int row = ShownRow();
  if (row <= 0) return;
  NDataModelDataSet* main = rows_.DataSet();
  CString formula = main->GetAsString(F::transformula, row);
  const int item = _wtoi(main->GetAsString(F::calitemname, row));
  // Here the token is replaced in the stored formula itself, so the link to the sub-items is gone
  // until the branch below adds it again.
  if ((item >= 2 && item < 30) || detail_->GetRowCount() == 0) {
    // No sub-items count here: the token reads 0 and leaves the formula.
    if (formula.Replace(COperateVariable::kSumToken, L"0") > 0) main->SetAsString(F::transformula, row, formula);
    Engine().CalcRow(main, row, formula);
    // An item just changed from 1 to 5 is no longer writable once shown again, so its stored
    // sub-items survive and return if it goes back to 1.
    if (shownWritable_) WriteDetailInto(row);
    return;
  }
  if (!HasToken(formula)) {
    // "3*4" becomes "3*4+" and the token; an empty formula becomes the token alone.
    formula = formula.IsEmpty() ? CString(COperateVariable::kSumToken) : formula + L"+" + COperateVariable::kSumToken;
    main->SetAsString(F::transformula, row, formula);
  }
  // The main row keeps the token and only the calculation sees the number: a sum of 2.5 turns
  // "3*4+" and the token into "3*4+2.500000". A later change of the sum can therefore be applied
  // again.
  Engine().CalcRow(main, row, ReplaceDetailSum(formula));
  WriteDetailInto(row);
}

// Quantity is the result of the sub-item's formula, so typed text is not taken over.
bool SubItemPanel::DetailCellEditable(const CString& field) { return field.CompareNoCase(F::quantity) != 0; }

CellEditOutcome SubItemPanel::OnDetailGridEndEdit(const CString& field, const CString* text) {
  rows_.SetModified();
  CellEditOutcome outcome;
  int sub = DataRowOfGridRow(curRow_);
  if (curRow_ >= 0 && sub <= detail_->GetRowCount()) {
    if (field.CompareNoCase(F::transformula) == 0) {
      // Without a text, the formula already in the cell is calculated again.
      const CString formula = text ? *text : detail_->GetAsString(F::transformula, sub);
      Engine().CalcRow(detail_.get(), sub, formula);
      detail_->SetAsString(F::transformula, sub, formula);
      // A formula that leaves the quantity empty counts as failed. The message is fetched at once,
      // because ApplyDetailToRow uses the same engine again.
      if (!formula.IsEmpty() && detail_->GetAsString(F::quantity, sub).IsEmpty())
        outcome.formulaError = Engine().LastError();
    } else if (text && DetailCellEditable(field)) {
      detail_->SetAsString(field, sub, *text);
    }
  }
  const int row = ShownRow();
  ApplyDetailToRow();
  // An error in the sub-item's own formula goes first; the main row's is reported only when there
  // is none.
  if (outcome.formulaError.IsEmpty() && row > 0) {
    const NDataModelDataSet& main = *rows_.DataSet();
    if (!main.GetAsString(F::transformula, row).IsEmpty() && main.GetAsString(F::quantity, row).IsEmpty())
      outcome.formulaError = Engine().LastError();
  }
  return outcome;
}

void SubItemPanel::Clear() {
  // Empties the set without storing it; edits to be kept need SaveDetailToRow or SaveShownRow
  // beforehand.
  detail_->Reset();
  shownId_ = 0;
  shownWritable_ = false;
  enabled_ = false;
  loadError_.Empty();
  curRow_ = -1;
}

}  // namespace otheritems
