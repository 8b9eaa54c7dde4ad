// The grid layout text ("grid face"): refused with a reason, or read into at
// most the bounded number of columns, each with a caption.
#include "suite/qzgrid/GridLayout.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  const std::wstring text = qzfuzz::Text(data, size);
  qzgrid::GridLayout layout;
  CString error;
  if (!qzgrid::ParseGridLayout(text.c_str(), layout, &error)) {
    QZ_FUZZ_CHECK(layout.columns.empty());
    QZ_FUZZ_CHECK(!error.IsEmpty());
    return 0;
  }
  QZ_FUZZ_CHECK(layout.columns.size() <= static_cast<std::size_t>(qzgrid::kMaxLayoutColumns));
  return 0;
}
