/*
 * Keeps the project's rows in one data set, whose rows count from 1, and narrows it to one floor
 * by a filter. Adopt has to run first; without a set the other methods do nothing or return 0.
 * SetFloor remembers the two floor ids that AppendNewRow later writes into new rows.
 */
#include "otheritems/OtherItemRows.h"

#include "suite/qzprojdb/CProject_EditOtherItemTable.h"

namespace otheritems {

namespace {
using F = CProject_EditOtherItemTable::CFieldInfo;
}

void OtherItemRows::Adopt(std::unique_ptr<NDataModelDataSet> rows) {
  set_ = std::move(rows);
  idCounter_ = 0;
  curRow_ = -1;
  modified_ = false;
  if (!set_) return;
  set_->ResetSortField();
  set_->AddSortField(F::id, 1);
  set_->Sort();
  // After the sort the last row has the highest id: ids 3, 7 and 12 set the counter to 12, so
  // NextId gives 13.
  if (set_->GetRowCount() > 0) idCounter_ = set_->GetAsInteger(F::id, set_->GetRowCount());
}

void OtherItemRows::Release() {
  set_.reset();
  curRow_ = -1;
}

int OtherItemRows::RowCount() const { return set_ ? set_->GetRowCount() : 0; }

CString OtherItemRows::FloorText(int id) {
  CString text;
  text.Format(L"%d", id);
  return text;
}

void OtherItemRows::SetFloor(int floorId, int showId) {
  floorId_ = floorId;
  showId_ = showId;
  if (!set_) return;
  set_->ResetFilter(1);
  set_->SetFilter(F::floorid, L"=", FloorText(floorId));
  set_->DoFilter();
}

void OtherItemRows::RefreshGrid() {
  if (!set_) return;
  set_->ResetSortField();
  set_->AddSortField(F::indexs, 1);
  set_->AddSortField(F::id, 1);
  set_->Sort();
  const int n = set_->GetRowCount();
  // Cells that already hold their row number are not written again; indexs 1, 2, 2 becomes 1, 2,
  // 3.
  for (int r = 1; r <= n; ++r)
    if (set_->GetAsInteger(F::indexs, r) != r || set_->IsNull(F::indexs, r)) set_->SetAsInteger(F::indexs, r, r);
  // A cursor past the end goes to the last row: with 3 rows left, 5 becomes 2.
  if (n == 0) curRow_ = -1;
  else if (curRow_ + 1 >= n) curRow_ = n - 1;
}

void OtherItemRows::SetRowIndexAfter(int fromRow, int toRow) {
  if (!set_) return;
  const int n = set_->GetRowCount();
  // An appended row is already counted in n, so n - 1 is the last row before it. A first row gets
  // 1.
  int value = 0;
  if (fromRow > 0 && fromRow < n) value = set_->GetAsInteger(F::indexs, fromRow);
  else if (n > 1) value = set_->GetAsInteger(F::indexs, n - 1);
  if (toRow > 0 && toRow <= n) set_->SetAsInteger(F::indexs, toRow, value + 1);
}

int OtherItemRows::IdOf(int dataRow) const { return ValidRow(dataRow) ? set_->GetAsInteger(F::id, dataRow) : 0; }

int OtherItemRows::FindById(int id) const {
  // An id of 0 means no row, so it must never match.
  if (!set_ || id <= 0) return 0;
  for (int r = 1; r <= set_->GetRowCount(); ++r)
    if (set_->GetAsInteger(F::id, r) == id) return r;
  return 0;
}

int OtherItemRows::AppendNewRow(const wchar_t* itemNumber) {
  if (!set_) return 0;
  const int r = set_->InsertRow(0);
  set_->SetAsString(F::floorid, r, FloorText(floorId_));
  set_->SetAsString(F::floorshowid, r, FloorText(showId_));
  set_->SetAsInteger(F::id, r, NextId());
  SetRowIndexAfter(-1, r);
  set_->SetAsString(F::calitemname, r, itemNumber);
  set_->SetAsString(F::unit, r, L"m2");
  set_->SetAsString(F::mainmode, r, L"0");
  set_->SetAsString(F::itemcharacter, r, L"项目特征");
  return r;
}

}  // namespace otheritems
