// The data-set XML text: any text is refused or loads into a set whose saved
// XML loads again and saves the same.
#include "suite/qztables/NDataModelDataSet.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  const std::wstring xml = qzfuzz::Text(data, size);
  NDataModelDataSet set;
  if (!set.LoadDataSetXMLBuf(xml.c_str())) {
    QZ_FUZZ_CHECK(set.GetRowCount() == 0);
    return 0;
  }
  const CString saved = set.SaveDataSetXMLBuf_NoDelete();
  NDataModelDataSet again;
  QZ_FUZZ_CHECK(again.LoadDataSetXMLBuf(saved));
  QZ_FUZZ_CHECK(again.GetRowCount() == set.GetRowCount());
  QZ_FUZZ_CHECK(again.SaveDataSetXMLBuf_NoDelete() == saved);
  return 0;
}
