// The drawing file: any bytes either are refused or read into a drawing that
// writes back to a text the reader accepts again and that writes back the
// same (the write-and-reread fixed point).
#include <cstdlib>
#include <string>

#include "platform/acad/db/database.h"
#include "platform/acad/db/drawing_file.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  AcDbDatabase first(false, true);
  std::wstring message;
  if (qzDrawingFromText(text, first, message) != Acad::eOk) {
    QZ_FUZZ_CHECK(!message.empty());
    return 0;
  }
  std::string written;
  QZ_FUZZ_CHECK(qzDrawingToText(first, written, message) == Acad::eOk);
  AcDbDatabase second(false, true);
  QZ_FUZZ_CHECK(qzDrawingFromText(written, second, message) == Acad::eOk);
  std::string again;
  QZ_FUZZ_CHECK(qzDrawingToText(second, again, message) == Acad::eOk);
  QZ_FUZZ_CHECK(again == written);
  return 0;
}
