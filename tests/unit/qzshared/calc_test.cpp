/*
 * Runs the formula evaluator and the number-text helpers near it against tables of inputs. Most
 * formula tests go through TryCalc, which answers with a bool, hands the value back by reference
 * and gives the reason of a refusal through an optional CString pointer. The tables cover accepted
 * formulas, refused ones and the exact refusal texts, and separate tests take overflow and the
 * limits on nesting. The last three tests leave formulas aside and check which texts count as
 * numbers and how drawing measures turn into metre texts.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/text/encoding.h"
#include "suite/qzshared/calc/qzcommon_calc.h"
#include "suite/qzshared/text/qzcommon_text.h"
#include "suite/qzuikit/regex/Globel_Function_Regex.h"

namespace {

struct CalcCase {
  const wchar_t* text;
  double value;
};

class CalcValues : public ::testing::TestWithParam<CalcCase> {};

TEST_P(CalcValues, EvaluatesArithmetic) {
  // No row of the table expects -1, so a success that forgot to write the value would show.
  double v = -1;
  CString why;
  ASSERT_TRUE(qzcommon::TryCalc(GetParam().text, v, &why)) << why.ToUtf8();
  // A tolerance is needed because 0.8 has no exact binary form, so 12 - 3.5 - 0.8 may miss 7.7 in
  // the last digits.
  EXPECT_NEAR(v, GetParam().value, 1e-9);
}

// In -4--2 the first and third minus are signs and the second subtracts: -4 - (-2) = -2.
INSTANTIATE_TEST_SUITE_P(Table, CalcValues,
                         ::testing::Values(CalcCase{L"2*3", 6}, CalcCase{L" 1 + 2 * 3 ", 7},
                                           CalcCase{L"(1+2)*3", 9}, CalcCase{L"-4--2", -2},
                                           CalcCase{L"7/2", 3.5}, CalcCase{L"(12.000) - (3.500) - (0.800)", 7.7},
                                           CalcCase{L"-(2)", -2}, CalcCase{L"1.5e3", 1500},
                                           CalcCase{L"+.5", 0.5}, CalcCase{L"6.000000+1", 7}));

class CalcRefusals : public ::testing::TestWithParam<const wchar_t*> {};

TEST_P(CalcRefusals, TellsABadExpressionFromAValue) {
  // Starting from 42 proves that a refusal overwrites the value with 0 instead of leaving it
  // alone.
  double v = 42;
  CString why;
  EXPECT_FALSE(qzcommon::TryCalc(GetParam(), v, &why));
  EXPECT_EQ(v, 0.0);
  EXPECT_FALSE(why.IsEmpty());
  // Calc gives 0 for a refused text, just as it would for a formula worth 0, so a caller that must
  // tell them apart needs TryCalc.
  EXPECT_EQ(qzcommon::Calc(GetParam()), 0.0);
}

INSTANTIATE_TEST_SUITE_P(Table, CalcRefusals,
                         ::testing::Values(L"", L"   ", L"A+1", L"2*", L"(1+2", L"1+2)", L"1/0", L"子项工程量",
                                           L"1..2", L"3 4", L"1e999*1e999", L"system(\"x\")"));

// The message names what is wrong: the word that is no known variable, the
// number with a second point.
struct MessageCase {
  const wchar_t* text;
  // UTF-8 text, compared with the whole message, so any change of wording in the evaluator must be
  // made here too.
  const char* message;
};
class CalcMessages : public ::testing::TestWithParam<MessageCase> {};

TEST_P(CalcMessages, NameTheFault) {
  double v = 0;
  CString why;
  ASSERT_FALSE(qzcommon::TryCalc(GetParam().text, v, &why));
  EXPECT_EQ(why.ToUtf8(), GetParam().message);
}

// A number with a second point is quoted up to and including that point: 12..5*3 reports 12.. and
// 1+1.2.3 reports 1.2. without the rest.
INSTANTIATE_TEST_SUITE_P(
    Table, CalcMessages,
    ::testing::Values(MessageCase{L"A*1.5", "\"A\" 不是已知的变量"}, MessageCase{L"2*长度_1+1", "\"长度_1\" 不是已知的变量"},
                      MessageCase{L"3 B2", "\"B2\" 不是已知的变量"}, MessageCase{L"12..5*3", "数值 12.. 中多了一个小数点"},
                      MessageCase{L"1+1.2.3", "数值 1.2. 中多了一个小数点"}, MessageCase{L"2*", "公式不完整"},
                      MessageCase{L"2*#", "缺少数值"}, MessageCase{L"1+2)", "无法识别的字符 ')'"}));

// An overflow inside the formula is refused like one of the result, even
// when later steps would bring the value back into range (1/inf is 0).
TEST(Calc, RefusesEveryNonFiniteIntermediate) {
  double v = 0;
  CString overflow;
  // This plain overflow supplies the message that the loop expects from the other formulas, so the
  // wording itself is not fixed here.
  ASSERT_FALSE(qzcommon::TryCalc(L"1e308*10", v, &overflow));
  for (const wchar_t* text : {L"1/1e400", L"5+1/(1e200*1e200)", L"1e400-1e400", L"0*1e999", L"-1e308-1e308+1e308",
                              L"(1e300*1e300)/1e300"}) {
    // Set again on each pass, since the previous refusal left 0 and would hide a missing reset.
    v = 42;
    CString why;
    EXPECT_FALSE(qzcommon::TryCalc(text, v, &why)) << qzplat::WideToUtf8(text) << " gave " << v;
    EXPECT_EQ(v, 0.0);
    EXPECT_EQ(why, overflow) << qzplat::WideToUtf8(text);
  }
  // Evaluation from the left goes 1e308, 1e307, 1e308 and stays finite, so a large value alone is
  // no ground for refusal.
  EXPECT_TRUE(qzcommon::TryCalc(L"1e308/10*10", v));
  EXPECT_DOUBLE_EQ(v, 1e308);
}

TEST(Calc, BoundsNestingAndLength) {
  std::wstring deep(qzcommon::kMaxExpressionDepth + 5, L'(');
  deep += L"1";
  deep += std::wstring(qzcommon::kMaxExpressionDepth + 5, L')');
  double v = 0;
  EXPECT_FALSE(qzcommon::TryCalc(deep.c_str(), v));
  // A run of signs opens no bracket, so a limit that counted brackets alone would not stop it.
  std::wstring minus(100000, L'-');
  minus += L"1";
  EXPECT_FALSE(qzcommon::TryCalc(minus.c_str(), v));
  // Fifty levels must still evaluate, which sets a floor for any lowering of the depth limit.
  std::wstring ok(50, L'(');
  ok += L"1" + std::wstring(50, L')');
  EXPECT_TRUE(qzcommon::TryCalc(ok.c_str(), v));
  EXPECT_EQ(v, 1.0);
}

TEST(RealNumberRule, AcceptsNumberTextsOnly) {
  for (const wchar_t* yes : {L"3", L"-0.5", L"12.", L".5", L"+7", L"0.000000", L"-0.000001"})
    EXPECT_EQ(Globel_Function::CheckRegex_RegName(yes, L"($shishu$)"), 1) << CString(yes).ToUtf8();
  // The rule covers the whole text: an exponent, a leading blank or a sign without digits fails
  // it, although the evaluator accepts 1.5e3.
  for (const wchar_t* no : {L"", L" ", L"abc", L"1e5", L"1.2.3", L"-", L".", L" 3"})
    EXPECT_EQ(Globel_Function::CheckRegex_RegName(no, L"($shishu$)"), 0) << CString(no).ToUtf8();
  // A rule name that is not known answers 0 even for a text that is a number.
  EXPECT_EQ(Globel_Function::CheckRegex_RegName(L"3", L"(unknown)"), 0);
}

TEST(UnitText, ConvertsDrawingMeasures) {
  EXPECT_EQ(qzcommon::ConvertMmToMStr(4000), CString(L"4"));
  EXPECT_EQ(qzcommon::ConvertSmToMStr(1.0e6), CString(L"1"));
  // The area is divided by a million and rounded to six decimals, 3.1415926535 becoming 3.141593;
  // whole results such as 4 carry no trailing zeros.
  EXPECT_EQ(qzcommon::ConvertSmToMStr(3141592.6535), CString(L"3.141593"));
  EXPECT_EQ(qzcommon::ConvertCmToMStr(0), CString(L"0"));
  EXPECT_EQ(qzcommon::ConvertMmToMStr(-1500), CString(L"-1.5"));
}

TEST(UnitText, NumericTexts) {
  EXPECT_TRUE(qzcommon::IsNumeric(L"12"));
  // Blanks around the number are allowed here, unlike in the $shishu$ rule above, which refuses "
  // 3".
  EXPECT_TRUE(qzcommon::IsNumeric(L" -1.5 "));
  EXPECT_FALSE(qzcommon::IsNumeric(L"A1"));
  EXPECT_FALSE(qzcommon::IsNumeric(L""));
  EXPECT_FALSE(qzcommon::IsNumeric(L"."));
}

}  // namespace
