// The sub-items of the row shown below the main grid: the one sub-item set
// the sub-item grid binds, which main row it belongs to, whether it may be
// edited, and how its sum reaches the row's formula through "子项工程量".
//
// The shown row is remembered by its id, so that its sub-items can only be
// written back into that row, wherever it now stands. A row of a
// predefined item (2..29) is shown as an empty, disabled grid and nothing
// is ever written back into it.
#pragma once
#include <memory>

#include "otheritems/CellEditOutcome.h"
#include "otheritems/OtherItemRows.h"
#include "platform/text/cstring.h"
#include "suite/qztables/NDataModelDataSet.h"

namespace otheritems {

class SubItemPanel {
 public:
  explicit SubItemPanel(OtherItemRows& rows);

  // The set the sub-item grid is bound to, for the editor's whole life.
  NDataModelDataSet* DataSet() { return detail_.get(); }
  const NDataModelDataSet* DataSet() const { return detail_.get(); }
  int Count() const { return detail_->GetRowCount(); }

  // Sub-items belong to free formula rows (item below 2) and items 30 and up.
  static bool EnabledForItem(const CString& calitemname);
  // The grid's enable flag, which the dialog gives the grid window and the
  // buttons 32772..32774.
  bool Enabled() const { return enabled_; }
  void EnableDetailGrid(bool enable) { enabled_ = enable; }

  // The main data-set row whose sub-items are shown; -1 for none.
  int ShownRow() const;
  // Why the shown row's stored sub-items could not be read; empty when they could.
  const CString& LoadError() const { return loadError_; }

  // Shows the sub-items of main row `row`, first saving those of the row
  // shown before.
  void ShowDetailOfRow(int row);
  // Saves the shown sub-items into their row (recomputed first) and
  // recomputes the rows that use a sub-item sum.
  void SaveShownRow();
  // Shows no row any more; the set stays as it is until the next show.
  void ForgetShownRow();
  // Before save, print and exit: the shown sub-items into their row.
  void SaveDetailToRow();

  // The sub-item grid's cursor; row -1 for none.
  void SetCursor(int row, int column) {
    curRow_ = row;
    curCol_ = column;
  }
  int CurrentRow() const { return curRow_; }
  int CurrentColumn() const { return curCol_; }

  void AddDetailRow();
  void CopyDetailRow();
  void DeleteDetailRow();
  void RenumberDetailRows();

  // The sum of the shown sub-items into the shown row's formula and quantity.
  void ApplyDetailToRow();
  // formula with each "子项工程量" replaced by "%f" of the shown sub-items' sum.
  CString ReplaceDetailSum(const CString& formula) const;
  // The same for any main row: the live sum when it is the shown row, the
  // stored one otherwise, 0 for a predefined item.
  CString ReplaceDetailSumOfRow(int row, const CString& formula) const;
  double Sum() const;

  // Sub-item cell entry: every column but the quantity is editable.
  static bool DetailCellEditable(const CString& field);
  // End of a sub-item edit of `field`; text null re-evaluates the stored formula (after a pick).
  CellEditOutcome OnDetailGridEndEdit(const CString& field, const CString* text);

  // Exit: no row shown and no sub-items held.
  void Clear();

 private:
  CString DetailXml() const;
  void WriteDetailInto(int row);
  bool ItemEnabled(int row) const;

  OtherItemRows& rows_;
  std::unique_ptr<NDataModelDataSet> detail_;
  int shownId_ = 0;             // id of the shown main row, 0 for none
  bool shownItemEnabled_ = false;  // the shown row was of an item with sub-items
  bool shownWritable_ = false;  // the shown row's sub-items may be written back
  bool enabled_ = false;
  CString loadError_;
  int curRow_ = -1;
  int curCol_ = 0;
};

}  // namespace otheritems
