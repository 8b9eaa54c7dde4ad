/*
 * Moves a row in two steps. Cut only copies the record and leaves the row in the table; Paste puts
 * the copy in place of the current row and then swaps the source row for an empty one. The source
 * is remembered by id, because row numbers change with sorting, filtering and inserting. A paste
 * uses up the cut.
 */
#include "otheritems/RowClipboard.h"

#include "suite/qzprojdb/CProject_EditOtherItemTable.h"

namespace otheritems {

namespace {
using F = CProject_EditOtherItemTable::CFieldInfo;
}

bool RowClipboard::Cut(const OtherItemRows& rows) {
  const int current = rows.CurrentDataRow();
  if (current == 0) return false;
  record_.reset(rows.DataSet()->CloneRecord(current, 0));
  sourceId_ = record_ ? rows.IdOf(current) : 0;
  return record_ != nullptr;
}

void RowClipboard::Clear() {
  record_.reset();
  sourceId_ = 0;
}

void RowClipboard::FollowSwap(int idA, int idB) {
  // Example: row id 5 is cut and then exchanges content with id 8; the cut content now sits in 8,
  // so 8 becomes the source.
  if (sourceId_ == 0) return;
  if (sourceId_ == idA) sourceId_ = idB;
  else if (sourceId_ == idB) sourceId_ = idA;
}

RowClipboard::PasteResult RowClipboard::Paste(OtherItemRows& rows) {
  NDataModelDataSet* set = rows.DataSet();
  if (!record_ || !set) return PasteResult::Nothing;
  const int target = rows.CurrentDataRow();
  if (target > 0 && rows.IdOf(target) == sourceId_) {
    Clear();
    return PasteResult::DroppedOnSource;
  }
  // Directly below the target, which then goes; without a target, at the end.
  const int below = target > 0 ? target : set->GetRowCount();
  // The buffer takes over the record here, so record_ is empty from now on, whatever the result.
  const int placed = set->GetBuffer(NDataModelDataSet::ePrimary).InsertBuff(below, record_.release());
  if (placed == 0) {
    Clear();
    return PasteResult::Nothing;
  }
  // The copy still carries the source's id. It needs its own before BlankSource searches, or that
  // search could find the pasted row instead.
  pastedId_ = rows.NextId();
  set->SetAsInteger(F::id, placed, pastedId_);
  // With the target's indexs the pasted row sorts into the target's place.
  if (target > 0) set->SetAsInteger(F::indexs, placed, set->GetAsInteger(F::indexs, target));
  else rows.SetRowIndexAfter(-1, placed);
  set->SetAsString(F::floorid, placed, OtherItemRows::FloorText(rows.FloorId()));
  set->SetAsString(F::floorshowid, placed, OtherItemRows::FloorText(rows.FloorShowId()));
  // Deleted only now, because its indexs was needed above; its row number still holds, as the
  // record went in below it.
  if (target > 0) set->DeleteRow(target);
  const bool moved = BlankSource(rows);
  Clear();
  return moved ? PasteResult::Moved : PasteResult::Placed;
}

bool RowClipboard::BlankSource(OtherItemRows& rows) {
  NDataModelDataSet& set = *rows.DataSet();
  int source = rows.FindById(sourceId_);
  const bool hidden = source == 0 && set.IsFiltered();
  if (hidden) {
    // Cut on another floor: look among all the rows, then filter again.
    set.ResetFilter(1);
    source = rows.FindById(sourceId_);
  }
  if (source > 0) {
    // Read before the insert, which pushes the source down to source + 1, the row deleted at the
    // end.
    const CString floor = set.GetAsString(F::floorid, source);
    const CString showId = set.GetAsString(F::floorshowid, source);
    const int indexs = set.GetAsInteger(F::indexs, source);
    const int blank = set.InsertRow(source);
    set.SetAsInteger(F::id, blank, rows.NextId());
    set.SetAsInteger(F::indexs, blank, indexs);
    set.SetAsString(F::floorid, blank, floor);
    set.SetAsString(F::floorshowid, blank, showId);
    set.DeleteRow(blank + 1);
  }
  // Needed even when no source was found, or the rows of all floors would stay visible.
  if (hidden) rows.SetFloor(rows.FloorId(), rows.FloorShowId());
  return source > 0;
}

}  // namespace otheritems
