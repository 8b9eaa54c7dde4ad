// The tree grid bound to a data set: grid row r shows data-set row r under
// the header row, each column the field its layout (a grid face) binds it
// to. The set is not owned. Deleting grid rows deletes the same rows of the
// set, so a view that deletes rows and binds the set again stays in step.
#pragma once
#include "suite/qztreegrid/CTreeGridCtrl.h"
#include "suite/qztreegrid/DatasetTreeGridModel.h"

class NDataModelDataSet;

class CTreeGridCtrlForDataSet : public CTreeGridCtrl {
  DECLARE_DYNCREATE(CTreeGridCtrlForDataSet)

 public:
  CTreeGridCtrlForDataSet(int rows = 0, int columns = 0, int fixedRows = 0, int fixedColumns = 0);

  // Applies a layout text: columns, titles, widths and permissions. A
  // refused text leaves the grid without columns and returns FALSE
  // (GetLayoutError tells why). The grid lets go of its set: bind one after.
  BOOL LoadGridXML(LPCTSTR xml);
  CString GetLayoutError() const { return layoutError_; }

  // Binds a set (or none); a set of the grid's row count keeps the cells'
  // looks and the tree, another one starts with plain cells and a flat
  // tree. Returns 1.
  virtual int SetDataSet(NDataModelDataSet* set);
  NDataModelDataSet* GetDataSet() const { return model_->Bound(); }
  // The field a column is bound to; FALSE outside the columns.
  BOOL GetColumnName(int column, CString& name) const;

  // The tree: levels of data rows 1 .. count (1 for the top rows) shown in
  // treeColumn. Every node starts open. Returns 0 for a bad column.
  virtual int SetTreeInfo(int treeColumn, const BYTE* levels, int count);

  // Deletes grid rows row .. lastRow (row alone when lastRow < row) and the
  // same rows of the bound set; returns the number of rows deleted.
  int DeleteRow(int row, int lastRow = -1);

 protected:
  int FindColumnForUi(const std::wstring& name) const override;

 private:
  qztreegrid::DataSetTreeGridModel* model_;
  CString layoutError_;
};
