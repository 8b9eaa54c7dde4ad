/*
 * Answers the grid's questions about rows and cell text from the bound data set; with none bound
 * it gives zero rows, empty text and refused writes, and byte-buffer fields can be read but not
 * written.
 */
#include "suite/qzgrid/DatasetCellSource.h"

#include "suite/qzgrid/BlobText.h"
#include "suite/qztables/NDataModelDataSet.h"

namespace qzgrid {

int DataSetCellSource::RowCount() const { return set_ ? set_->GetRowCount() : 0; }

namespace {
// A field name the set does not know counts as no byte buffer, so it goes on to the string calls.
bool IsBlobField(const NDataModelDataSet& set, const CString& field) {
  const NDataField* f = set.GetField(field.GetString());
  return f && f->IsUpdateAsBlobFiled();
}
}  // namespace

CString DataSetCellSource::CellText(int row, const GridColumnLayout& column) const {
  if (!set_) return CString();
  if (IsBlobField(*set_, column.fieldName)) {
    NBlob bytes;
    return set_->GetBlob(column.fieldName.GetString(), row + 1, bytes) ? BlobDisplayText(bytes) : CString();
  }
  return set_->GetAsString(column.fieldName.GetString(), row + 1);
}

bool DataSetCellSource::WriteCell(int row, const GridColumnLayout& column, const CString& text) {
  // A byte buffer is shown as text; typing must not replace the buffer.
  if (!set_ || IsBlobField(*set_, column.fieldName)) return false;
  return set_->SetAsString(column.fieldName.GetString(), row + 1, text.GetString());
}

}  // namespace qzgrid
