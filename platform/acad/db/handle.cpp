#include "platform/acad/db/handle.h"

#include <cwchar>

namespace {
int HexDigit(wchar_t c) {
  if (c >= L'0' && c <= L'9') return c - L'0';
  if (c >= L'A' && c <= L'F') return c - L'A' + 10;
  if (c >= L'a' && c <= L'f') return c - L'a' + 10;
  return -1;
}
}  // namespace

AcDbHandle::AcDbHandle(const ACHAR* text) {
  AcDbHandle parsed;
  if (fromAscii(text, parsed)) value_ = parsed.value_;
}

bool AcDbHandle::fromAscii(const ACHAR* text, AcDbHandle& out) {
  if (text == nullptr || *text == L'\0') return false;
  Adesk::UInt64 v = 0;
  int digits = 0;
  for (const ACHAR* p = text; *p; ++p) {
    const int d = HexDigit(*p);
    if (d < 0) return false;
    // Leading zeros do not count against the 16 digits.
    if (digits > 0 || d != 0) ++digits;
    if (digits > 16) return false;
    v = (v << 4) | static_cast<Adesk::UInt64>(d);
  }
  out.value_ = v;
  return true;
}

std::wstring AcDbHandle::ascii() const {
  static const wchar_t kDigits[] = L"0123456789ABCDEF";
  if (value_ == 0) return L"0";
  std::wstring s;
  for (Adesk::UInt64 v = value_; v != 0; v >>= 4) s.insert(s.begin(), kDigits[v & 0xF]);
  return s;
}

bool AcDbHandle::getIntoAsciiBuffer(ACHAR* buffer, std::size_t len) const {
  const std::wstring s = ascii();
  if (buffer == nullptr || len < s.size() + 1) return false;
  std::wmemcpy(buffer, s.c_str(), s.size() + 1);
  return true;
}
