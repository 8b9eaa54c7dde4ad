// The storage-set buffer (the bytes of BLOB cells): any bytes are refused or
// load into a set whose buffer loads again and gives the same bytes.
#include "suite/qztables/NDataModelDataSet.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  const NBlob bytes(data, data + size);
  CQZ_StorageDataSet set;
  if (!set.Buffer2DataSet(bytes)) {
    QZ_FUZZ_CHECK(set.GetRowCount() == 0);
    return 0;
  }
  NBlob written;
  QZ_FUZZ_CHECK(set.DataSet2Buffer(written));
  CQZ_StorageDataSet again;
  QZ_FUZZ_CHECK(again.Buffer2DataSet(written));
  NBlob rewritten;
  QZ_FUZZ_CHECK(again.DataSet2Buffer(rewritten));
  QZ_FUZZ_CHECK(rewritten == written);
  return 0;
}
