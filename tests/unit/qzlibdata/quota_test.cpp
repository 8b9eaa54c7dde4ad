// The quota library's chapters and rations: look-ups and saves.
#include <gtest/gtest.h>

#include "library_fixture.h"
#include "suite/qzlibdata/quota/CAccessDEData_ChapterTable.h"
#include "suite/qzlibdata/quota/CAccessDEData_RationTable.h"
#include "suite/qzprojdata/dataset/UIFunction_FindString.h"

namespace qzlibdata_test {
namespace {

using R = CDERationTable::CFieldInfo;
using C = CDEChapterTable::CFieldInfo;

// Gives each test a fresh quota library with three chapters and five rations. Ids 2 and 9 share
// the number 1-2, id 4 has both kinds of quote in its number, and ids 5 to 8 are unused. Several
// tests below rely on these choices.
class QuotaLibrary : public LibraryTest {
 protected:
  void SetUp() override {
    LibraryTest::SetUp();
    CreateLibrary(LibraryKind::Quota);
    Exec(LibraryFile(LibraryKind::Quota),
         L"INSERT INTO DEChapter VALUES ('01', '土石方工程', 1), ('0101', '人工土石方', 2), ('04', '砌筑工程', 3);"
         L"INSERT INTO DERation VALUES (1, '1-1', '平整场地', 'm2', '0101', 0),"
         L" (2, '1-2', '挖土方', 'm3', '0101', 0),"
         L" (3, '4-1', '砖基础', 'm3', '04', 1),"
         L" (4, 'A''1\"', '引号', 'm', '04', 0),"
         L" (9, '1-2', '挖土方(重号)', 'm3', '04', 0)");
  }
  fs::path File() const { return LibraryFile(LibraryKind::Quota); }
};

struct NumberCase {
  const wchar_t* number;
  std::vector<int> ids;  // the rations found, in order
};

class RationByNumber : public QuotaLibrary, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(RationByNumber, FindsExactlyTheRationsWithTheNumberByIdAsASearchOfTheWholeSetWould) {
  CAccessDEData_RationTable table;
  auto found = table.GetDataSet_DENumber(GetParam().number);
  // This stops the test on a wrong count, which keeps the index into the expected ids within range
  // in the loop below.
  ASSERT_EQ(found->GetRowCount(), static_cast<int>(GetParam().ids.size())) << Utf8(table.GetLastError());
  for (int r = 1; r <= found->GetRowCount(); ++r)
    EXPECT_EQ(found->GetAsInteger(R::id, r), GetParam().ids[static_cast<std::size_t>(r - 1)]);

  auto all = table.GetDataSet();
  // The search of the whole set must agree with the keyed look-up. It gives a row counted from 1,
  // or 0 for no match, and for the doubled number 1-2 both ways must come to id 2 first.
  const int row = UIFunction::FindString_DataSet(all.get(), L"denumber", GetParam().number);
  if (GetParam().ids.empty()) {
    EXPECT_EQ(row, 0);
  } else {
    ASSERT_GT(row, 0);
    EXPECT_EQ(all->GetAsInteger(R::id, row), found->GetAsInteger(R::id, 1));
    EXPECT_EQ(all->GetAsString(R::subname, row), found->GetAsString(R::subname, 1));
  }
}

// Numbers are compared as they stand: "1-1 " with a trailing blank does not find 1-1. The last two
// texts contain SQL and must be treated as numbers that nobody has.
INSTANTIATE_TEST_SUITE_P(Numbers, RationByNumber,
                         ::testing::Values(NumberCase{L"1-1", {1}}, NumberCase{L"1-2", {2, 9}},
                                           NumberCase{L"A'1\"", {4}}, NumberCase{L"1-3", {}}, NumberCase{L"", {}},
                                           NumberCase{L"1-1 ", {}}, NumberCase{L"' OR '1'='1", {}},
                                           NumberCase{L"1-1'; DELETE FROM DERation; --", {}}));

TEST_F(QuotaLibrary, AFoundRationCarriesEveryField) {
  auto found = CAccessDEData_RationTable().GetDataSet_DENumber(L"4-1");
  ASSERT_EQ(found->GetRowCount(), 1);
  EXPECT_EQ(found->GetAsString(R::subname, 1), CString(L"砖基础"));
  EXPECT_EQ(found->GetAsString(R::unit, 1), CString(L"m3"));
  EXPECT_EQ(found->GetAsString(R::chapter, 1), CString(L"04"));
  EXPECT_EQ(found->GetAsInteger(R::extendflag, 1), 1);
  EXPECT_EQ(found->GetField(R::id)->GetFieldType(), ftInteger);
  EXPECT_EQ(Rows(File(), L"SELECT count(*) FROM DERation"), std::vector<std::string>{"5"}) << "nothing was run";
}

TEST_F(QuotaLibrary, RationsByIdAndByChapter) {
  CAccessDEData_RationTable table;
  EXPECT_EQ(table.GetDataSet_ID(3)->GetAsString(R::denumber, 1), CString(L"4-1"));
  // Id 5 falls in the gap between 4 and 9, so the result is an empty set.
  EXPECT_EQ(table.GetDataSet_ID(5)->GetRowCount(), 0);
  auto chapter = table.GetDataSet_Chapter(L"04");
  // Chapter 04 holds rations 3, 4 and 9, and they come in order of id.
  ASSERT_EQ(chapter->GetRowCount(), 3);
  EXPECT_EQ(chapter->GetAsInteger(R::id, 1), 3);
  EXPECT_EQ(chapter->GetAsInteger(R::id, 3), 9);
}

TEST_F(QuotaLibrary, ChaptersComeByCodeSoThatParentsPrecedeChildren) {
  // The new chapter is stored last and has the highest px, 4, against 3 for chapter 04. Either
  // order would put it at the end; only sorting by code puts it before 04. A parent's code is the
  // beginning of its children's codes, so 01 sorts before 0101.
  Exec(File(), L"INSERT INTO DEChapter VALUES ('0102', '机械土石方', 4)");
  auto chapters = CAccessDEData_ChapterTable().GetDataSet();
  std::vector<std::string> codes;
  for (int r = 1; r <= chapters->GetRowCount(); ++r) codes.push_back(Utf8(chapters->GetAsString(C::chapter, r)));
  EXPECT_EQ(codes, (std::vector<std::string>{"01", "0101", "0102", "04"}));
}

TEST_F(QuotaLibrary, AChapterSaveWritesAddedChangedAndDeletedChapters) {
  CAccessDEData_ChapterTable table;
  auto chapters = table.GetDataSet();
  chapters->SetAsString(C::chaptername, chapters->FindRow(C::chapter, L"04"), L"砌筑");
  // Rows are looked up by code right before use, because a deletion shifts the numbers of the rows
  // after it.
  chapters->DeleteRow(chapters->FindRow(C::chapter, L"0101"));
  const int added = chapters->InsertRow(0);
  chapters->SetAsString(C::chapter, added, L"0102");
  chapters->SetAsString(C::chaptername, added, L"机械土石方");
  chapters->SetAsInteger(C::px, added, 4);
  // One save carries all three kinds of change: the new name of 04, the removal of 0101 and the
  // added 0102.
  ASSERT_TRUE(table.SaveDataSet(*chapters)) << Utf8(table.GetLastError());
  EXPECT_EQ(Rows(File(), L"SELECT * FROM DEChapter ORDER BY chapter"),
            (std::vector<std::string>{"01|土石方工程|1", "0102|机械土石方|4", "04|砌筑|3"}));
}

// The editor's save: a fresh copy of the table, all its rows deleted, every
// edited row appended, then one save.
std::unique_ptr<CSQLDataSet> ReplacementOfAllRations(CAccessDEData_RationTable& table,
                                                     const std::vector<std::pair<int, const wchar_t*>>& rows) {
  auto fresh = table.GetDataSet();
  // Going from the last row to the first keeps the remaining row numbers valid while rows
  // disappear.
  for (int r = fresh->GetRowCount(); r >= 1; --r) fresh->DeleteRow(r);
  for (const auto& [id, number] : rows) {
    const int r = fresh->InsertRow(0);
    fresh->SetAsInteger(R::id, r, id);
    fresh->SetAsString(R::denumber, r, number);
    fresh->SetAsString(R::chapter, r, L"0101");
  }
  return fresh;
}

TEST_F(QuotaLibrary, AReplaceAllSaveLeavesExactlyTheNewRows) {
  CAccessDEData_RationTable table;
  // Ids 1 and 2 are used again by new rows, so the save has to delete the old rows before it
  // inserts, or the ids would clash.
  auto fresh = ReplacementOfAllRations(table, {{1, L"1-1"}, {2, L"1-2新"}, {10, L"1-10"}});
  ASSERT_TRUE(table.SaveDataSet(*fresh)) << Utf8(table.GetLastError());
  EXPECT_EQ(Rows(File(), L"SELECT id, denumber FROM DERation ORDER BY id"),
            (std::vector<std::string>{"1|1-1", "2|1-2新", "10|1-10"}));
  EXPECT_EQ(fresh->GetRowStatus(1), NRowStatus::NotModified);
  // After a successful save the set forgets its deleted rows, so a second save would not delete
  // them again.
  EXPECT_EQ(fresh->GetRowCount(NDataModelDataSet::eDelete), 0);
}

TEST_F(QuotaLibrary, AFailingReplaceAllSaveChangesNothing) {
  const auto before = Rows(File(), L"SELECT * FROM DERation ORDER BY id");
  CAccessDEData_RationTable table;
  // Two rows with id 10: the second insert fails after the deletes ran.
  auto fresh = ReplacementOfAllRations(table, {{10, L"1-10"}, {11, L"1-11"}, {10, L"重号"}});
  EXPECT_FALSE(table.SaveDataSet(*fresh));
  EXPECT_FALSE(table.GetLastError().IsEmpty());
  EXPECT_EQ(Rows(File(), L"SELECT * FROM DERation ORDER BY id"), before);
  // All five stored rations are still marked for deletion, because the failed save was undone as a
  // whole.
  EXPECT_EQ(fresh->GetRowCount(NDataModelDataSet::eDelete), 5) << "the set can be saved again once mended";
  // Row 3 is the second one with id 10. Giving it id 12 removes the clash, and the same set then
  // saves as 10, 11 and 12.
  fresh->SetAsInteger(R::id, 3, 12);
  EXPECT_TRUE(table.SaveDataSet(*fresh)) << Utf8(table.GetLastError());
  EXPECT_EQ(Rows(File(), L"SELECT id FROM DERation ORDER BY id"), (std::vector<std::string>{"10", "11", "12"}));
}

TEST_F(QuotaLibrary, RowsHiddenByAFilterAreSavedToo) {
  CAccessDEData_RationTable table;
  auto set = table.GetEmptyDataSet();
  for (int id : {20, 21}) {
    const int r = set->InsertRow(0);
    set->SetAsInteger(R::id, r, id);
    set->SetAsString(R::chapter, r, id == 20 ? L"0101" : L"04");
  }
  // The filter leaves only ration 20 showing. Ration 21 is in chapter 04 and hidden, yet it must
  // reach the file with the same save.
  set->SetFilter(L"chapter", L"=", L"0101");
  set->DoFilter();
  ASSERT_EQ(set->GetRowCount(), 1);
  ASSERT_TRUE(table.SaveDataSet(*set)) << Utf8(table.GetLastError());
  EXPECT_EQ(Rows(File(), L"SELECT id FROM DERation WHERE id >= 20"), (std::vector<std::string>{"20", "21"}));
}

TEST(FindStringDataSet, SearchesTheShownRowsOfAField) {
  NDataModelDataSet set;
  set.AddField(L"denumber", ftString);
  set.AddField(L"id", ftInteger);
  for (const wchar_t* n : {L"1-1", L"1-2", L"1-2"}) set.SetAsString(L"denumber", set.InsertRow(0), n);
  // Only row 3 gets an id, so the search for "7" below also shows that an integer field is
  // compared by its text.
  set.SetAsInteger(L"id", 3, 7);
  // The field name matches whatever its case, and of the two rows with 1-2 the first, row 2, is
  // given.
  EXPECT_EQ(UIFunction::FindString_DataSet(&set, L"DENumber", L"1-2"), 2);
  EXPECT_EQ(UIFunction::FindString_DataSet(&set, L"id", L"7"), 3);
  EXPECT_EQ(UIFunction::FindString_DataSet(&set, L"denumber", L"1-3"), 0);
  // An unknown field and a null set both give 0, the same answer as no match, so callers cannot
  // tell these apart.
  EXPECT_EQ(UIFunction::FindString_DataSet(&set, L"nosuchfield", L"1-1"), 0);
  EXPECT_EQ(UIFunction::FindString_DataSet(nullptr, L"denumber", L"1-1"), 0);
  // The filter hides the only row with 1-1, and the search then no longer finds it.
  set.SetFilter(L"denumber", L"<>", L"1-1");
  set.DoFilter();
  EXPECT_EQ(UIFunction::FindString_DataSet(&set, L"denumber", L"1-1"), 0);
}

}  // namespace
}  // namespace qzlibdata_test
