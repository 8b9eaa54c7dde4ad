/*
 * Checks that the data set's sort is stable over one or more keys. A parameterised fixture loads
 * the same eight rows for each case, adds the case's keys in order, sorts once and reads the tag
 * column back, so one list of letters shows the whole row order. Two plain tests cover refused and
 * reset keys, and rows whose key cells were never set.
 */
#include <gtest/gtest.h>

#include "suite/qztables/NDataModelDataSet.h"
#include "tests/unit/qztables/dataset_fixtures.h"

namespace {

using V = std::vector<std::wstring>;

struct SortKey {
  const wchar_t* field;
  // 1 sorts upwards and 0 downwards; the value goes straight to AddSortField.
  int ascending;
};

struct SortCase {
  // Becomes the test's name suffix, so it must be unique and hold only letters, digits or
  // underscores.
  const char* name;
  std::vector<SortKey> keys;
  V expectedTags;
};

// Rows tagged a..h; ties on every key so stability shows.
class SortTest : public ::testing::TestWithParam<SortCase> {
 protected:
  void SetUp() override {
    qztest::AddFields(set, {{L"tag", ftString}, {L"indexs", ftInteger}, {L"id", ftInteger}, {L"code", ftString},
                            {L"gcl", ftFloat}});
    qztest::AddRows(set, {{L"a", L"2", L"10", L"b", L"1.5"},
                          {L"b", L"1", L"30", L"a", L"-2"},
                          {L"c", L"2", L"5", L"B", L"1.5"},
                          {L"d", L"10", L"1", L"a", L"0"},
                          {L"e", L"1", L"30", L"c", L""},
                          {L"f", L"2", L"10", L"a", L"1.5"},
                          {L"g", L"", L"7", L"10", L"100"},
                          {L"h", L"-1", L"2", L"9", L"0.25"}});
  }
  NDataModelDataSet set;
};

TEST_P(SortTest, StableOverTheKeys) {
  // The first key added decides and later ones only split its ties, so the order of the list
  // matters.
  for (const SortKey& k : GetParam().keys) ASSERT_TRUE(set.AddSortField(k.field, k.ascending));
  set.Sort();
  EXPECT_EQ(qztest::Column(set, L"tag"), GetParam().expectedTags);
}

// In IndexsThenId, a, c and f share indexs 2; id 5 puts c first, and a stays before f because both
// have 10. IntDescending keeps a, c, f in that order too: descending reverses the comparison, not
// the ties.
INSTANTIATE_TEST_SUITE_P(
    Cases, SortTest,
    ::testing::Values(
        // An empty int reads 0: between -1 and 1. Ties keep the rows' order.
        SortCase{"IntAscending", {{L"indexs", 1}}, {L"h", L"g", L"b", L"e", L"a", L"c", L"f", L"d"}},
        SortCase{"IntDescending", {{L"indexs", 0}}, {L"d", L"a", L"c", L"f", L"b", L"e", L"g", L"h"}},
        SortCase{"IndexsThenId", {{L"indexs", 1}, {L"id", 1}}, {L"h", L"g", L"b", L"e", L"c", L"a", L"f", L"d"}},
        SortCase{"IndexsThenIdDescending", {{L"INDEXS", 1}, {L"Id", 0}}, {L"h", L"g", L"b", L"e", L"a", L"f", L"c", L"d"}},
        // Text compares by code point: "10" < "9" < "B" < "a".
        SortCase{"TextAscending", {{L"code", 1}}, {L"g", L"h", L"c", L"b", L"d", L"f", L"a", L"e"}},
        SortCase{"TextThenIntDescending", {{L"code", 1}, {L"indexs", 0}}, {L"g", L"h", L"c", L"d", L"f", L"b", L"a", L"e"}},
        // A null double is null, compared as 0.
        SortCase{"DoubleAscending", {{L"gcl", 1}}, {L"b", L"d", L"e", L"h", L"a", L"c", L"f", L"g"}},
        SortCase{"ThreeKeys", {{L"gcl", 1}, {L"indexs", 1}, {L"id", 1}}, {L"b", L"e", L"d", L"h", L"c", L"a", L"f", L"g"}}),
    [](const ::testing::TestParamInfo<SortCase>& info) { return std::string(info.param.name); });

TEST(SortFields, UnknownFieldIsRefusedAndResetClearsKeys) {
  NDataModelDataSet set;
  qztest::AddFields(set, {{L"n", ftInteger}});
  qztest::AddRows(set, {{L"3"}, {L"1"}, {L"2"}});
  EXPECT_FALSE(set.AddSortField(L"missing", 1));
  set.Sort();
  EXPECT_EQ(qztest::Column(set, L"n"), (V{L"3", L"1", L"2"})) << "no keys, no change";
  set.AddSortField(L"n", 1);
  // Without the reset the ascending key would still come first and give 1, 2, 3.
  set.ResetSortField();
  set.AddSortField(L"n", 0);
  set.Sort();
  EXPECT_EQ(qztest::Column(set, L"n"), (V{L"3", L"2", L"1"}));
}

// The result window sorts title rows (type 0 from a fresh row) before their findings.
TEST(SortFields, FreshRowsSortAsZeroBeforeTheirGroup) {
  NDataModelDataSet set;
  qztest::AddFields(set, {{L"errormodeid", ftInteger}, {L"comtype", ftInteger}, {L"errinfo", ftString}});
  qztest::AddRows(set, {{L"2", L"301", L"x"}, {L"1", L"302", L"y"}});
  // The new row goes to the end, as row 3. Its comtype is never set and compares as 0, so the keys
  // order as (1, 0), (1, 302), (2, 301): title, y, x.
  const int title = set.InsertRow(0);
  set.SetAsInteger(L"errormodeid", title, 1);
  set.SetAsString(L"errinfo", title, L"title");
  set.AddSortField(L"errormodeid", 1);
  set.AddSortField(L"comtype", 1);
  set.Sort();
  EXPECT_EQ(qztest::Column(set, L"errinfo"), (V{L"title", L"y", L"x"}));
}

}  // namespace
