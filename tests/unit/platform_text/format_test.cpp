#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

#include "platform/text/cstring.h"
#include "print_cstring.h"
#include "platform/text/encoding.h"

namespace {

template <class... A>
CString F(const wchar_t* fmt, const A&... a) {
  CString s;
  s.Format(fmt, a...);
  return s;
}

struct Case {
  CString got;
  const wchar_t* expected;
};

void ExpectAll(std::initializer_list<Case> cases) {
  int row = 0;
  for (const Case& c : cases) {
    EXPECT_EQ(c.got, CString(c.expected)) << "row " << row << ": " << c.got.ToUtf8();
    ++row;
  }
}

TEST(Format, Integers) {
  ExpectAll({
      {F(L"%d|%5d|%-5d|%05d", 42, 42, 42, 42), L"42|   42|42   |00042"},
      {F(L"%d|%05d|%+d|% d", -42, -42, 42, 42), L"-42|-0042|+42| 42"},
      {F(L"%u|%x|%X|%o", -7, -7, 255, 8), L"4294967289|fffffff9|FF|10"},
      {F(L"%#x|%08X", 255, 0xBEEFu), L"0xff|0000BEEF"},
      // "%d" reads 32 bits on the target, "l" too; "I64" and "ll" read 64.
      {F(L"%d|%ld|%u", 4294967295u, 5000000000LL, 5000000000LL), L"-1|705032704|705032704"},
      {F(L"%I64d|%lld|%I64u|%llx", -5000000000LL, 5000000000LL, 18446744073709551615ull, 0x1234567890ull),
       L"-5000000000|5000000000|18446744073709551615|1234567890"},
      {F(L"%hd|%hu|%hhd", 70000, -1, 300), L"4464|65535|44"},
      {F(L"%Id|%zu|%I32d", std::size_t{5000000000ull}, std::size_t{7}, 5000000000LL), L"5000000000|7|705032704"},
      {F(L"%*d|%-*d|%.3d", 4, 7, 3, 7, 7), L"   7|7  |007"},
      {F(L"%d", 3.9), L"3"},
      {F(L"%d|%d", 1e300, std::nan("")), L"-1|0"},  // no undefined conversion, whatever the value
      {F(L"%d", true), L"1"},
  });
}

TEST(Format, RealsAsTheTargetWritesThem) {
  ExpectAll({
      {F(L"%f|%.3f|%.5f", 1.5, 2.0, 12.3456789 + 1e-10), L"1.500000|2.000|12.34568"},
      {F(L"%f|%.2f|%.0f", -1.5, -0.004, -0.4), L"-1.500000|-0.00|-0"},
      {F(L"%.5f", -0.000001 + 1e-10), L"-0.00000"},
      {F(L"%.5f|%.5f", 0.123455 + 1e-10, 1.000005 + 1e-10), L"0.12346|1.00001"},
      // Ties round away from zero: the runtime rounds its decimal digits, not the binary value.
      {F(L"%.2f|%.0f|%.0f|%.3f|%.1f|%.0f", 0.125, 2.5, 0.5, 0.0625, -0.25, -3.5), L"0.13|3|1|0.063|-0.3|-4"},
      {F(L"%.2f|%.3f", 2.675, 1.0005), L"2.67|1.000"},
      {F(L"%.3f|%.1f", 999.9995, 9.96), L"1000.000|10.0"},
      // Seventeen significant digits, then zeros.
      {F(L"%f", 1e23), L"99999999999999992000000.000000"},
      {F(L"%f|%f", -1e20, 123456789.123456789), L"-100000000000000000000.000000|123456789.123457"},
      {F(L"%.20f", 0.1), L"0.10000000000000001000"},
      {F(L"%10.3f|%-10.2f|%010.2f|%+.1f|% .1f|%#.0f", 3.14159, -2.5, -2.5, 1.0, 1.0, 3.0),
       L"     3.142|-2.50     |-000002.50|+1.0| 1.0|3."},
      {F(L"%.*f", 2, 1.005), L"1.00"},
      {F(L"%.3f", 7), L"7.000"},  // an int argument is taken as its value
      {F(L"%e|%.3e|%E|%e", 10.0, 0.0, 12345.6789, -1.5e-300), L"1.000000e+001|0.000e+000|1.234568E+004|-1.500000e-300"},
      {F(L"%g|%g|%g|%g|%g|%G|%#g", 1e20, 0.0001, 123456.0, 1234567.0, 0.0, 1e-5, 1.0),
       L"1e+020|0.0001|123456|1.23457e+006|0|1E-005|1.00000"},
      {F(L"%g", 999999.5), L"1e+006"},
  });
}

TEST(Format, NonFiniteRealsAsTheTargetWritesThem) {
  const double inf = std::numeric_limits<double>::infinity();
  const double zero = 0.0;
  ExpectAll({
      {F(L"%f|%f|%e", inf, -inf, inf), L"1.#INF00|-1.#INF00|1.#INF00e+000"},
      // The runtime rounds the letters as if they were digits.
      {F(L"%.0f|%.1f|%.2f|%.3f|%.5f", inf, inf, inf, inf, inf), L"1|1.$|1.#J|1.#IO|1.#INF0"},
      {F(L"%f|%f|%g", zero / zero, std::nan(""), inf), L"-1.#IND00|1.#QNAN0|1.#INF"},
  });
}

TEST(Format, RealsIgnoreTheProcessLocale) {
  const char* old = std::setlocale(LC_ALL, nullptr);
  const std::string saved = old ? old : "C";
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "de_DE.utf8"))
    GTEST_SKIP() << "no locale with a decimal comma is installed";
  const CString s = F(L"%.3f|%e|%g", 1.25, 1.5, 0.5);
  std::setlocale(LC_ALL, saved.c_str());
  EXPECT_EQ(s, CString(L"1.250|1.500000e+000|0.5"));
}

TEST(Format, TextCharactersAndLiterals) {
  const CString name(L"首层");
  const std::wstring wide = L"梁";
  ExpectAll({
      {F(L"%10s层", name), L"        首层层"},
      {F(L"%s|%-6s|%.2s|%6.1s", L"ab", L"ab", L"abcdef", L"xyz"), L"ab|ab    |ab|     x"},
      {F(L"%s%d", wide, 3), L"梁3"},
      // Narrow text is UTF-8, under %S or %s.
      {F(L"%S|%s|%hs", "\xE5\xA2\x99", "abc", "x"), L"墙|abc|x"},
      {F(L"%s", static_cast<const wchar_t*>(nullptr)), L"(null)"},
      {F(L"%c%c|%3c|%-3c|", L'墙', 'A', L'x', L'y'), L"墙A|  x|y  |"},
      {F(L"100%%|%5%|%"), L"100%|%5%|%"},
      {F(L"%k|%d", 1), L"%k|1"},
      {F(L"$%s$%d:$%s$%d", L"a", 1, L"b", 2), L"$a$1:$b$2"},
      {F(L"Zoom w %f,%f,%f %f,%f,%f", 0.0, -1.5, 2, 10.25, 3e3, 1e-7),
       L"Zoom w 0.000000,-1.500000,2.000000 10.250000,3000.000000,0.000000"},
  });
}

TEST(Format, MissingArgumentsReadAsNothing) {
  const CString s = F(L"%d|%s|%f|%c|%x|%p|end");
  EXPECT_EQ(s, CString(L"0||0.000000||0|0000000000000000|end"));
  EXPECT_EQ(s.Find(L'\0'), -1);  // no character for a missing %c
  EXPECT_EQ(F(L"%d %d %d", 1), CString(L"1 0 0"));
  EXPECT_EQ(F(L"%s", 5), CString(L""));  // a number where text is asked for
}

// Widths and precisions past the bound (the int range included, and a '*'
// width of INT_MIN) are refused: the conversion is written as its own text,
// its argument is used up, and nothing huge is allocated.
TEST(Format, RefusesWidthsAndPrecisionsPastTheBound) {
  const int big = 1 << 20;
  ExpectAll({
      {F(L"%99999999999999999999d|%d", 1, 2), L"%99999999999999999999d|2"},
      {F(L"%2147483648d|%d", 1, 2), L"%2147483648d|2"},
      {F(L"%.2147483648f|%d", 1.0, 2), L"%.2147483648f|2"},
      {F(L"%*d|%d", std::numeric_limits<int>::min(), 1, 2), L"%*d|2"},
      {F(L"%-*s|%d", std::numeric_limits<int>::max(), L"x", 2), L"%-*s|2"},
      {F(L"%.*f|%d", std::numeric_limits<int>::max(), 1.0, 2), L"%.*f|2"},
      {F(L"%1048577s|%d", L"x", 2), L"%1048577s|2"},
      {F(L"%.*s|%d", -5, L"abc", 2), L"abc|2"},  // a negative precision is none
  });
  EXPECT_EQ(F(L"%*d", big, 7).GetLength(), big);
  EXPECT_EQ(F(L"%-*d|", -big, 7).GetLength(), big + 1);
  EXPECT_EQ(F(L"%.1048576f", 0.5).GetLength(), big + 2);
}

TEST(Format, AppendFormatAndSelfArgument) {
  CString s(L"A");
  s.AppendFormat(L"-%d-%s", 1, L"b");
  EXPECT_EQ(s, CString(L"A-1-b"));
  s.Format(L"[%s]", s);
  EXPECT_EQ(s, CString(L"[A-1-b]"));
}

}  // namespace
