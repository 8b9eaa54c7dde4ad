// The text formatting: CString::Format with any format text over arguments
// of every kind, and FormatQuantity of any text. The input is the format
// text, a NUL, then the bytes the arguments are made of. Checks: no
// undefined behaviour, and an output bounded by the width and precision
// bound of each conversion.
#include <algorithm>
#include <cstring>
#include <string>

#include "otheritems/OperateVariable.h"
#include "platform/text/cstring.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

template <class T>
T Take(std::string_view& bytes) {
  T v{};
  const std::size_t n = bytes.size() < sizeof v ? bytes.size() : sizeof v;
  std::memcpy(&v, bytes.data(), n);
  bytes.remove_prefix(n);
  return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  std::string_view rest = qzfuzz::Bytes(data, size);
  const std::wstring fmt = qzplat::Utf8ToWide(qzfuzz::TakeUntil(rest, '\0'));
  const int i = Take<int>(rest);
  const long long ll = Take<long long>(rest);
  const double d = Take<double>(rest);
  const unsigned u = Take<unsigned>(rest);
  const wchar_t ch = static_cast<wchar_t>(Take<unsigned short>(rest));
  const std::wstring wide = qzplat::Utf8ToWide(rest.substr(0, 16));
  const std::string narrow(rest.substr(0, 16));

  CString s;
  s.Format(fmt.c_str(), i, d, wide.c_str(), ll, narrow.c_str(), ch, u, d, i, wide);
  // Each conversion writes at most its bounded field, or its own text.
  const std::size_t conversions = static_cast<std::size_t>(std::count(fmt.begin(), fmt.end(), L'%'));
  QZ_FUZZ_CHECK(static_cast<std::size_t>(s.GetLength()) <= fmt.size() + conversions * ((1u << 20) + 400));

  const CString quantity = COperateVariable::Instance()->FormatQuantity(CString(fmt.c_str()));
  QZ_FUZZ_CHECK(quantity.Find(L'#') < 0 || CString(fmt.c_str()).Find(L'#') >= 0);
  return 0;
}
