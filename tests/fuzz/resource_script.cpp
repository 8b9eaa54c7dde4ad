// The resource script: any bytes are refused with the file and a reason, or
// read into a resource set. The script may include the header ids.h and
// name the picture a.png that lie beside it.
#include "platform/res/rc_parser.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/fuzz_files.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  static const bool ready = [] {
    qzfuzz::WriteFile("ids.h", "#define IDD_A 100\n#define IDC_X 1001\n#define IDS_T 5\n");
    qzfuzz::WriteFile("a.png", "png");
    return true;
  }();
  (void)ready;
  const auto path = qzfuzz::WriteFile("fuzz.rc", qzfuzz::Bytes(data, size));
  qzplat::res::ResourceSet set;
  qzplat::res::ResourceError error;
  if (!qzplat::res::ParseResourceScript(qzplat::Utf8ToWide(path.string()), set, error))
    QZ_FUZZ_CHECK(!error.message.empty());
  return 0;
}
