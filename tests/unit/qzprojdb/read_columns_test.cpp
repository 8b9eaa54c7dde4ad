// A pass over a table without a data set reads what a data set of the table
// reads, in the same order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "project_fixture.h"
#include "suite/qzprojdb/CAccessProject_ComParmsSet_ComIdTable.h"

namespace qzprojdb_test {
namespace {

using F = CProject_ComParmsSet_ComIdTable::CFieldInfo;

class ReadColumnsTest : public ProjectTest {
 protected:
  void SetUp() override {
    ProjectTest::SetUp();
    // A failed ASSERT in the base SetUp returns from that function only, so without this check the
    // rows would be saved with no project open.
    if (HasFatalFailure()) return;
    auto set = access_.GetEmptyDataSet();
    // Out of the table's order (comid, SortID, id); a value left null, a
    // number in a text field, a text that is no number in an int field.
    struct Row {
      const wchar_t *id, *comid, *sortId, *name, *value, *type;
    };
    for (const Row& row : {Row{L"1", L"7", L"2", L"TQD", L"C30", L"1"}, Row{L"2", L"3", L"1", L"gj", L"A8@100", L"3"},
                           Row{L"3", L"7", L"1", L"箍筋", nullptr, L"x"}, Row{L"4", L"3", L"1", L"bhc", L"25", L""},
                           Row{L"5", L"-2", L"9", L"KZDJ", L"2", L"99999999999"}}) {
      const int r = set->InsertRow(0);
      set->SetAsString(F::id, r, row.id);
      set->SetAsString(F::comid, r, row.comid);
      set->SetAsString(F::SortID, r, row.sortId);
      set->SetAsString(F::parmname, r, row.name);
      if (row.value) set->SetAsString(F::parmvalue, r, row.value);
      set->SetAsString(F::parmtype, r, row.type);
    }
    ASSERT_TRUE(access_.SaveDataSet(*set)) << access_.GetLastError().ToUtf8();
  }

  // Constructed with the fixture, before SetUp opens the project, so it has to find the open
  // project when it is used and not when it is built.
  CAccessProject_ComParmsSet_ComIdTable access_;
};

TEST_F(ReadColumnsTest, RowsComeInTheTableOrderAndReadAsTheDataSetReadsThem) {
  std::vector<std::wstring> read;
  // The statement numbers its columns from 0 in the order of the requested list: parmtype is
  // column 1 here because it is named second.
  ASSERT_TRUE(access_.ReadColumns({F::comid, F::parmtype, F::parmname, F::parmvalue}, [&](const CSqliteDBStmt& st) {
    CString line;
    line.Format(L"%d %d %s [%s]", st.GetInt(0), st.GetInt(1), st.GetText(2).GetString(), st.GetText(3).GetString());
    read.push_back(line.str());
  })) << access_.GetLastError().ToUtf8();

  auto set = access_.GetDataSet();
  ASSERT_NE(set, nullptr);
  std::vector<std::wstring> expected;
  // Data set rows count from 1 up to and including the row count.
  for (int r = 1; r <= set->GetRowCount(); ++r) {
    CString line;
    line.Format(L"%d %d %s [%s]", set->GetAsInteger(F::comid, r), set->GetAsInteger(F::parmtype, r),
                set->GetAsString(F::parmname, r).GetString(), set->GetAsString(F::parmvalue, r).GetString());
    expected.push_back(line.str());
  }
  EXPECT_EQ(read, expected);
  // The literal list pins the result in case both ways of reading share a mistake. Within comid 3
  // both rows have SortID 1, so id decides: gj (2) before bhc (4). Within comid 7, SortID 1 puts
  // the row with id 3 ahead of the one with id 1. As integers, "99999999999" stops at 2147483647,
  // while "x" and "" give 0; the value left null reads as empty text.
  EXPECT_EQ(read, (std::vector<std::wstring>{L"-2 2147483647 KZDJ [2]", L"3 3 gj [A8@100]", L"3 0 bhc [25]",
                                             L"7 0 箍筋 []", L"7 1 TQD [C30]"}));
}

TEST_F(ReadColumnsTest, AColumnTheTableLacksIsRefusedAndNothingIsRead) {
  int rows = 0;
  // One unknown name refuses the whole call, even though comid is valid, and the callback must not
  // run for a single row.
  EXPECT_FALSE(access_.ReadColumns({F::comid, L"comid; DROP TABLE x"}, [&](const CSqliteDBStmt&) { ++rows; }));
  EXPECT_EQ(rows, 0);
  EXPECT_FALSE(access_.GetLastError().IsEmpty());
  // An empty column list is refused too, not taken to mean all columns.
  EXPECT_FALSE(access_.ReadColumns({}, [&](const CSqliteDBStmt&) { ++rows; }));
  EXPECT_EQ(rows, 0);
}

TEST_F(ReadColumnsTest, NoOpenProjectReadsNothing) {
  // TearDown closes once more after this, so CloseProject has to accept being called with no
  // project open.
  qzsuite::CloseProject();
  int rows = 0;
  EXPECT_FALSE(access_.ReadColumns({F::comid}, [&](const CSqliteDBStmt&) { ++rows; }));
  EXPECT_EQ(rows, 0);
  EXPECT_FALSE(access_.GetLastError().IsEmpty());
}

}  // namespace
}  // namespace qzprojdb_test
