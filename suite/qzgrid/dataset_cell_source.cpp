#include "suite/qzgrid/dataset_cell_source.h"

#include "suite/qztables/NDataModelDataSet.h"

namespace qzgrid {

int DataSetCellSource::RowCount() const { return set_ ? set_->GetRowCount() : 0; }

CString DataSetCellSource::CellText(int row, const GridColumnLayout& column) const {
  if (!set_) return CString();
  return set_->GetAsString(column.fieldName.GetString(), row + 1);
}

bool DataSetCellSource::WriteCell(int row, const GridColumnLayout& column, const CString& text) {
  return set_ && set_->SetAsString(column.fieldName.GetString(), row + 1, text.GetString());
}

}  // namespace qzgrid
