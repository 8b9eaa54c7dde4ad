/*
 * Appends rows by first pairing source and target field indexes by name, then walking the source
 * and writing each paired value into a newly inserted row.
 */
#include "suite/qzlibdata/special/CQzSpecialDataSetOpr.h"

#include <utility>
#include <vector>

int CQzSpecialDataSetOpr::RowsCopy(const NDataModelDataSet& source, NDataModelDataSet& target) {
  // Copying a set onto itself would insert into the rows being read, so nothing is copied.
  if (&source == &target) return 0;
  if (target.GetFieldCount() == 0) {
    for (int f = 0; f < source.GetFieldCount(); ++f) {
      const NDataField* field = source.GetField(f);
      target.AddField(field->GetFieldName(), field->GetFieldType(), field->IsKey());
    }
  }
  std::vector<std::pair<int, int>> pairs;  // source field -> target field
  for (int f = 0; f < source.GetFieldCount(); ++f)
    if (const int t = target.FindField(source.GetFieldName(f)); t >= 0) pairs.emplace_back(f, t);

  const int rows = source.GetRowCount();
  for (int r = 1; r <= rows; ++r) {
    const int to = target.InsertRow(0);
    for (const auto& [from, into] : pairs) {
      // Nulls are handled first and so never pass through the text conversion. A BLOB on either
      // side selects the byte path.
      if (source.IsNull(from, r)) {
        target.SetNull(into, to);
      } else if (source.GetField(from)->GetFieldType() == ftBlob || target.GetField(into)->GetFieldType() == ftBlob) {
        NBlob bytes;
        source.GetBlob(from, r, bytes);
        target.SetBlob(into, to, bytes);
      } else {
        target.SetAsString(into, to, source.GetAsString(from, r));
      }
    }
  }
  return rows;
}
