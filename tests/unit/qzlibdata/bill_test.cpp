// The bill library's index, characteristics and bill table.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "library_fixture.h"
#include "suite/qzlibdata/bill/CAccessQDData_BillTable.h"
#include "suite/qzlibdata/bill/CAccessQDData_QDAttTable.h"
#include "suite/qzlibdata/bill/CAccessQDData_RuleIndex_mTable.h"

namespace qzlibdata_test {
namespace {

using I = CQDRuleIndex_mTable::CFieldInfo;
using V = CQDRuleIndex_mTable::CVariableFieldInfo;
using A = CQDAttTable::CFieldInfo;

// Gives each test a fresh bill library with five index rows, three characteristics and two bill
// rows. Index row 4 has no number before its name, and row 5 has a bill number (Q'1) that differs
// from its node code, plus quotes in its name. The expected values below depend on these rows and
// their order.
class BillLibrary : public LibraryTest {
 protected:
  void SetUp() override {
    // The base set-up must run first: it makes this test's folder and points the suite's paths at
    // it, and CreateLibrary builds its file name from that folder.
    LibraryTest::SetUp();
    CreateLibrary(LibraryKind::Bill);
    Exec(File(),
         L"INSERT INTO QDRuleIndex_m VALUES (1, '01', '房屋建筑与装饰工程', NULL, NULL, NULL),"
         L" (2, '010101', '土方工程', NULL, NULL, NULL),"
         L" (3, '010101001', '010101001  平整场地', '010101001', 'm2', ''),"
         L" (4, '010101002', '挖一般土方', '010101002', 'm3', ''),"  // pasted: no number before the name
         L" (5, '010101003', '010101003  挖''沟槽\"土方', 'Q''1', 'm3', '1');"
         L"INSERT INTO QDAtt VALUES (1, '010101001', '土壤类别', '三类土', '一类土;二类土;三类土'),"
         L" (2, '010101002', '挖土深度', '2m', ''), (3, '010101001', '弃土运距', '1km', '');"
         L"INSERT INTO QDBill VALUES (1, '010101001', '1-1'), (2, '010101002', '人工$1-2~1-4;1-18')");
  }
  fs::path File() const { return LibraryFile(LibraryKind::Bill); }
};

struct QdidCase {
  const wchar_t* qdid;
  const wchar_t* nodeid;  // "" when not found
};

class IndexByBillNumber : public BillLibrary, public ::testing::WithParamInterface<QdidCase> {};

TEST_P(IndexByBillNumber, FindsTheNodeOfTheBillNumber) {
  // The accessor is a temporary that is gone after this statement, so the returned set has to
  // stand on its own.
  auto found = CAccessQDData_RuleIndex_mTable().GetDataSet_QDID(GetParam().qdid);
  if (*GetParam().nodeid == 0) {
    EXPECT_EQ(found->GetRowCount(), 0);
  } else {
    ASSERT_EQ(found->GetRowCount(), 1);
    EXPECT_EQ(found->GetAsString(I::nodeid, 1), CString(GetParam().nodeid));
  }
}

// The match is exact: 01010100 is only the beginning of stored numbers and finds nothing. The last
// text would match the three numbered rows if it were spliced into the SQL, so zero rows shows
// that it is compared as a plain value.
INSTANTIATE_TEST_SUITE_P(Numbers, IndexByBillNumber,
                         ::testing::Values(QdidCase{L"010101001", L"010101001"}, QdidCase{L"Q'1", L"010101003"},
                                           QdidCase{L"010101009", L""}, QdidCase{L"01010100", L""},
                                           QdidCase{L"", L""}, QdidCase{L"' OR qdid IS NOT NULL OR '", L""}));

struct InfoCase {
  const wchar_t* nodeid;
  BOOL found;
  const wchar_t* qdid;
  const wchar_t* name;
  const wchar_t* unit;
};

class QdInfo : public BillLibrary, public ::testing::WithParamInterface<InfoCase> {};

TEST_P(QdInfo, GivesNumberNameWithoutTheNumberAndUnit) {
  // The marker text tells an output that was left alone from one that was set to empty. An unknown
  // node must leave all three at "old", while node 010101, which stores NULL for number and unit,
  // must empty those two.
  CString qdid = L"old", name = L"old", unit = L"old";
  EXPECT_EQ(CAccessQDData_RuleIndex_mTable().GetQdInfo(GetParam().nodeid, qdid, name, unit), GetParam().found);
  EXPECT_EQ(qdid, CString(GetParam().qdid));
  EXPECT_EQ(name, CString(GetParam().name));
  EXPECT_EQ(unit, CString(GetParam().unit));
}

INSTANTIATE_TEST_SUITE_P(
    Nodes, QdInfo,
    ::testing::Values(InfoCase{L"010101001", TRUE, L"010101001", L"平整场地", L"m2"},
                      InfoCase{L"010101002", TRUE, L"010101002", L"挖一般土方", L"m3"},
                      InfoCase{L"010101003", TRUE, L"Q'1", L"挖'沟槽\"土方", L"m3"},  // the node code is removed
                      InfoCase{L"010101", TRUE, L"", L"土方工程", L""},
                      InfoCase{L"019999999", FALSE, L"old", L"old", L"old"}));

// The name function is static and works on plain strings, so no library is needed. A number is cut
// only at the start, with the blanks after it; at the end of the name it stays. The node code
// serves when the bill number does not match, leading blanks go, trailing blanks stay, and a name
// that is nothing but its number becomes empty.
TEST(BillName, RemovesTheLeadingNumberOrNodeCodeOnly) {
  struct Case {
    const wchar_t* nodename;
    const wchar_t* qdid;
    const wchar_t* nodeid;
    const wchar_t* name;
  } cases[] = {
      {L"010101001  平整场地", L"010101001", L"010101001", L"平整场地"},
      {L"平整场地 010101001", L"010101001", L"010101001", L"平整场地 010101001"},
      {L"010101001平整场地", L"", L"010101001", L"平整场地"},
      {L"  平整场地  ", L"", L"", L"平整场地  "},
      {L"010101001", L"010101001", L"010101001", L""},
      {L"", L"010101001", L"010101001", L""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CAccessQDData_RuleIndex_mTable::GetBillName(c.nodename, c.qdid, c.nodeid), CString(c.name))
        << Utf8(c.nodename);
}

// Flattens a variable set to "name=value" strings in row order, so that one comparison checks
// names, values and order together.
std::vector<std::string> Variables(const NDataModelDataSet& set) {
  std::vector<std::string> out;
  for (int r = 1; r <= set.GetRowCount(); ++r)
    out.push_back(Utf8(set.GetAsString(V::name, r) + L"=" + set.GetAsString(V::value, r)));
  return out;
}

TEST_F(BillLibrary, TheVariableSetNamesTheItemsValues) {
  CAccessQDData_RuleIndex_mTable index;
  const std::vector<std::string> expected{"清单编号=Q'1", "清单名称=挖'沟槽\"土方", "计量单位=m3", "措施项目=1"};
  EXPECT_EQ(Variables(*index.GetVariableDataSet(L"010101003")), expected);
  EXPECT_EQ(index.GetVariableDataSet(L"nosuchnode")->GetRowCount(), 0);

  // The static overload reads from a set already in memory. Deleting row 5 there, without any
  // save, is enough to make node 010101003 unknown to it.
  auto items = index.GetDataSet();
  EXPECT_EQ(Variables(*CAccessQDData_RuleIndex_mTable::GetVariableDataSet(*items, L"010101003")), expected);
  items->DeleteRow(5);
  EXPECT_EQ(CAccessQDData_RuleIndex_mTable::GetVariableDataSet(*items, L"010101003")->GetRowCount(), 0);
}

TEST_F(BillLibrary, CharacteristicsOfOneItemByIdOnly) {
  CAccessQDData_QDAttTable table;
  // Characteristics 1 and 3 belong to this item. Number 2, stored between them, belongs to another
  // item and must not appear.
  auto rows = table.GetDataSet_QDNumber(L"010101001");
  ASSERT_EQ(rows->GetRowCount(), 2);
  EXPECT_EQ(rows->GetAsString(A::m_parmname, 1), CString(L"土壤类别"));
  EXPECT_EQ(rows->GetAsString(A::m_listdata, 1), CString(L"一类土;二类土;三类土"));
  EXPECT_EQ(rows->GetAsString(A::m_parmname, 2), CString(L"弃土运距"));
  EXPECT_EQ(table.GetDataSet_QDNumber(L"010101009")->GetRowCount(), 0);
  EXPECT_EQ(table.GetDataSet_QDNumber(L"010101001' OR '1'='1")->GetRowCount(), 0);
}

TEST_F(BillLibrary, NewCharacteristicsMarkedMinusOneGetFreshIdsAndAFailedSaveKeepsTheMarks) {
  CAccessQDData_QDAttTable table;
  auto set = table.GetDataSet();
  for (const wchar_t* name : {L"新特征一", L"新特征二"}) {
    const int r = set->InsertRow(0);
    // An id of -1 asks the save to assign the real id. The set already holds three rows, so the
    // two new ones are rows 4 and 5.
    set->SetAsInteger(A::id, r, -1);
    set->SetAsString(A::qdnumber, r, L"010101003");
    set->SetAsString(A::m_parmname, r, name);
  }
  // A changed row whose stored row is gone makes the save fail.
  set->SetAsString(A::m_parmvalue, 1, L"四类土");
  Exec(File(), L"DELETE FROM QDAtt WHERE id = 1");
  EXPECT_FALSE(table.SaveDataSet(*set));
  // The marks must survive the failure, otherwise a retry would take the new rows as already
  // numbered.
  EXPECT_EQ(set->GetAsInteger(A::id, 4), -1);
  EXPECT_EQ(set->GetAsInteger(A::id, 5), -1);

  // Removing the row that could not be updated lets the retry succeed, although its stored row is
  // already gone. The new rows move up from 4 and 5 to 3 and 4, and get ids 4 and 5 because 3 is
  // the highest id in use.
  set->DeleteRow(1);
  ASSERT_TRUE(table.SaveDataSet(*set)) << Utf8(table.GetLastError());
  EXPECT_EQ(set->GetAsInteger(A::id, 3), 4);
  EXPECT_EQ(set->GetAsInteger(A::id, 4), 5);
  EXPECT_EQ(Rows(File(), L"SELECT id, m_parmname FROM QDAtt WHERE qdnumber = '010101003' ORDER BY id"),
            (std::vector<std::string>{"4|新特征一", "5|新特征二"}));
}

TEST_F(BillLibrary, TheBillTableGivesTheQuotaListOfAnItem) {
  CAccessQDData_BillTable bills;
  CString chapterText = L"old";
  EXPECT_TRUE(bills.GetDeChapter(L"010101002", chapterText));
  EXPECT_EQ(chapterText, CString(L"人工$1-2~1-4;1-18"));
  // A failed look-up empties the text here, unlike GetQdInfo, which leaves its outputs as they
  // were.
  EXPECT_FALSE(bills.GetDeChapter(L"010101003", chapterText));
  EXPECT_TRUE(chapterText.IsEmpty());
  EXPECT_EQ(bills.GetDataSet()->GetRowCount(), 2);
}

// The editor's save: every row of the edited index (some hidden by a
// filter) replaces the whole index.
std::unique_ptr<CSQLDataSet> EditedIndex(CAccessQDData_RuleIndex_mTable& index, int duplicateId) {
  auto set = index.GetDataSet();
  set->DeleteRow(4);
  const int r = set->InsertRow(0);
  // The caller chooses this id: 6 is free and lets the replacement succeed, 3 is already in the
  // set and makes it fail.
  set->SetAsInteger(I::id, r, duplicateId);
  set->SetAsString(I::nodeid, r, L"010101004");
  set->SetAsString(I::nodename, r, L"010101004  挖基坑土方");
  // The filter hides the chapter node 01. The replacement has to write that row all the same.
  set->SetFilter(I::nodeid, L"<>", L"01");
  set->DoFilter();
  return set;
}

TEST_F(BillLibrary, ReplaceAllMakesTheIndexHoldExactlyTheSetsRows) {
  CAccessQDData_RuleIndex_mTable index;
  auto set = EditedIndex(index, 6);
  ASSERT_TRUE(index.ReplaceAll(*set)) << Utf8(index.GetLastError());
  // Row 1 is there despite the filter, id 4 is gone with the deleted row, and id 6 is the added
  // one.
  EXPECT_EQ(Rows(File(), L"SELECT id, nodeid FROM QDRuleIndex_m ORDER BY id"),
            (std::vector<std::string>{"1|01", "2|010101", "3|010101001", "5|010101003", "6|010101004"}));
  EXPECT_EQ(set->GetRowStatus(1), NRowStatus::NotModified);
}

TEST_F(BillLibrary, AFailingReplaceAllLeavesTheIndexAsItWas) {
  const auto before = Rows(File(), L"SELECT * FROM QDRuleIndex_m ORDER BY id");
  CAccessQDData_RuleIndex_mTable index;
  auto set = EditedIndex(index, 3);  // id 3 twice
  EXPECT_FALSE(index.ReplaceAll(*set));
  EXPECT_NE(index.GetLastError().Find(L"QDRuleIndex_m"), -1) << Utf8(index.GetLastError());
  EXPECT_EQ(Rows(File(), L"SELECT * FROM QDRuleIndex_m ORDER BY id"), before);
  // The added row is last and still counts as unsaved, so the same set can be saved again after a
  // correction.
  EXPECT_EQ(set->GetRowStatus(set->GetRowCount()), NRowStatus::NewModified);
}

TEST_F(BillLibrary, DeleteEmptiesTheIndexAtOnce) {
  EXPECT_TRUE(CAccessQDData_RuleIndex_mTable().Delete());
  EXPECT_EQ(Rows(File(), L"SELECT count(*) FROM QDRuleIndex_m"), std::vector<std::string>{"0"});
  // Emptying the index takes effect without a save and leaves the characteristics table with its
  // three rows.
  EXPECT_EQ(Rows(File(), L"SELECT count(*) FROM QDAtt"), std::vector<std::string>{"3"});
}

// A worker thread that reads while the user-interface thread replaces the
// index never sees half of a save.
TEST_F(BillLibrary, AReaderSeesAnIndexBeforeOrAfterAReplaceNeverBetween) {
  CAccessQDData_RuleIndex_mTable writer;
  std::atomic<bool> done{false};
  std::atomic<int> torn{0};
  std::thread reader([&] {
    CAccessQDData_RuleIndex_mTable index;
    while (!done) {
      const int rows = index.GetDataSet()->GetRowCount();
      // The library starts with 5 rows and the writer alternates between 40 and 5, so any other
      // count is a read from the middle of a save. A read that came back empty would count as
      // well.
      if (rows != 5 && rows != 40) ++torn;
    }
  });
  for (int round = 0; round < 20; ++round) {
    auto set = writer.GetEmptyDataSet();
    const int count = round % 2 ? 5 : 40;
    for (int id = 1; id <= count; ++id) set->SetAsInteger(I::id, set->InsertRow(0), id);
    ASSERT_TRUE(writer.ReplaceAll(*set)) << Utf8(writer.GetLastError());
  }
  // The flag has to be set before the join, because the reader loops until it sees it.
  done = true;
  reader.join();
  EXPECT_EQ(torn, 0);
}

}  // namespace
}  // namespace qzlibdata_test
