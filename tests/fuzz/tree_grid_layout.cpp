// The tree grid's layout text, then a set bound to it: a refused layout
// leaves no columns; an accepted one shows the set's cells.
#include "suite/qztables/NDataModelDataSet.h"
#include "suite/qztreegrid/DatasetTreeGridModel.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  const std::wstring text = qzfuzz::Text(data, size);
  qztreegrid::DataSetTreeGridModel grid;
  CString error;
  if (!grid.LoadLayout(text.c_str(), &error)) {
    QZ_FUZZ_CHECK(grid.Layout().columns.empty());
    return 0;
  }
  NDataModelDataSet set;
  for (const auto& column : grid.Layout().columns) set.AddField(column.fieldName, ftString);
  for (int r = 0; r < 3; ++r) {
    const int row = set.InsertRow(0);
    for (int f = 0; f < set.GetFieldCount(); ++f) set.SetAsString(set.GetFieldName(f), row, L"1");
  }
  grid.Bind(&set);
  grid.RefreshTexts();
  const BYTE levels[] = {1, 2, 3};
  grid.SetTreeInfo(0, levels, 3);
  grid.DeleteDataRows(1, 1);
  return 0;
}
