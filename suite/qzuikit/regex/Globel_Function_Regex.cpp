#include "suite/qzuikit/regex/Globel_Function_Regex.h"

namespace Globel_Function {
namespace {

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

bool IsRealNumber(const CString& t) {
  int i = 0;
  if (t.GetAt(0) == L'+' || t.GetAt(0) == L'-') ++i;
  int intDigits = 0;
  while (i < t.GetLength() && IsDigit(t.GetAt(i))) { ++i; ++intDigits; }
  int fracDigits = 0;
  if (i < t.GetLength() && t.GetAt(i) == L'.') {
    ++i;
    while (i < t.GetLength() && IsDigit(t.GetAt(i))) { ++i; ++fracDigits; }
  }
  return i == t.GetLength() && (intDigits + fracDigits) > 0;
}

}  // namespace

int CheckRegex_RegName(const CString& text, const CString& patternName) {
  if (patternName == L"($shishu$)") return IsRealNumber(text) ? 1 : 0;
  return 0;
}

}  // namespace Globel_Function
