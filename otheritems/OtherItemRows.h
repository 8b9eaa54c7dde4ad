// The editor's row table: all the project's other-items rows in one data
// set, filtered to the selected floor, with the id counter, the grid's
// cursor (a grid row, see GridRow.h) and the modified flag.
#pragma once
#include <memory>
#include <vector>

#include "otheritems/GridRow.h"
#include "platform/text/cstring.h"
#include "suite/qztables/NDataModelDataSet.h"

namespace otheritems {

class OtherItemRows {
 public:
  // Takes the project's rows: sorted by id, the id counter at the last id.
  void Adopt(std::unique_ptr<NDataModelDataSet> rows);
  // Frees the rows (after exit).
  void Release();

  NDataModelDataSet* DataSet() { return set_.get(); }
  const NDataModelDataSet* DataSet() const { return set_.get(); }
  // Visible rows (the selected floor's); 0 without a set.
  int RowCount() const;
  bool ValidRow(int dataRow) const { return dataRow >= 1 && dataRow <= RowCount(); }

  // The floor filter: floorid = "%d" of the floor id, with its show id for new rows.
  void SetFloor(int floorId, int showId);
  int FloorId() const { return floorId_; }
  int FloorShowId() const { return showId_; }
  static CString FloorText(int id);

  // The grid's cursor; row -1 for none.
  int CurrentRow() const { return curRow_; }
  int CurrentColumn() const { return curCol_; }
  int CurrentDataRow() const { return ValidRow(DataRowOfGridRow(curRow_)) ? DataRowOfGridRow(curRow_) : 0; }
  void SetCursor(int gridRow, int column) {
    curRow_ = gridRow;
    curCol_ = column;
  }
  void SetCursorRow(int gridRow) { curRow_ = gridRow; }

  // Sorts by indexs then id, numbers indexs 1..n and keeps the cursor on a row.
  void RefreshGrid();
  // The indexs of a new row toRow after fromRow (see the editor's add).
  void SetRowIndexAfter(int fromRow, int toRow);

  // The next record key.
  int NextId() { return ++idCounter_; }
  int IdCounter() const { return idCounter_; }
  int IdOf(int dataRow) const;
  // The visible row with this id; 0 when none.
  int FindById(int id) const;

  // Appends a row of the selected floor with the field table's defaults and
  // the given calculation item number; returns its data-set row.
  int AppendNewRow(const wchar_t* itemNumber);

  bool IsModified() const { return modified_; }
  void SetModified() { modified_ = true; }
  void ClearModified() { modified_ = false; }

 private:
  std::unique_ptr<NDataModelDataSet> set_;
  int idCounter_ = 0;
  int floorId_ = 0;
  int showId_ = 0;
  int curRow_ = -1;
  int curCol_ = 0;
  bool modified_ = false;
};

}  // namespace otheritems
