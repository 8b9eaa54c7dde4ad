/*
 * Maps single wide characters to lower or upper case, ASCII by arithmetic and the rest through one
 * Unicode locale object opened on first use.
 */
#include "platform/text/wide_case.h"

#include <clocale>
#include <cwctype>
#include <locale.h>

namespace qzplat {
namespace {
locale_t UnicodeLocale() {
  static locale_t loc = [] {
    locale_t l = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return l ? l : newlocale(LC_CTYPE_MASK, "C", nullptr);
  }();
  return loc;
}
}  // namespace

wchar_t FoldCase(wchar_t c) {
  // 'A' (65) becomes 'a' (97) by adding 32; ASCII takes this path without opening the locale.
  if (c < 0x80) return (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c + 32) : c;
  return static_cast<wchar_t>(towlower_l(static_cast<wint_t>(c), UnicodeLocale()));
}

wchar_t UpperCase(wchar_t c) {
  if (c < 0x80) return (c >= L'a' && c <= L'z') ? static_cast<wchar_t>(c - 32) : c;
  return static_cast<wchar_t>(towupper_l(static_cast<wint_t>(c), UnicodeLocale()));
}
}  // namespace qzplat
