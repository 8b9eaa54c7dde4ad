// The clipboard table: spreadsheet text with its quoting, line ends,
// trailing blanks and empty lines; the mapping of columns to fields.
#include <gtest/gtest.h>

#include "library/ClipTableParser.h"

using library::ClipTable;
using library::ParseClipTable;

namespace {

// The row is opened before its cells are added, so an empty inner list would still count as a row,
// while Rows({}) gives none.
std::vector<std::vector<CString>> Rows(std::initializer_list<std::initializer_list<const wchar_t*>> rows) {
  std::vector<std::vector<CString>> out;
  for (const auto& r : rows) {
    out.emplace_back();
    for (const wchar_t* c : r) out.back().emplace_back(c);
  }
  return out;
}

// The `columns` value is the width the whole table ends up with, and it is 0 when the text does
// not count as a table.
struct ParseCase {
  const char* what;
  const wchar_t* text;
  int columns;
  std::vector<std::vector<CString>> rows;
};

class ClipParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ClipParse, GivesTheRowsAUserCopied) {
  const ParseCase& c = GetParam();
  const ClipTable t = ParseClipTable(c.text);
  // Holds for the cases that are no table as well: too few cells give an empty result without a
  // message.
  EXPECT_TRUE(t.error.IsEmpty()) << c.what;
  EXPECT_EQ(t.columns, c.columns) << c.what;
  EXPECT_EQ(t.rows, c.rows) << c.what;
}

// The third line of the "short lines filled, long lines cut" case has four cells, yet the width
// stays 3 as in the first line: "d" gains two empty cells and "h" is dropped. Inside quotes a tab
// survives, a line break turns into one space and a doubled quote into a single one.
INSTANTIATE_TEST_SUITE_P(
    Table, ClipParse,
    ::testing::Values(
        ParseCase{"LF with a final line break", L"1-1\t平整场地\tm2\n1-2\t挖土\tm3\n", 3,
                  Rows({{L"1-1", L"平整场地", L"m2"}, {L"1-2", L"挖土", L"m3"}})},
        ParseCase{"CRLF leaves no trailing blank", L"1-1\t平整场地\tm2\r\n1-2\t挖土\tm3\r\n", 3,
                  Rows({{L"1-1", L"平整场地", L"m2"}, {L"1-2", L"挖土", L"m3"}})},
        ParseCase{"quoted cells hold tabs, breaks and quotes", L"\"a\tb\"\t\"two\r\nlines\"\t\"say \"\"x\"\"\"\r\n", 3,
                  Rows({{L"a\tb", L"two lines", L"say \"x\""}})},
        ParseCase{"short lines filled, long lines cut", L"a\tb\tc\nd\ne\tf\tg\th\n", 3,
                  Rows({{L"a", L"b", L"c"}, {L"d", L"", L""}, {L"e", L"f", L"g"}})},
        ParseCase{"blank cells trimmed, blank lines dropped", L" 1-1 \t 名称  \n\t\n  \t \n1-2\tx", 2,
                  Rows({{L"1-1", L"名称"}, {L"1-2", L"x"}})},
        ParseCase{"a single cell is no table", L"1-1\r\n", 0, Rows({})},
        ParseCase{"one column is no table", L"1-1\n1-2\n", 0, Rows({})},
        ParseCase{"empty text", L"", 0, Rows({})}));

// The bound is inclusive: eleven lines fail against 10 and pass against 11. A refused text gives
// no rows at all, not the first ten.
TEST(ClipParseBound, RefusesPastTheBoundWithAMessage) {
  CString text;
  for (int i = 0; i < 11; ++i) text += L"a\tb\n";
  const ClipTable t = ParseClipTable(text, 10);
  EXPECT_TRUE(t.rows.empty());
  EXPECT_EQ(t.error, CString(L"剪切板数据超过10行,请分批粘贴!"));
  EXPECT_TRUE(ParseClipTable(text, 11).error.IsEmpty());
}

TEST(ClipMapping, MapsChosenColumnsAndNothingWithoutOne) {
  const ClipTable t = ParseClipTable(L"名称A\t1-1\tm\n名称B\t1-2\tm2\n");
  // Choices: 无, 编号, 名称, 单位.
  const auto rows = library::MapClipRows(t, false, {-1, 1, 0, 2});
  ASSERT_EQ(rows.size(), 2u);
  // The pairs come in the order of the choices, not of the table's columns, so the number precedes
  // the name.
  EXPECT_EQ(rows[1], (std::vector<std::pair<CString, CString>>{
                         {L"DENumber", L"1-2"}, {L"subname", L"名称B"}, {L"Unit", L"m2"}}));
  EXPECT_TRUE(library::MapClipRows(t, false, {0, -1, -1, -1}).empty());  // only "无"
  EXPECT_TRUE(library::MapClipRows(t, false, {-1, 7, -1, -1}).empty());  // a column the table lacks
  // Bill rows take five choices and other field names; the second pair comes from position 2,
  // which reads column 0.
  const auto bill = library::MapClipRows(t, true, {-1, 1, 0, 2, -1});
  ASSERT_EQ(bill.size(), 2u);
  EXPECT_EQ(bill[0][1], (std::pair<CString, CString>{L"nodename", L"名称A"}));
}

}  // namespace
