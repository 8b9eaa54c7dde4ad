// New chapter and bill codes: one past the largest at their place, never
// one in use; widths no format holds and full levels refused.
#include <gtest/gtest.h>

#include "library/ChapterCodes.h"

using library::CodeLengthList;
using library::NewCode;

namespace {

std::vector<CString> Codes(std::initializer_list<const wchar_t*> list) {
  std::vector<CString> out;
  for (const wchar_t* c : list) out.emplace_back(c);
  return out;
}

// The level list is an input and an output: `lengthsAfter` is what it must hold once the call
// returns, refused or not.
struct ChildCase {
  const char* what;
  const wchar_t* parent;
  std::vector<CString> codes;
  const wchar_t* expected;  // "" refused
  std::vector<int> lengthsAfter;
};

class QuotaChildCodes : public ::testing::TestWithParam<ChildCase> {};

TEST_P(QuotaChildCodes, FollowTheLargestAndTheLevelList) {
  const ChildCase& c = GetParam();
  // The list holds the distinct code lengths in ascending order, so 01, 02 and 0201 give {2, 4}.
  // It is built from the same codes that are passed on, and the call may extend it.
  std::vector<int> lengths = CodeLengthList(c.codes);
  const NewCode code = library::NextQuotaChildCode(c.parent, c.codes, lengths);
  EXPECT_EQ(code.code, CString(c.expected)) << c.what;
  // An empty code and a refusal must go together, so a caller can rely on either one.
  EXPECT_EQ(code.ok(), !code.code.IsEmpty());
  if (!code.ok()) {
    EXPECT_FALSE(code.error.IsEmpty()) << c.what;
  }
  EXPECT_EQ(lengths, c.lengthsAfter) << c.what;
}

// The width of a new level is the next length in the list minus the parent's. With {2, 5} a child
// of 01 has three digits, so 01007 is followed by 01008. A parent at the deepest length adds a
// level two longer, so 0201 turns {2, 4} into {2, 4, 6}. After 0199 the number 100 no longer fits
// two digits.
INSTANTIATE_TEST_SUITE_P(
    Table, QuotaChildCodes,
    ::testing::Values(
        ChildCase{"first child under 01, next level 4", L"01", Codes({L"01", L"02", L"0201"}), L"0101", {2, 4}},
        ChildCase{"deepest level grows by two", L"0201", Codes({L"01", L"0201"}), L"020101", {2, 4, 6}},
        ChildCase{"unsorted children: past the largest", L"01", Codes({L"01", L"0101", L"0103", L"0102"}), L"0104",
                  {2, 4}},
        ChildCase{"unsorted set still gives sorted levels", L"0101", Codes({L"0101", L"01", L"010101"}), L"010102",
                  {2, 4, 6}},
        ChildCase{"a level of width 3", L"01", Codes({L"01", L"01001", L"01007"}), L"01008", {2, 5}},
        ChildCase{"a full level is refused", L"01", Codes({L"01", L"0199"}), L"", {2, 4}},
        ChildCase{"a width past four is refused", L"01", Codes({L"01", L"0100001"}), L"", {2, 7}},
        ChildCase{"a parent length not in the list is refused", L"012", Codes({L"01", L"0101"}), L"", {2, 4}}));

// Longer codes such as 0708 do not count here, and the order of the codes does not matter. After
// 99 there is no two-digit number left.
TEST(TopChapterCodes, OnePastTheLargestTwoCharacterCode) {
  EXPECT_EQ(library::NextTopChapterCode(Codes({L"01"})).code, CString(L"02"));
  EXPECT_EQ(library::NextTopChapterCode(Codes({L"01", L"07", L"0708"})).code, CString(L"08"));
  EXPECT_EQ(library::NextTopChapterCode(Codes({L"07", L"01"})).code, CString(L"08"));
  // An empty library starts at 01.
  EXPECT_EQ(library::NextTopChapterCode({}).code, CString(L"01"));
  EXPECT_FALSE(library::NextTopChapterCode(Codes({L"99"})).ok());
}

TEST(BillCodes, ChaptersTwoDigitsPerLevelAndItemsThree) {
  // 010301 lies one level deeper, so the largest child of 01 is 0103.
  EXPECT_EQ(library::NextBillChildCode(L"01", Codes({L"01", L"0101", L"0103", L"010301"})).code, CString(L"0104"));
  EXPECT_EQ(library::NextBillChildCode(L"0101", Codes({L"01", L"0101"})).code, CString(L"010101"));
  // Six digits are the deepest chapter level for bills; below it come items, numbered with three
  // digits.
  EXPECT_FALSE(library::NextBillChildCode(L"010101", Codes({L"010101"})).ok());
  EXPECT_EQ(library::NextCodeUnder(L"010101", 3, {}).code, CString(L"010101001"));
  // The largest is 009 although 007 stands last, and the carry keeps the three digits: 010.
  EXPECT_EQ(library::NextCodeUnder(L"010101", 3, Codes({L"010101009", L"010101007"})).code, CString(L"010101010"));
  EXPECT_FALSE(library::NextCodeUnder(L"010101", 3, Codes({L"010101999"})).ok());
}

}  // namespace
