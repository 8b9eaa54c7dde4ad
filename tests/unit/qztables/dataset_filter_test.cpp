/*
 * Shows how filtering splits a data set into visible rows and rows parked in the filter buffer,
 * and how they join again. SetFilter adds a condition, DoFilter applies the conditions gathered so
 * far, and ResetFilter brings the hidden rows back. Between those calls the tests insert, delete,
 * sort and edit, then check that the rows return in the right order and with the right state. The
 * results are read as lists of ids.
 */
#include <gtest/gtest.h>

#include "suite/qztables/NDataModelDataSet.h"
#include "tests/unit/qztables/dataset_fixtures.h"

namespace {

using qztest::Column;
using V = std::vector<std::wstring>;

// The other-items table in small: rows of two floors interleaved.
class FilterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qztest::AddFields(set, {{L"id", ftInteger}, {L"floorid", ftString}, {L"quantity", ftFloat}});
    qztest::AddRows(set, {{L"1", L"1", L"2.5"},
                          {L"2", L"2", L"10"},
                          {L"3", L"1", L"-1"},
                          {L"4", L"2", L"9"},
                          {L"5", L"1", L"0"},
                          {L"6", L"2", L"100"}});
  }
  // Flag 1 first clears the previous condition. Conditions are joined by AND, so floor 1 and floor
  // 2 together would leave no row at all.
  void ShowFloor(const wchar_t* floor) {
    set.ResetFilter(1);
    ASSERT_TRUE(set.SetFilter(L"floorid", L"=", floor));
    set.DoFilter();
  }
  NDataModelDataSet set;
};

TEST_F(FilterTest, HiddenRowsWaitInTheFilterBufferAndComeBackInPlace) {
  ShowFloor(L"1");
  EXPECT_EQ(Column(set, L"id"), (V{L"1", L"3", L"5"}));
  EXPECT_EQ(set.GetRowCount(NDataModelDataSet::eFilter), 3);
  EXPECT_TRUE(set.IsFiltered());
  set.ResetFilter(1);
  EXPECT_EQ(Column(set, L"id"), (V{L"1", L"2", L"3", L"4", L"5", L"6"}));
  EXPECT_EQ(set.GetRowCount(NDataModelDataSet::eFilter), 0);
  EXPECT_FALSE(set.IsFiltered());
}

TEST_F(FilterTest, RefilteringToAnotherFloorSeesAllRows) {
  ShowFloor(L"1");
  ShowFloor(L"2");
  EXPECT_EQ(Column(set, L"id"), (V{L"2", L"4", L"6"}));
  // Flag 0 shows the rows again but keeps the condition, so DoFilter alone narrows the set to
  // floor 2 once more.
  set.ResetFilter(0);
  EXPECT_EQ(set.GetRowCount(), 6);
  set.DoFilter();
  EXPECT_EQ(Column(set, L"id"), (V{L"2", L"4", L"6"})) << "flag 0 kept the condition";
}

TEST_F(FilterTest, RowsInsertedUnderAFilterStayVisibleAndReturnInPlace) {
  ShowFloor(L"1");
  const int appended = set.InsertRow(0);
  set.SetAsString(L"id", appended, L"7");
  set.SetAsString(L"floorid", appended, L"1");
  // Row numbers count visible rows, so 2 means the place before id 3 and not the hidden id 2.
  const int inserted = set.InsertRow(2);  // before id 3
  set.SetAsString(L"id", inserted, L"8");
  const int first = set.InsertRow(1);
  // Ids 8 and 9 get no floor and do not meet the condition, yet they stay visible, because rows
  // are tested when DoFilter runs and not on each edit.
  set.SetAsString(L"id", first, L"9");
  EXPECT_EQ(Column(set, L"id"), (V{L"9", L"1", L"8", L"3", L"5", L"7"}));
  set.ResetFilter(1);
  // A row inserted under the filter returns directly before its visible neighbour: id 8 comes
  // after the hidden 2 and before 3. The appended id 7 ends up behind the hidden 6.
  EXPECT_EQ(Column(set, L"id"), (V{L"9", L"1", L"2", L"8", L"3", L"4", L"5", L"6", L"7"}));
}

TEST_F(FilterTest, RowsDeletedUnderAFilterDoNotComeBack) {
  ShowFloor(L"2");
  set.DeleteRow(2);  // id 4
  set.ResetFilter(1);
  EXPECT_EQ(Column(set, L"id"), (V{L"1", L"2", L"3", L"5", L"6"}));
  EXPECT_EQ(set.GetRowCount(NDataModelDataSet::eDelete), 0) << "these rows were new, so they vanish";
}

TEST_F(FilterTest, ConditionsAreAndedAndNumbersCompareAsNumbers) {
  ASSERT_TRUE(set.SetFilter(L"floorid", L"=", L"2"));
  ASSERT_TRUE(set.SetFilter(L"QUANTITY", L">=", L"10"));
  set.DoFilter();
  EXPECT_EQ(Column(set, L"id"), (V{L"2", L"6"})) << "9 < 10 as numbers, though \"9\" > \"10\" as text";
}

// One condition and the ids that remain visible under it, in their original order.
struct OpCase {
  const wchar_t* field;
  const wchar_t* op;
  const wchar_t* value;
  V ids;
};

class FilterOpTest : public FilterTest, public ::testing::WithParamInterface<OpCase> {};

TEST_P(FilterOpTest, EachOperator) {
  const OpCase& c = GetParam();
  ASSERT_TRUE(set.SetFilter(c.field, c.op, c.value));
  set.DoFilter();
  EXPECT_EQ(Column(set, L"id"), c.ids);
}

// The value compared with an integer field keeps its fraction: id >= 4.5 leaves out 4, which
// cutting the value to 4 would let in. The floorid field is a string, so its < and > follow text
// order.
INSTANTIATE_TEST_SUITE_P(
    Cases, FilterOpTest,
    ::testing::Values(OpCase{L"id", L"=", L"3", {L"3"}}, OpCase{L"id", L"<>", L"3", {L"1", L"2", L"4", L"5", L"6"}},
                      OpCase{L"id", L"<", L"3", {L"1", L"2"}}, OpCase{L"id", L"<=", L"3", {L"1", L"2", L"3"}},
                      OpCase{L"id", L">", L"4", {L"5", L"6"}}, OpCase{L"id", L">=", L"4.5", {L"5", L"6"}},
                      OpCase{L"quantity", L"<", L"0", {L"3"}}, OpCase{L"quantity", L"=", L"2.5", {L"1"}},
                      OpCase{L"floorid", L"<>", L"1", {L"2", L"4", L"6"}},
                      OpCase{L"floorid", L">", L"1", {L"2", L"4", L"6"}}));

TEST_F(FilterTest, UnknownFieldsAndOperatorsAddNothing) {
  EXPECT_FALSE(set.SetFilter(L"nothere", L"=", L"1"));
  EXPECT_FALSE(set.SetFilter(L"id", L"==", L"1"));
  EXPECT_FALSE(set.SetFilter(L"id", L"like", L"1"));
  EXPECT_FALSE(set.SetFilter(L"id", nullptr, L"1"));
  // None of the refused conditions was stored, so the filter has nothing to test and hides no row.
  set.DoFilter();
  EXPECT_EQ(set.GetRowCount(), 6);
}

TEST_F(FilterTest, SortUnderAFilterThenResetKeepsEveryRow) {
  ShowFloor(L"1");
  set.ResetSortField();
  set.AddSortField(L"quantity", 1);
  set.Sort();
  // The quantities of ids 3, 5 and 1 are -1, 0 and 2.5.
  EXPECT_EQ(Column(set, L"id"), (V{L"3", L"5", L"1"}));
  set.ResetFilter(1);
  auto ids = Column(set, L"id");
  // After a sort the hidden rows have no former place to return to, so the test asks that all six
  // come back and puts the ids in order before comparing.
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (V{L"1", L"2", L"3", L"4", L"5", L"6"}));
}

TEST_F(FilterTest, EditsOfHiddenRowsSurviveTheReset) {
  ShowFloor(L"1");
  // Id 2 is hidden at this point. Its later state of DataModified, not NewModified, shows that
  // ResetUpdate also reaches rows in the filter buffer.
  set.ResetUpdate();
  ShowFloor(L"2");
  // Visible row 1 is id 2 here; after the reset the same record is row 2.
  set.SetAsString(L"quantity", 1, L"11");
  set.ResetFilter(1);
  EXPECT_EQ(set.GetAsString(L"quantity", 2), CString(L"11"));
  EXPECT_EQ(set.GetRowStatus(2), NRowStatus::DataModified);
  EXPECT_EQ(set.GetRowStatus(1), NRowStatus::NotModified);
}

}  // namespace
