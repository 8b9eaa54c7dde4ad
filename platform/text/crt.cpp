#include "platform/text/crt.h"

#include <cerrno>
#include <climits>
#include <clocale>
#include <cstdlib>
#include <cwctype>
#include <locale.h>
#include <string>

#include "platform/text/wide_case.h"

namespace {

// The runtime skips what iswspace calls space, the ideographic space included.
bool IsBlank(wchar_t c) { return c == L' ' || (c >= L'\t' && c <= L'\r') || c == 0x3000; }
bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

locale_t CLocale() {
  static locale_t loc = newlocale(LC_ALL_MASK, "C", nullptr);
  return loc;
}

}  // namespace

long long _wtoi64(const wchar_t* s) {
  if (!s) return 0;
  while (IsBlank(*s)) ++s;
  bool neg = false;
  if (*s == L'+' || *s == L'-') neg = (*s++ == L'-');
  unsigned long long v = 0;
  const unsigned long long limit = neg ? static_cast<unsigned long long>(LLONG_MAX) + 1 : LLONG_MAX;
  bool over = false;
  for (; IsDigit(*s); ++s) {
    const unsigned d = static_cast<unsigned>(*s - L'0');
    if (v > (limit - d) / 10) { over = true; v = limit; continue; }
    v = v * 10 + d;
  }
  if (over) return neg ? LLONG_MIN : LLONG_MAX;
  return neg ? static_cast<long long>(0ULL - v) : static_cast<long long>(v);
}

int _wtoi(const wchar_t* s) {
  const long long v = _wtoi64(s);
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}

double _wtof(const wchar_t* s) {
  if (!s) return 0.0;
  while (IsBlank(*s)) ++s;
  std::string num;
  if (*s == L'+' || *s == L'-') num += static_cast<char>(*s++);
  bool digits = false;
  for (; IsDigit(*s); ++s) { num += static_cast<char>(*s); digits = true; }
  if (*s == L'.') {
    num += '.';
    ++s;
    for (; IsDigit(*s); ++s) { num += static_cast<char>(*s); digits = true; }
  }
  if (!digits) return 0.0;
  // The target's runtime takes d and D for exponents too ("1d2" is 100).
  if (*s == L'e' || *s == L'E' || *s == L'd' || *s == L'D') {
    const wchar_t* e = s + 1;
    std::string exp = "e";
    if (*e == L'+' || *e == L'-') exp += static_cast<char>(*e++);
    if (IsDigit(*e)) {
      for (; IsDigit(*e); ++e) exp += static_cast<char>(*e);
      num += exp;
    }
  }
  return strtod_l(num.c_str(), nullptr, CLocale());
}

int _wcsicmp(const wchar_t* a, const wchar_t* b) {
  return _wcsnicmp(a, b, static_cast<std::size_t>(-1));
}

int _wcsnicmp(const wchar_t* a, const wchar_t* b, std::size_t n) {
  if (!a) a = L"";
  if (!b) b = L"";
  for (std::size_t i = 0; i < n; ++i) {
    const wchar_t ca = qzplat::FoldCase(a[i]);
    const wchar_t cb = qzplat::FoldCase(b[i]);
    if (ca != cb) return ca < cb ? -1 : 1;
    if (ca == 0) return 0;
  }
  return 0;
}
