// The library editors' models over real library files: ids, cascades, the
// exchange of bill items between the index and the grid, and saves that
// leave the library wholly edited or wholly as before.
#include <gtest/gtest.h>

#include "library/BillLibraryModel.h"
#include "library/QuotaLibraryModel.h"
#include "suite/qzlibdata/access/CLibDataSave.h"
#include "suite/qzlibdata/fields/CDERationTable.h"
#include "tests/unit/qzlibdata/library_fixture.h"

namespace {

using library::BillLibraryModel;
using library::BillText;
using library::QuotaLibraryModel;
using library::RationText;
using qzlibdata_test::LibraryTest;
using qzsuite::libdata::LibraryKind;

// The largest ration id, 40, is neither in the last row nor equal to the row count, so an id taken
// from either would show up as wrong. Chapter 01 has children, 0101 and 0102 hold rations, and 04
// has neither.
class QuotaModel : public LibraryTest {
 protected:
  void SetUp() override {
    LibraryTest::SetUp();
    CreateLibrary(LibraryKind::Quota);
    Exec(LibraryFile(LibraryKind::Quota),
         L"INSERT INTO DEChapter VALUES ('01','土石方',1),('0101','人工',2),('0102','机械',3),('04','砌筑',4);"
         L"INSERT INTO DERation VALUES (1,'1-1','平整场地','m2','0101',0),(40,'1-2','挖土','m3','0101',0),"
         L"(7,'1-20','机械挖土','m3','0102',0)");
  }
  void TearDown() override {
    // The failure point is set through a static call and would outlive a test that stops at a
    // failed ASSERT, so it is cleared here before the next one runs.
    CLibDataSave::SetFailurePointForTest(nullptr);
    LibraryTest::TearDown();
  }
  // Reads the library file and not the model, so it shows what was really saved; the columns of a
  // row are joined with "|".
  std::vector<std::string> Table(const wchar_t* sql) { return Rows(LibraryFile(LibraryKind::Quota), sql); }
};

TEST_F(QuotaModel, IdsGoPastTheLargestAndAreNeverReused) {
  auto m = QuotaLibraryModel::Load();
  m->ShowChapter(L"0101");
  EXPECT_EQ(m->Rations().GetRowCount(), 2);
  const auto ids = m->PasteRations(L"0101", std::vector<RationText>(5, RationText{L"x", L"y", L"m"}));
  EXPECT_EQ(ids, (std::vector<int>{41, 42, 43, 44, 45}));
  // Row numbers start at 0 here, so the count minus one is the last pasted ration.
  ASSERT_TRUE(m->DeleteRation(m->Rations().GetRowCount() - 1));  // 45
  // 45 is free again, but the next id is 46: deleting does not step the numbering back.
  EXPECT_EQ(m->AddRation(L"0101", {L"1-9", L"新", L"m"}), 46);
  // Ids that other items point at are above every id given.
  QuotaLibraryModel floored(m->Chapters().CloneStructure(true), m->Rations().CloneStructure(true), 90);
  EXPECT_EQ(floored.AddRation(L"0101", {L"1-9", L"新", L"m"}), 91);
}

TEST_F(QuotaModel, AnEmptyLibraryStartsAtIdOneAndChapterOne) {
  // The tables must be emptied before Load, which takes its rows from the file.
  Exec(LibraryFile(LibraryKind::Quota), L"DELETE FROM DEChapter; DELETE FROM DERation");
  auto m = QuotaLibraryModel::Load();
  EXPECT_EQ(m->AddTopChapter(L"甲").code, CString(L"01"));
  EXPECT_EQ(m->AddChildChapter(L"01", L"乙").code, CString(L"0101"));
  EXPECT_EQ(m->AddRation(L"0101", {L"1-1", L"a", L"m"}), 1);
}

TEST_F(QuotaModel, ChildChaptersFollowTheRulesOfTheirParent) {
  auto m = QuotaLibraryModel::Load();
  // 0101 holds rations, and a chapter has either rations or child chapters, never both.
  EXPECT_EQ(m->AddChildChapter(L"0101", L"x").error, CString(L"已经存在定额的章节，不能增加子章节!"));
  EXPECT_EQ(m->AddChildChapter(L"01", L"x").code, CString(L"0103"));
  EXPECT_EQ(m->AddChildChapter(L"04", L"x").code, CString(L"0401"));
  // 0401 was at the deepest level, so this call adds length 6 to the list that is checked next.
  EXPECT_EQ(m->AddChildChapter(L"0401", L"x").code, CString(L"040101"));
  EXPECT_EQ(m->ChapterCodeLengths(), (std::vector<int>{2, 4, 6}));
  EXPECT_EQ(m->AddTopChapter(L"y").code, CString(L"05"));
  EXPECT_EQ(m->WhyNoRations(L"01"), CString(L"不能在有子章节的，章节下增加定额!"));
  // The new chapter's order number is past the largest.
  const int row = m->Chapters().FindRow(L"chapter", L"05");
  // The library came with 1 to 4; 0103, 0401 and 040101 took 5 to 7, which leaves 8 for 05. The
  // refused call used up no number.
  EXPECT_EQ(m->Chapters().GetAsInteger(L"px", row), 8);
}

TEST_F(QuotaModel, DeletingAChapterTakesItsHiddenRationsToo) {
  auto m = QuotaLibraryModel::Load();
  // The grid shows 0102 while 0101 is deleted, so rations 1 and 40 are not among the visible rows
  // and must go all the same.
  m->ShowChapter(L"0102");
  CString message;
  EXPECT_FALSE(m->DeleteChapter(L"01", message));
  EXPECT_EQ(message, CString(L"有子章节不能被删除!"));
  ASSERT_TRUE(m->DeleteChapter(L"0101", message));
  EXPECT_EQ(m->Rations().GetRowCount(), 1);  // still showing 0102
  CString error;
  ASSERT_TRUE(m->Save(error)) << error.ToUtf8();
  EXPECT_EQ(Table(L"SELECT chapter FROM DEChapter ORDER BY chapter"), (std::vector<std::string>{"01", "0102", "04"}));
  EXPECT_EQ(Table(L"SELECT id, chapter FROM DERation ORDER BY id"), (std::vector<std::string>{"7|0102"}));
}

// Whichever of the two tables fails, both must read as before. The model keeps its pending edits
// through both failures, so the last save writes them once, with the same id 41.
TEST_F(QuotaModel, AFailedSaveLeavesTheLibraryAsItWasAndCanBeRepeated) {
  const auto before = Table(L"SELECT * FROM DERation ORDER BY id");
  auto m = QuotaLibraryModel::Load();
  m->AddRation(L"0102", {L"1-21", L"新", L"m3"});
  m->AddTopChapter(L"新章");
  for (const wchar_t* failAt : {L"DEChapter", L"DERation"}) {
    // The table name is captured by value, because the function is called later, during Save.
    CLibDataSave::SetFailurePointForTest([failAt](const wchar_t* table) { return CString(table) == failAt; });
    CString error;
    EXPECT_FALSE(m->Save(error));
    EXPECT_FALSE(error.IsEmpty());
    EXPECT_EQ(Table(L"SELECT * FROM DERation ORDER BY id"), before);
    EXPECT_EQ(Table(L"SELECT count(*) FROM DEChapter"), (std::vector<std::string>{"4"}));
  }
  CLibDataSave::SetFailurePointForTest(nullptr);
  CString error;
  ASSERT_TRUE(m->Save(error)) << error.ToUtf8();
  EXPECT_EQ(Table(L"SELECT id, denumber, chapter FROM DERation WHERE id > 40"), (std::vector<std::string>{"41|1-21|0102"}));
  EXPECT_EQ(Table(L"SELECT chapter, chaptername FROM DEChapter WHERE chapter = '05'"), (std::vector<std::string>{"05|新章"}));
}

// Chapters and items share one index table, where an item's name starts with its code and two
// spaces. 010101007 is stored before 010101002, so neither file order nor id order matches code
// order. Characteristics refer to their item through `qdnumber`.
class BillModel : public LibraryTest {
 protected:
  void SetUp() override {
    LibraryTest::SetUp();
    CreateLibrary(LibraryKind::Bill);
    Exec(LibraryFile(LibraryKind::Bill),
         L"INSERT INTO QDRuleIndex_m VALUES (1,'01','建筑','','',''),(2,'0101','土石方','','',''),"
         L"(3,'010101','土方','','',''),(4,'010101007','010101007  挖土','010101007','m3',''),"
         L"(5,'010101002','010101002  平整','010101002','m2',''),(6,'010102','石方','','',''),"
         L"(7,'010102001','010102001  挖石','010102001','m3','');"
         L"INSERT INTO QDAtt VALUES (1,'010101007','土壤类别','',''),(2,'010101002','土壤类别','',''),"
         L"(3,'010102001','岩石类别','','')");
  }
  void TearDown() override {
    CLibDataSave::SetFailurePointForTest(nullptr);
    LibraryTest::TearDown();
  }
  std::vector<std::string> Table(const wchar_t* sql) { return Rows(LibraryFile(LibraryKind::Bill), sql); }
};

TEST_F(BillModel, ItemsGetCodesPastTheLargestAndKeepTheirNames) {
  auto m = BillLibraryModel::Load();
  m->ShowChapter(L"010101");
  ASSERT_EQ(m->Items().GetRowCount(), 2);
  // The two items of the shown chapter have left the index for the grid: seven rows minus two.
  EXPECT_EQ(m->Index().GetRowCount(), 5);
  ASSERT_TRUE(m->AddBill({L"010101008", L"挖基坑 土方", L"m3", L""}));
  const auto pasted = m->PasteBills({{L"010101009", L"回填 夯实", L"m3", L""}});
  EXPECT_EQ(pasted, (std::vector<CString>{L"010101009"}));
  // Rows 0 and 1 were there before, 2 is the added item and 3 the pasted one.
  EXPECT_EQ(m->ItemCode(2), CString(L"010101008"));
  BillText typed, paste;
  ASSERT_TRUE(m->GetBill(2, typed));
  // The code in front is taken off, but the space inside the name must not be read as the end of
  // that code.
  EXPECT_EQ(typed.name, CString(L"挖基坑 土方"));
  ASSERT_TRUE(m->GetBill(3, paste));
  EXPECT_EQ(paste.name, CString(L"回填 夯实"));  // no word lost
  ASSERT_TRUE(m->ModifyBill(3, paste));
  // Writing back what GetBill gave puts the code in front again exactly once. The dataset counts
  // rows from 1, so row 3 of the model is row 4 here.
  EXPECT_EQ(m->Items().GetAsString(L"nodename", 4), CString(L"010101009  回填 夯实"));
  EXPECT_EQ(m->WhyNoBills(L"0101", false), CString(L"不能在有子章节的章节下增加清单!"));
  // The flag changes the wording of the refusal from 增加 to 添加.
  EXPECT_EQ(m->WhyNoBills(L"01", true), CString(L"不能在有子章节的章节下添加清单!"));
}

// Showing 010102 must first return the three items of 010101 to the index, or the save would lose
// them. The typed code x1 is replaced by the next free one, 010101008.
TEST_F(BillModel, ShowingAnotherChapterAndSavingKeepsEveryItem) {
  auto m = BillLibraryModel::Load();
  m->ShowChapter(L"010101");
  ASSERT_TRUE(m->AddBill({L"x1", L"新", L"m", L""}));
  m->ShowChapter(L"010102");
  EXPECT_EQ(m->Items().GetRowCount(), 1);
  CString error;
  ASSERT_TRUE(m->Save(error)) << error.ToUtf8();
  // Saving renumbers the ids in code order: 010101002 had id 5 and now has 4, ahead of 010101007.
  EXPECT_EQ(Table(L"SELECT id, nodeid FROM QDRuleIndex_m ORDER BY id"),
            (std::vector<std::string>{"1|01", "2|0101", "3|010101", "4|010101002", "5|010101007", "6|010101008",
                                      "7|010102", "8|010102001"}));
  EXPECT_EQ(m->Items().GetRowCount(), 1);  // still showing 010102
}

TEST_F(BillModel, DeletingAChapterTakesItsItemsAndTheirCharacteristics) {
  auto m = BillLibraryModel::Load();
  m->ShowChapter(L"010101");
  CString message;
  EXPECT_FALSE(m->DeleteChapter(L"0101", message));
  // The items of this chapter sit in the grid and not in the index, so both places have to be
  // cleared.
  ASSERT_TRUE(m->DeleteChapter(L"010101", message));
  EXPECT_EQ(m->Items().GetRowCount(), 0);
  CString error;
  ASSERT_TRUE(m->Save(error)) << error.ToUtf8();
  EXPECT_EQ(Table(L"SELECT nodeid FROM QDRuleIndex_m ORDER BY id"),
            (std::vector<std::string>{"01", "0101", "010102", "010102001"}));
  // The characteristics of both deleted items are gone as well, and those of the other chapter
  // remain.
  EXPECT_EQ(Table(L"SELECT qdnumber FROM QDAtt"), (std::vector<std::string>{"010102001"}));
}

TEST_F(BillModel, ChaptersAndTheirLimits) {
  auto m = BillLibraryModel::Load();
  EXPECT_EQ(m->AddChildChapter(L"0101", L"新").code, CString(L"010103"));
  // 010101 is already at the third and last chapter level.
  EXPECT_EQ(m->AddChildChapter(L"010101", L"新").error, CString(L"不能增加子章节!"));
  EXPECT_EQ(m->AddTopChapter(L"安装").code, CString(L"02"));
}

TEST_F(BillModel, AFailedSaveChangesNeitherTable) {
  const auto index = Table(L"SELECT * FROM QDRuleIndex_m ORDER BY id");
  const auto atts = Table(L"SELECT * FROM QDAtt ORDER BY id");
  auto m = BillLibraryModel::Load();
  m->ShowChapter(L"010101");
  // The grid is sorted by code, so row 0 is 010101002 although 010101007 comes first in the file.
  // Its characteristic, id 2, is missing from the final list.
  ASSERT_TRUE(m->DeleteBill(0));
  m->ShowCharacteristics(L"010102001");
  const int r = m->Characteristics().InsertRow(0);
  // -1 stands for a row without an id yet; the save gives it 4, one past the largest.
  m->Characteristics().SetAsInteger(L"id", r, -1);
  m->Characteristics().SetAsString(L"qdnumber", r, L"010102001");
  m->CharacteristicsEdited(true);
  // The failure comes at the characteristics, and the index must keep its old rows too, since a
  // deleted item would otherwise leave its characteristics behind.
  CLibDataSave::SetFailurePointForTest([](const wchar_t* table) { return CString(table) == L"QDAtt"; });
  CString error;
  EXPECT_FALSE(m->Save(error));
  EXPECT_EQ(Table(L"SELECT * FROM QDRuleIndex_m ORDER BY id"), index);
  EXPECT_EQ(Table(L"SELECT * FROM QDAtt ORDER BY id"), atts);
  CLibDataSave::SetFailurePointForTest(nullptr);
  ASSERT_TRUE(m->Save(error)) << error.ToUtf8();
  EXPECT_EQ(Table(L"SELECT id, qdnumber FROM QDAtt ORDER BY id"),
            (std::vector<std::string>{"1|010101007", "3|010102001", "4|010102001"}));
}

}  // namespace
