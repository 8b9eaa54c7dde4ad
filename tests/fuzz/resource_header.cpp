// The resource header (#define lines): refused with a line and a reason, or
// read into symbols.
#include <map>

#include "platform/res/rc_parser.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/fuzz_files.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  const auto path = qzfuzz::WriteFile("resource.h", qzfuzz::Bytes(data, size));
  std::map<std::wstring, int> symbols;
  qzplat::res::ResourceError error;
  if (!qzplat::res::ParseResourceHeader(qzplat::Utf8ToWide(path.string()), symbols, error))
    QZ_FUZZ_CHECK(!error.message.empty());
  return 0;
}
