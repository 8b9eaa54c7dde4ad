/*
 * Picks a check by pattern name and applies it to the whole text, so a partial match fails. Real
 * numbers are scanned by hand in the text as given; the bar patterns are regular expressions run
 * on a trimmed copy.
 */
#include "suite/qzuikit/regex/Globel_Function_Regex.h"

#include <regex>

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
  // "-.5" passes with one digit; "-." has none and fails, and "1.2.3" stops at the second point.
  return i == t.GetLength() && (intDigits + fracDigits) > 0;
}

bool Matches(const CString& text, const std::wregex& pattern) {
  CString t(text);
  t.Trim();
  return !t.IsEmpty() && std::regex_match(t.str(), pattern);
}

const std::wregex& LongitudinalBars() {
  // Built at the first call, then shared. "6C25 4/2" passes but "6C25 4" fails: a split needs a
  // slash.
  static const std::wregex re(L"\\d+[A-E]\\d+(\\+\\d+[A-E]\\d+)*( +\\d+(/\\d+)+)?", std::regex::icase);
  return re;
}

const std::wregex& Stirrups() {
  static const std::wregex re(L"(\\d+)?[A-E]\\d+@\\d+(/\\d+)?(\\(\\d+\\))?", std::regex::icase);
  return re;
}

const std::wregex& DistributedBars() {
  // No count may come first, so "4C12@200" fails.
  static const std::wregex re(L"[A-E]\\d+@\\d+", std::regex::icase);
  return re;
}

}  // namespace

int CheckRegex_RegName(const CString& text, const CString& patternName) {
  if (patternName == L"($shishu$)") return IsRealNumber(text) ? 1 : 0;
  if (patternName == L"($zongjin$)") return Matches(text, LongitudinalBars()) ? 1 : 0;
  if (patternName == L"($gujin$)") return Matches(text, Stirrups()) ? 1 : 0;
  if (patternName == L"($fenbujin$)") return Matches(text, DistributedBars()) ? 1 : 0;
  return 0;
}

}  // namespace Globel_Function
