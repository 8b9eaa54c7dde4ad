/*
 * Checks that the other items of a project survive saving and loading, and that a save is taken as
 * a whole or not at all. The tests fill or change a data set in memory, hand it to SaveDataSet and
 * then mostly compare a newly loaded set with what they expect. The set itself tracks which rows
 * are new, changed or deleted, and some tests look at that state after a save, since the next save
 * depends on it. Two floors are stored first, because RemoveDirtyData judges each row by whether
 * its floor exists.
 */
#include <gtest/gtest.h>

#include "project_fixture.h"
#include "suite/qzprojdb/CAccessProject_EditOtherItemTable.h"
#include "suite/qzprojdb/CAccessProject_FloorTable.h"

namespace qzprojdb_test {
namespace {

using F = CProject_EditOtherItemTable::CFieldInfo;

// The byte 0xFF never occurs in UTF-8, so a trip through text would not bring these bytes back
// unchanged.
const NBlob kCharacteristics{0x00, 0x01, 0xFF, 0x7F, 0x00, 0xE9, 0xA1};  // bytes, NULs included

class OtherItemsTest : public ProjectTest {
 protected:
  void SetUp() override {
    ProjectTest::SetUp();
    if (HasFatalFailure()) return;
    CAccessProject_FloorTable floors;
    auto set = floors.GetEmptyDataSet();
    for (int id : {2, 3}) {
      const int r = set->InsertRow(0);
      set->SetAsInteger(CProject_FloorTable::CFieldInfo::id, r, id);
      // Floors 2 and 3 get the show ids 1 and 2.
      set->SetAsInteger(CProject_FloorTable::CFieldInfo::showid, r, id - 1);
    }
    ASSERT_TRUE(floors.SaveDataSet(*set));
  }

  // Returns the number of the new row, counted from 1, for callers that set more fields. The id
  // also serves as indexs, and fields not named here, such as itemcharacter and qdcode, stay
  // unset.
  static int AddRow(NDataModelDataSet& set, int id, const wchar_t* floor, const wchar_t* variable,
                    const wchar_t* formula, const wchar_t* quantity) {
    const int r = set.InsertRow(0);
    set.SetAsInteger(F::id, r, id);
    set.SetAsString(F::floorid, r, floor);
    set.SetAsString(F::floorshowid, r, floor);
    set.SetAsInteger(F::indexs, r, id);
    set.SetAsString(F::calitemname, r, L"1");
    set.SetAsString(F::transformula, r, formula);
    set.SetAsString(F::variable, r, variable);
    set.SetAsString(F::quantity, r, quantity);
    set.SetAsString(F::unit, r, L"m2");
    set.SetAsString(F::mainmode, r, L"0");
    set.SetAsString(F::dename, r, L"平整场地");
    return r;
  }

  // Loads through a new accessor, so the result shows what is stored and not what a test still
  // holds. The check is an EXPECT because the ASSERT macros return without a value and cannot be
  // used in a function that returns one.
  std::unique_ptr<CSQLDataSet> Reload() {
    auto set = CAccessProject_EditOtherItemTable().GetDataSet();
    EXPECT_NE(set, nullptr);
    return set;
  }

  // The rows as "id:variable=formula" in id order, to compare whole tables.
  static std::vector<std::string> Summary(const NDataModelDataSet& set) {
    std::vector<std::string> rows;
    // A stored row 1 with variable A and formula 2*3 becomes "1:A=2*3".
    for (int r = 1; r <= set.GetRowCount(); ++r)
      rows.push_back((set.GetAsString(F::id, r) + L":" + set.GetAsString(F::variable, r) + L"=" +
                      set.GetAsString(F::transformula, r))
                         .ToUtf8());
    return rows;
  }

  // Three saved rows: A and B on floor 2, C on floor 3.
  void SaveThreeRows() {
    CAccessProject_EditOtherItemTable access;
    auto set = access.GetEmptyDataSet();
    AddRow(*set, 1, L"2", L"A", L"2*3", L"6");
    AddRow(*set, 2, L"2", L"B", L"A*2", L"12");
    AddRow(*set, 3, L"3", L"C", L"1.5+2", L"3.5");
    ASSERT_TRUE(access.SaveDataSet(*set)) << access.GetLastError().ToUtf8();
  }
};

TEST_F(OtherItemsTest, EmptySetHasEveryFieldWithItsType) {
  auto set = CAccessProject_EditOtherItemTable().GetEmptyDataSet();
  const struct { const wchar_t* name; NFieldType type; } fields[] = {
      {F::id, ftInteger},          {F::floorid, ftString},   {F::floorshowid, ftString},
      {F::indexs, ftInteger},      {F::calitemname, ftString}, {F::calitemnamelistdata, ftString},
      {F::transformula, ftString}, {F::variable, ftString},  {F::quantity, ftString},
      {F::unit, ftString},         {F::mainmode, ftString},  {F::itemcharacter, ftBlob},
      {F::qdid, ftString},         {F::qdcode, ftString},    {F::qdname, ftString},
      {F::qdunit, ftString},       {F::decode, ftString},    {F::dename, ftString},
      {F::rationrow, ftString}};
  // The count makes an extra field fail too, which the loop over the expected names would not
  // notice.
  EXPECT_EQ(set->GetFieldCount(), static_cast<int>(std::size(fields)));
  for (const auto& f : fields) {
    const NDataField* field = set->GetField(f.name);
    ASSERT_NE(field, nullptr) << CString(f.name).ToUtf8();
    EXPECT_EQ(field->GetFieldType(), f.type) << CString(f.name).ToUtf8();
  }
  EXPECT_TRUE(set->GetField(F::itemcharacter)->IsUpdateAsBlobFiled());
  EXPECT_EQ(set->FindField(L"positions"), -1);  // a sub-item field, not of this table
}

TEST_F(OtherItemsTest, NewRowsComeBackWithBlobAndChineseText) {
  CAccessProject_EditOtherItemTable access;
  auto set = access.GetEmptyDataSet();
  const int r = AddRow(*set, 7, L"2", L"挖土", L"(2+3)*长度", L"6");
  set->SetBlob(F::itemcharacter, r, kCharacteristics);
  set->SetAsString(F::calitemnamelistdata, r, L"<子项 名称=\"墙\"/>");
  const int t = AddRow(*set, 8, L"3", L"B", L"A", L"6");
  set->SetAsString(F::itemcharacter, t, L"项目特征");  // as new rows of the editor carry it
  ASSERT_TRUE(access.SaveDataSet(*set)) << access.GetLastError().ToUtf8();
  // A successful save also resets the state of the rows in the set that was saved.
  EXPECT_EQ(set->GetRowStatus(r), NRowStatus::NotModified);

  auto back = Reload();
  ASSERT_EQ(back->GetRowCount(), 2);
  EXPECT_EQ(back->GetAsInteger(F::id, 1), 7);
  EXPECT_EQ(back->GetAsString(F::variable, 1), CString(L"挖土"));
  EXPECT_EQ(back->GetAsString(F::transformula, 1), CString(L"(2+3)*长度"));
  EXPECT_EQ(back->GetAsString(F::dename, 1), CString(L"平整场地"));
  EXPECT_EQ(back->GetAsString(F::calitemnamelistdata, 1), CString(L"<子项 名称=\"墙\"/>"));
  EXPECT_EQ(back->GetAsInteger(F::indexs, 1), 7);
  NBlob bytes;
  ASSERT_TRUE(back->GetBlob(F::itemcharacter, 1, bytes));
  EXPECT_EQ(bytes, kCharacteristics);
  // Text put into the blob field reads back as the same text.
  EXPECT_EQ(back->GetAsString(F::itemcharacter, 2), CString(L"项目特征"));
  EXPECT_TRUE(back->GetAsString(F::qdcode, 2).IsEmpty());
  EXPECT_EQ(back->GetRowStatus(1), NRowStatus::NotModified);
}

// One save carries an update, a delete and an insert. Deleting row 2 takes out B, so C moves up to
// row 2 and D follows it.
TEST_F(OtherItemsTest, ChangedDeletedAndAddedRowsAreSavedTogether) {
  SaveThreeRows();
  auto set = Reload();
  ASSERT_EQ(set->GetRowCount(), 3);
  set->SetAsString(F::transformula, 1, L"2*4");
  set->SetBlob(F::itemcharacter, 1, kCharacteristics);
  set->DeleteRow(2);
  AddRow(*set, 4, L"3", L"D", L"C+1", L"4.5");
  CAccessProject_EditOtherItemTable access;
  ASSERT_TRUE(access.SaveDataSet(*set)) << access.GetLastError().ToUtf8();
  // The deleted row is forgotten once it is saved, so the next save does not delete it again.
  EXPECT_EQ(set->GetRowCount(NDataModelDataSet::eDelete), 0);

  auto back = Reload();
  EXPECT_EQ(Summary(*back), (std::vector<std::string>{"1:A=2*4", "3:C=1.5+2", "4:D=C+1"}));
  NBlob bytes;
  ASSERT_TRUE(back->GetBlob(F::itemcharacter, 1, bytes));
  EXPECT_EQ(bytes, kCharacteristics);
}

TEST_F(OtherItemsTest, RowsHiddenByTheFloorFilterAreSavedToo) {
  SaveThreeRows();
  auto set = Reload();
  // Changed while still visible; the filter set next hides this row, and the save has to reach it
  // all the same.
  set->SetAsString(F::quantity, 3, L"99");  // row C of floor 3
  set->SetFilter(F::floorid, L"=", L"2");
  set->DoFilter();
  ASSERT_EQ(set->GetRowCount(), 2);
  // Row numbers now count visible rows only; row 1 is A with or without the filter.
  set->SetAsString(F::quantity, 1, L"7");
  ASSERT_TRUE(CAccessProject_EditOtherItemTable().SaveDataSet(*set));
  auto back = Reload();
  EXPECT_EQ(back->GetAsString(F::quantity, 1), CString(L"7"));
  EXPECT_EQ(back->GetAsString(F::quantity, 3), CString(L"99"));
}

TEST_F(OtherItemsTest, AChangedKeyMovesTheStoredRow) {
  SaveThreeRows();
  auto set = Reload();
  // The save has to find the stored row by its old key 1. Searching for 10 would find nothing, and
  // inserting 10 would leave row 1 behind.
  set->SetAsInteger(F::id, 1, 10);
  ASSERT_TRUE(CAccessProject_EditOtherItemTable().SaveDataSet(*set));
  EXPECT_EQ(Summary(*Reload()), (std::vector<std::string>{"2:B=A*2", "3:C=1.5+2", "10:A=2*3"}));
}

TEST_F(OtherItemsTest, AnEmptyKeyReceivesTheIdTheTableGives) {
  SaveThreeRows();
  auto set = Reload();
  const int r = set->InsertRow(0);
  // A null key leaves the choice of the id to the table, which gives 4 after the stored 1, 2 and
  // 3.
  set->SetNull(F::id, r);
  set->SetAsString(F::floorid, r, L"2");
  set->SetAsString(F::variable, r, L"N");
  ASSERT_TRUE(CAccessProject_EditOtherItemTable().SaveDataSet(*set));
  EXPECT_EQ(set->GetAsInteger(F::id, r), 4);
  // The set has taken over the id, so this second save updates row 4; a second insert would make
  // five rows instead of four.
  set->SetAsString(F::transformula, r, L"N*2");
  ASSERT_TRUE(CAccessProject_EditOtherItemTable().SaveDataSet(*set));
  EXPECT_EQ(Summary(*Reload()).back(), "4:N=N*2");
  EXPECT_EQ(Reload()->GetRowCount(), 4);
}

// Puts an update, a delete and two inserts into one save, the last of which fails. The changes
// before it must be undone in the file but kept in the set.
TEST_F(OtherItemsTest, AFailedSaveChangesNothingAndSaysSo) {
  SaveThreeRows();
  auto set = Reload();
  set->SetAsString(F::transformula, 1, L"changed");
  set->DeleteRow(3);
  AddRow(*set, 5, L"2", L"E", L"1", L"1");
  AddRow(*set, 5, L"2", L"F", L"2", L"2");  // the same key twice: the insert fails
  CAccessProject_EditOtherItemTable access;
  EXPECT_FALSE(access.SaveDataSet(*set));
  EXPECT_FALSE(access.GetLastError().IsEmpty());

  EXPECT_EQ(Summary(*Reload()), (std::vector<std::string>{"1:A=2*3", "2:B=A*2", "3:C=1.5+2"}));
  // The set still holds every change, so that a corrected save can follow.
  EXPECT_EQ(set->GetRowStatus(1), NRowStatus::DataModified);
  EXPECT_EQ(set->GetRowCount(NDataModelDataSet::eDelete), 1);
  // After the delete the set shows A, B, E and F, so the last row is F. Giving it the free id 6
  // resolves the clash, and the same set can be saved.
  set->SetAsInteger(F::id, set->GetRowCount(), 6);
  ASSERT_TRUE(access.SaveDataSet(*set)) << access.GetLastError().ToUtf8();
  EXPECT_EQ(Summary(*Reload()), (std::vector<std::string>{"1:A=changed", "2:B=A*2", "5:E=1", "6:F=2"}));
}

// Without the id field no row could be matched to a stored one. The error names the table, and the
// three stored rows stay.
TEST_F(OtherItemsTest, ASetWithoutTheKeyFieldIsRefused) {
  SaveThreeRows();
  NDataModelDataSet set;
  set.AddField(F::variable, ftString);
  set.SetAsString(F::variable, set.InsertRow(0), L"X");
  CAccessProject_EditOtherItemTable access;
  EXPECT_FALSE(access.SaveDataSet(set));
  EXPECT_NE(access.GetLastError().Find(L"EditOtherItem"), -1) << access.GetLastError().ToUtf8();
  EXPECT_EQ(Reload()->GetRowCount(), 3);
}

// Only floors 2 and 3 exist, so the rows with floor 99, an empty floor and "abc" go, and rows 1
// and 3 remain.
TEST_F(OtherItemsTest, RemoveDirtyDataDropsRowsOfNoFloor) {
  CAccessProject_EditOtherItemTable access;
  auto set = access.GetEmptyDataSet();
  AddRow(*set, 1, L"2", L"A", L"1", L"1");
  AddRow(*set, 2, L"99", L"B", L"1", L"1");  // a deleted floor
  AddRow(*set, 3, L"3", L"C", L"1", L"1");
  AddRow(*set, 4, L"", L"D", L"1", L"1");    // no floor at all
  AddRow(*set, 5, L"abc", L"E", L"1", L"1");
  ASSERT_TRUE(access.SaveDataSet(*set));
  ASSERT_TRUE(access.RemoveDirtyData());
  EXPECT_EQ(Summary(*Reload()), (std::vector<std::string>{"1:A=1", "3:C=1"}));
}

TEST_F(OtherItemsTest, QuotesAndSqlTextAreStoredAsText) {
  // Texts that would end a literal, start a second statement, or stand for a parameter or a format
  // specifier if they were pasted into the SQL or used as a format.
  const wchar_t* values[] = {L"O'Brien", L"\"quoted\"", L"'); DROP TABLE \"EditOtherItem\"; --",
                             L"1; DELETE FROM Floor", L"?1 ?2 :name @x $y", L"%s %d %%"};
  CAccessProject_EditOtherItemTable access;
  auto set = access.GetEmptyDataSet();
  int id = 0;
  for (const wchar_t* v : values) {
    const int r = AddRow(*set, ++id, L"2", v, v, L"1");
    set->SetAsString(F::qdname, r, v);
  }
  ASSERT_TRUE(access.SaveDataSet(*set)) << access.GetLastError().ToUtf8();
  // All rows name floor 2, which exists, so nothing may be removed whatever their texts say.
  ASSERT_TRUE(access.RemoveDirtyData());
  auto back = Reload();
  ASSERT_EQ(back->GetRowCount(), static_cast<int>(std::size(values)));
  for (int r = 1; r <= back->GetRowCount(); ++r) {
    // The array counts from 0 and the rows from 1.
    EXPECT_EQ(back->GetAsString(F::variable, r), CString(values[r - 1]));
    EXPECT_EQ(back->GetAsString(F::qdname, r), CString(values[r - 1]));
  }
  // Both floors are still there, so the text that deletes from Floor was not run.
  EXPECT_EQ(CAccessProject_FloorTable().GetDataSet()->GetRowCount(), 2);
}

}  // namespace
}  // namespace qzprojdb_test
