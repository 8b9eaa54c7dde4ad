// The virtual grid bound to a data set: grid row r shows data-set row r + 1,
// each column the field its stored layout (a grid face) binds it to, and an
// accepted edit is written into the set. The set is not owned.
#pragma once
#include "suite/qzgrid/CVirtualGridCtrl.h"
#include "suite/qzgrid/DatasetCellSource.h"

class NDataModelDataSet;

class CGridCtrlForDataSet : public CVirtualGridCtrl {
  DECLARE_DYNCREATE(CGridCtrlForDataSet)

 public:
  CGridCtrlForDataSet();

  // Applies a stored layout text (CGridFaceManager::GetGridFace). A refused
  // text (empty, malformed) leaves the grid without columns and returns
  // FALSE; GetLayoutError tells why. The bound set stays bound.
  BOOL LoadGridSet(LPCTSTR face);
  CString GetLayoutError() const { return layoutError_; }

  // Binds a set, binds the same set again after its rows changed, or
  // unbinds (nullptr). An edit in progress is dropped, the cursor is pulled
  // back onto the rows and the grid repaints. Returns TRUE.
  virtual BOOL SetDataSet(NDataModelDataSet* set);
  // The bound set or null, whatever the flag (the callers pass 1).
  NDataModelDataSet* GetDataSet(int /*flag*/ = 1) const { return source_.Bound(); }
  // The field a column shows; "" outside the columns.
  CString GetColumnFieldName(int column) const;

  void GetCellColors(const CCellID& cell, CDC* dc, CGridCellColors& colors) override;
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  int GetVirtualRowCount() const override { return source_.RowCount(); }
  CString GetVirtualCellText(int row, const qzgrid::GridColumnLayout& column) const override {
    return source_.CellText(row, column);
  }
  BOOL SetVirtualCellText(int row, const qzgrid::GridColumnLayout& column, const CString& text) override {
    return source_.WriteCell(row, column, text);
  }
  DECLARE_MESSAGE_MAP()

 private:
  qzgrid::DataSetCellSource source_;
  CString layoutError_;
};
