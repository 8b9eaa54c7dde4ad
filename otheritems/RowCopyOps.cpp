/*
 * Adds rows to the selected floor, either as copies at the end or as an empty row below the
 * current one. The place of a row in the grid follows from its indexs, and for equal indexs from
 * its id, once OtherItemRows::RefreshGrid sorts. These functions neither sort nor set the modified
 * flag.
 */
#include "otheritems/RowCopyOps.h"

#include "otheritems/GridRow.h"
#include "otheritems/RowFieldCopy.h"
#include "suite/qzprojdb/CProject_EditOtherItemTable.h"

namespace otheritems {

namespace {

using F = CProject_EditOtherItemTable::CFieldInfo;

// A copy never defines the variable of its source.
int AppendCopyOf(OtherItemRows& rows, int source) {
  NDataModelDataSet& set = *rows.DataSet();
  const int r = set.InsertRow(0);
  // This copies the id and variable too, so both must be overwritten afterwards.
  CopyRowFields(set, source, set, r);
  set.SetAsInteger(F::id, r, rows.NextId());
  set.SetAsString(F::variable, r, L"");
  return r;
}

}  // namespace

bool CopyCurRow(OtherItemRows& rows) {
  const int current = rows.CurrentDataRow();
  if (current == 0) return false;
  const int r = AppendCopyOf(rows, current);
  // A copy of the row with indexs 2 also gets 2; its higher id sorts it second, and RefreshGrid
  // renumbers it to 3.
  rows.DataSet()->SetAsInteger(F::indexs, r, rows.DataSet()->GetAsInteger(F::indexs, current));
  return true;
}

int CopySelectedRows(OtherItemRows& rows, const MainGridSelection& selection) {
  int copied = 0;
  // Grid rows as they were before the first copy: copies go to the end.
  const CUIntArray chosen = selection.SelectedRows();
  for (int i = 0; i < chosen.GetSize(); ++i) {
    const int source = DataRowOfGridRow(static_cast<int>(chosen[i]));
    if (!rows.ValidRow(source)) continue;
    const int r = AppendCopyOf(rows, source);
    NDataModelDataSet& set = *rows.DataSet();
    // Row r - 1 is the former last row or the previous copy: after a last indexs of 5 the copies
    // get 6, 7 and so on.
    set.SetAsInteger(F::indexs, r, set.GetAsInteger(F::indexs, r - 1) + 1);
    ++copied;
  }
  return copied;
}

int InsertRowBelowCurrent(OtherItemRows& rows) {
  NDataModelDataSet* set = rows.DataSet();
  if (!set) return 0;
  const int current = rows.CurrentDataRow();
  // Without a current row this is 1, the top; passing 0 would append instead.
  const int r = set->InsertRow(current + 1);
  set->SetAsInteger(F::id, r, rows.NextId());
  set->SetAsString(F::floorid, r, OtherItemRows::FloorText(rows.FloorId()));
  set->SetAsString(F::floorshowid, r, OtherItemRows::FloorText(rows.FloorShowId()));
  set->SetAsString(F::mainmode, r, L"0");
  set->SetAsString(F::itemcharacter, r, L"项目特征");
  // With the current row at 2, the new row gets 3 and the former 3 and 4 become 4 and 5.
  const int after = current > 0 ? set->GetAsInteger(F::indexs, current) : 0;
  set->SetAsInteger(F::indexs, r, after + 1);
  // The rows below follow on, so the floor stays numbered 1..n.
  for (int below = r + 1; below <= set->GetRowCount(); ++below) set->SetAsInteger(F::indexs, below, below);
  return r;
}

}  // namespace otheritems
