// The tree grid bound to a data set, window-free: the columns come from a
// stored layout (each bound to a field), grid row r shows data-set row r,
// row 0 holds the column titles.
//
// Rebinding a set whose row count equals the grid's keeps the cells' looks
// (types, images, colours) and the outline, so a view that deleted rows
// through DeleteDataRows and binds again keeps its tree; a set of another
// size starts afresh with plain cells and a flat, open outline.
#pragma once
#include "suite/qzgrid/GridLayout.h"
#include "suite/qztreegrid/TreeGridModel.h"

class NDataModelDataSet;

namespace qztreegrid {

class DataSetTreeGridModel : public TreeGridModel {
 public:
  // Applies a layout text: the columns, their titles in row 0 and their
  // permissions. A refused text leaves the grid without columns and returns
  // false (with the reason in `error`). Either way the grid lets go of its
  // set and shows the header only until a set is bound: views load the
  // layout before they bind, and the set bound before may be gone by then.
  bool LoadLayout(const wchar_t* text, CString* error = nullptr);
  const qzgrid::GridLayout& Layout() const { return layout_; }

  // Binds a set (not owned); nullptr leaves the header alone. Returns 1.
  int Bind(NDataModelDataSet* set);
  NDataModelDataSet* Bound() const { return set_; }
  // Reads every data cell's text from the set again.
  void RefreshTexts();

  // The field a column is bound to; false outside the columns.
  bool ColumnName(int column, CString& name) const;
  // The first column bound to the field (the set's rule: any case); -1 when none.
  int FindColumnByField(const wchar_t* field) const;

  // The tree: one level per data row from row 1 (count may differ from the
  // rows; missing levels are 1). Returns 0 for a bad tree column.
  int SetTreeInfo(int treeColumn, const BYTE* levels, int count);

  // Deletes grid rows first .. last together with the same rows of the
  // bound set. Returns the number of rows deleted.
  int DeleteDataRows(int first, int last);

 protected:
  bool CommitEdit(int row, int column, const CString& text) override;

 private:
  void ApplyHeader();
  qzgrid::GridLayout layout_;
  NDataModelDataSet* set_ = nullptr;
};

}  // namespace qztreegrid
