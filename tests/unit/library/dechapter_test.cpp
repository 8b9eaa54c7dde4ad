// The "dechapter" grammar and the expansion of quota number ranges.
#include <gtest/gtest.h>

#include "library/DeChapterText.h"

namespace {

std::vector<CString> List(std::initializer_list<const wchar_t*> list) {
  std::vector<CString> out;
  for (const wchar_t* c : list) out.emplace_back(c);
  return out;
}

// An empty `numbers` list is a valid outcome, as for a range that runs backwards.
struct ExpandCase {
  const wchar_t* list;
  std::vector<CString> numbers;
};

class Expand : public ::testing::TestWithParam<ExpandCase> {};

TEST_P(Expand, GivesTheNumbers) {
  const auto r = library::ExpandRationNumbers(GetParam().list);
  EXPECT_EQ(r.numbers, GetParam().numbers);
  // Stays empty as long as no range had to be cut short.
  EXPECT_TRUE(r.capped.IsEmpty());
}

// In 8~10 the start is widened to the two digits of the end, which gives 08, 09, 10. A range with
// two tildes yields just its first number, and empty entries between commas are skipped.
INSTANTIATE_TEST_SUITE_P(Table, Expand,
                         ::testing::Values(ExpandCase{L"001~003", List({L"001", L"002", L"003"})},
                                           ExpandCase{L"8~10", List({L"08", L"09", L"10"})},
                                           ExpandCase{L"2-1~2-3", List({L"2-1", L"2-2", L"2-3"})},
                                           ExpandCase{L"1-1~1-3,1-5", List({L"1-1", L"1-2", L"1-3", L"1-5"})},
                                           ExpandCase{L"1-5~1-3", List({})},
                                           ExpandCase{L"1-1~1-2~1-3", List({L"1-1"})},
                                           ExpandCase{L"1-1,,1-2,", List({L"1-1", L"1-2"})},
                                           ExpandCase{L"", List({})}));

TEST(ExpandCap, ARangeStopsAtTheCapAndSaysWhich) {
  const auto r = library::ExpandRationNumbers(L"1-1,1-1~1-2000000000", 1000);
  // One number comes from the plain 1-1 and 1000 from the range, so the cap does not count what
  // stands before the range. The two 1-1 are both kept.
  EXPECT_EQ(r.numbers.size(), 1001u);
  // Numbers behind a dash are not widened: the end has ten digits, yet this one has no leading
  // zeros.
  EXPECT_EQ(r.numbers.back(), CString(L"1-1000"));
  EXPECT_EQ(r.capped, CString(L"1-1~1-2000000000"));
}

// A semicolon separates the groups, and a dollar sign separates a group's title from its numbers.
// A group without the sign is untitled.
TEST(DeChapter, TitledGroupsAndTopLevelGroups) {
  const auto p = library::ParseDeChapter(L"人工挖土方$1-1~1-3;1-5");
  ASSERT_FALSE(p.malformed);
  ASSERT_EQ(p.groups.size(), 2u);
  EXPECT_TRUE(p.groups[0].titled);
  EXPECT_EQ(p.groups[0].title, CString(L"人工挖土方"));
  EXPECT_EQ(p.groups[0].numbers, List({L"1-1", L"1-2", L"1-3"}));
  EXPECT_FALSE(p.groups[1].titled);
  EXPECT_EQ(p.groups[1].numbers, List({L"1-5"}));
}

// Parsing ends at the bad group, so 1-3 behind it is lost too, while 1-1 before it is kept. A
// caller has to check `malformed` to know that the list is incomplete.
TEST(DeChapter, TwoDollarSignsStopWithTheGroupsBefore) {
  const auto p = library::ParseDeChapter(L"1-1;a$b$1-2;1-3");
  EXPECT_TRUE(p.malformed);
  ASSERT_EQ(p.groups.size(), 1u);
  EXPECT_EQ(p.groups[0].numbers, List({L"1-1"}));
}

// The text splits into four pieces, and the three empty ones leave no group behind.
TEST(DeChapter, EmptyGroupsGiveNothing) {
  const auto p = library::ParseDeChapter(L";1-1;;");
  ASSERT_EQ(p.groups.size(), 1u);
  EXPECT_EQ(p.groups[0].numbers, List({L"1-1"}));
}

}  // namespace
