/*
 * Feeds XML texts to the layout parser and checks the columns that come out. Accepted texts show
 * how attributes map to column fields and which defaults fill the gaps. Refused texts run through
 * one parameterized test, which demands a false result, an empty column list and a reason. The
 * size and depth cases are built from the parser's own limits, so they follow when those change.
 */
#include "suite/qzgrid/GridLayout.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/unit/qzgrid/cstring_printer.h"

namespace qzgrid {
namespace {

TEST(GridLayout, ReadsEverySectionAttribute) {
  GridLayout layout;
  CString error;
  ASSERT_TRUE(ParseGridLayout(
      L"<GridSet><GridHeaderFace>"
      L"<Section Caption=\"unit\" Title=\"单位\" ColumnName=\"unitfield\" Width=\"200\" Alignment=\"right\" Enable=\"0\" Button=\"1\"/>"
      L"<Section Caption=\"gcl\"/>"
      L"</GridHeaderFace></GridSet>",
      layout, &error))
      << error.ToUtf8();
  ASSERT_EQ(layout.columns.size(), 2u);
  const GridColumnLayout& a = layout.columns[0];
  EXPECT_EQ(a.caption, L"unit");
  EXPECT_EQ(a.title, L"单位");
  EXPECT_EQ(a.fieldName, L"unitfield");
  EXPECT_EQ(a.width, 200);
  EXPECT_EQ(a.align, CellAlign::Right);
  EXPECT_FALSE(a.editable);
  EXPECT_TRUE(a.hasButton);
  // Defaults: the caption names the field and the header; editable, no button.
  const GridColumnLayout& b = layout.columns[1];
  EXPECT_EQ(b.fieldName, L"gcl");
  EXPECT_EQ(b.title, L"gcl");
  EXPECT_EQ(b.width, 100);
  EXPECT_EQ(b.align, CellAlign::Left);
  EXPECT_TRUE(b.editable);
  EXPECT_FALSE(b.hasButton);
}

TEST(GridLayout, ColumnNameAloneServesAsCaption) {
  GridLayout layout;
  // The error argument is left out here, so callers that do not need the reason may omit it.
  ASSERT_TRUE(ParseGridLayout(L"<GridSet><GridHeaderFace><Section ColumnName=\"enable\"/></GridHeaderFace></GridSet>", layout));
  ASSERT_EQ(layout.columns.size(), 1u);
  EXPECT_EQ(layout.columns[0].caption, L"enable");
}

// The text is already wide characters when it is parsed, so the declared gb2312 must not trigger
// another conversion, which would garble the caption.
TEST(GridLayout, AnEncodingDeclarationDoesNotChangeHowTheTextIsRead) {
  GridLayout layout;
  ASSERT_TRUE(ParseGridLayout(
      L"<?xml version=\"1.0\" encoding=\"gb2312\"?><GridSet><GridHeaderFace><Section Caption=\"工程量\"/></GridHeaderFace></GridSet>",
      layout));
  EXPECT_EQ(layout.columns.at(0).caption, L"工程量");
}

// The name becomes the suffix of the test's name, so it must be unique in the list and hold only
// characters that googletest accepts there.
struct Refusal {
  const char* name;
  std::wstring text;
};

class GridLayoutRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(GridLayoutRefusal, LeavesNoColumnsAndSaysWhy) {
  GridLayout layout;
  // A leftover column goes in first, so the empty list below proves that a refusal clears the
  // caller's layout and does not merely leave it untouched.
  layout.columns.push_back(GridColumnLayout{});
  CString error;
  EXPECT_FALSE(ParseGridLayout(GetParam().text.c_str(), layout, &error));
  EXPECT_TRUE(layout.columns.empty());
  EXPECT_FALSE(error.IsEmpty());
}

// The loop ends once the text has reached the limit, and the closing tags then push it over. The
// XML is well formed, so it is not refused as broken.
std::wstring Huge() {
  std::wstring s = L"<GridSet><GridHeaderFace>";
  while (s.size() < kMaxLayoutBytes) s += L"<Section Caption=\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"/>";
  return s + L"</GridHeaderFace></GridSet>";
}

// Balanced tags, so the text is not refused as unclosed. With GridSet itself the nesting is three
// levels over the limit: a limit of 10 would give 13.
std::wstring Deep() {
  std::wstring s = L"<GridSet>";
  for (int i = 0; i < kMaxLayoutDepth + 2; ++i) s += L"<a>";
  for (int i = 0; i < kMaxLayoutDepth + 2; ++i) s += L"</a>";
  return s + L"</GridSet>";
}

// The entity case would expand to just 12 letters, three times "aaaa", so it is far below the size
// limit and must be refused for its declarations. Huge() and Deep() run while the tests are being
// registered, before any of them starts.
INSTANTIATE_TEST_SUITE_P(
    Texts, GridLayoutRefusal,
    ::testing::Values(
        Refusal{"Empty", L""},
        Refusal{"NotXml", L"Caption=unit"},
        Refusal{"Unclosed", L"<GridSet><GridHeaderFace><Section Caption=\"a\"/>"},
        Refusal{"WrongRoot", L"<Grid><GridHeaderFace><Section Caption=\"a\"/></GridHeaderFace></Grid>"},
        Refusal{"Dtd", L"<!DOCTYPE GridSet [<!ELEMENT GridSet ANY>]><GridSet/>"},
        Refusal{"EntityExpansion",
                L"<!DOCTYPE GridSet [<!ENTITY a \"aaaa\"><!ENTITY b \"&a;&a;&a;\">]>"
                L"<GridSet><GridHeaderFace><Section Caption=\"&b;\"/></GridHeaderFace></GridSet>"},
        Refusal{"UndeclaredEntity", L"<GridSet><GridHeaderFace><Section Caption=\"&x;\"/></GridHeaderFace></GridSet>"},
        Refusal{"SectionWithoutNames", L"<GridSet><GridHeaderFace><Section Width=\"20\"/></GridHeaderFace></GridSet>"},
        Refusal{"TooLarge", Huge()},
        Refusal{"TooDeep", Deep()}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return info.param.name; });

}  // namespace
}  // namespace qzgrid
