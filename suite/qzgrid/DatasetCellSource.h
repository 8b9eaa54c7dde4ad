// The rows of a data set as a grid's cell source: grid row r shows data-set
// row r + 1, and each column shows the field its layout binds it to. The
// set is not owned; unbinding (nullptr) leaves the grid without rows.
#pragma once
#include "suite/qzgrid/GridModel.h"

class NDataModelDataSet;

namespace qzgrid {

class DataSetCellSource final : public IGridCellSource {
 public:
  void Bind(NDataModelDataSet* set) { set_ = set; }
  NDataModelDataSet* Bound() const { return set_; }

  int RowCount() const override;
  CString CellText(int row, const GridColumnLayout& column) const override;
  bool WriteCell(int row, const GridColumnLayout& column, const CString& text) override;

 private:
  NDataModelDataSet* set_ = nullptr;
};

}  // namespace qzgrid
