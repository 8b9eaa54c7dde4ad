/*
 * Pins down how the wide-character number readers and the case-blind comparisons treat odd input.
 * The readers skip leading blanks, take the longest valid number and ignore the rest, giving 0
 * when there is none or the pointer is null. Expected values are written as literals, and one test
 * switches the process locale to show that it has no influence.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <climits>
#include <cmath>
#include <string>

#include "platform/text/crt.h"
#include "platform/text/encoding.h"

namespace {

// Values out of range stick at the nearest limit instead of wrapping. A blank after the sign ends
// the number, so "- 5" is 0, and full-width digits are not digits here.
TEST(Crt, WtoiTable) {
  struct Case { const wchar_t* text; int expected; };
  for (const Case& c : {Case{L"42", 42}, Case{L"  -12abc", -12}, Case{L"+7", 7}, Case{L"\t\r\n 5", 5},
                        Case{L"\x3000" L"8", 8},  // the ideographic space is a blank
                        Case{L"x1", 0}, Case{L"", 0}, Case{L"+", 0}, Case{L"-", 0}, Case{L"- 5", 0},
                        Case{L"3.9", 3}, Case{L"1e3", 1}, Case{L"0x1A", 0}, Case{L"007", 7},
                        Case{L"2147483647", INT_MAX}, Case{L"2147483648", INT_MAX}, Case{L"-2147483648", INT_MIN},
                        Case{L"-99999999999999999999999", INT_MIN}, Case{L"十二", 0}, Case{L"12层", 12},
                        Case{L"１２", 0}}) {
    EXPECT_EQ(_wtoi(c.text), c.expected) << qzplat::WideToUtf8(c.text);
  }
  EXPECT_EQ(_wtoi(nullptr), 0);
  EXPECT_EQ(_wtoi64(L"-9223372036854775808"), LLONG_MIN);
  EXPECT_EQ(_wtoi64(L"9223372036854775808"), LLONG_MAX);
  // This value does not fit in 32 bits, so a cut on the way would show.
  EXPECT_EQ(_wtoi64(L"5000000000"), 5000000000LL);
}

TEST(Crt, WtofTable) {
  struct Case { const wchar_t* text; double expected; };
  const double inf = HUGE_VAL;
  for (const Case& c : {Case{L"1.5", 1.5}, Case{L" 1.5e2x", 150.0}, Case{L"+2", 2.0}, Case{L"-.5", -0.5},
                        Case{L".5", 0.5}, Case{L"5.", 5.0}, Case{L".", 0.0}, Case{L"-", 0.0}, Case{L"+", 0.0},
                        Case{L"1e", 1.0}, Case{L"1e+", 1.0}, Case{L"1e-", 1.0}, Case{L"2E-2", 0.02},
                        Case{L"1d2", 100.0}, Case{L"1D-1", 0.1},  // the target's runtime reads d as an exponent
                        Case{L"1e999", inf}, Case{L"-1e999", -inf}, Case{L"1e-999", 0.0},
                        Case{L"0x10", 0.0}, Case{L"inf", 0.0}, Case{L"nan", 0.0}, Case{L"", 0.0},
                        Case{L"\x3000" L"2.5", 2.5}, Case{L"1,5", 1.0}, Case{L"长度3.0", 0.0},
                        Case{L"3.0米", 3.0}, Case{L"12.3456789", 12.3456789}, Case{L"1.2.3", 1.2},
                        Case{L"00012.5000", 12.5}}) {
    // The comparison is exact, so the result must be the same double that the compiler makes of
    // the literal.
    EXPECT_EQ(_wtof(c.text), c.expected) << qzplat::WideToUtf8(c.text);
  }
  EXPECT_EQ(_wtof(nullptr), 0.0);
  // A long run of digits is read whole.
  EXPECT_DOUBLE_EQ(_wtof((std::wstring(400, L'1') + L"e-399").c_str()), 1.1111111111111112);
}

TEST(Crt, WtofIgnoresTheProcessLocale) {
  const char* old = std::setlocale(LC_ALL, nullptr);
  // The string is copied because a later setlocale call may overwrite the storage behind the
  // returned pointer.
  const std::string saved = old ? old : "C";
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "de_DE.utf8"))
    GTEST_SKIP() << "no locale with a decimal comma is installed";
  const double dot = _wtof(L"1.5");
  const double comma = _wtof(L"1,5");
  // The saved locale goes back before the checks, so neither they nor later tests run under the
  // German one.
  std::setlocale(LC_ALL, saved.c_str());
  EXPECT_EQ(dot, 1.5);
  // A reader that followed the locale would return 1.5 here.
  EXPECT_EQ(comma, 1.0);
}

TEST(Crt, CaseInsensitiveCompare) {
  EXPECT_EQ(_wcsicmp(L"Globe", L"GLOBE"), 0);
  EXPECT_EQ(_wcsicmp(L"a", L"b"), -1);
  EXPECT_EQ(_wcsicmp(L"b", L"A"), 1);
  EXPECT_EQ(_wcsicmp(L"ä", L"Ä"), 0);
  EXPECT_EQ(_wcsicmp(nullptr, L""), 0);
  // Nine characters cover "CheckJMCC"; the eleventh is where x and y differ.
  EXPECT_EQ(_wcsnicmp(L"CheckJMCC_x", L"checkjmcc_y", 9), 0);
  EXPECT_NE(_wcsnicmp(L"CheckJMCC_x", L"checkjmcc_y", 11), 0);
  EXPECT_EQ(_wcsnicmp(L"ab", L"AB", 99), 0);  // stops at the end of both
}

}  // namespace
