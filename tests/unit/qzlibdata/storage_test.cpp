// A bill's characteristics as an other-items row keeps them: copied into the
// storage set, turned into a buffer and back.
#include <gtest/gtest.h>

#include "library_fixture.h"
#include "suite/qzlibdata/bill/CAccessQDData_QDAttTable.h"
#include "suite/qzlibdata/special/CQzSpecialDataSetOpr.h"

namespace qzlibdata_test {
namespace {

using A = CQDAttTable::CFieldInfo;

// The set has its columns before it has rows, because RowsCopy matches fields by name and
// Buffer2DataSet is called on such an empty set.
TEST(StorageSet, TheEmptyStorageSetHasTheCharacteristicFields) {
  auto set = CAccessQDData_QDAttTable().GetEmptyDataSet_Storage();
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->GetRowCount(), 0);
  for (const wchar_t* field : {A::id, A::qdnumber, A::m_parmname, A::m_parmvalue, A::m_listdata})
    EXPECT_GE(set->FindField(field), 0) << Utf8(field);
  EXPECT_EQ(set->GetField(A::id)->GetFieldType(), ftInteger);
}

// A bill library with two characteristics for 010101001 and one for 010101002, so that a lookup by
// number which ignores its argument shows up as a third row.
class BillCharacteristics : public LibraryTest {
 protected:
  void SetUp() override {
    LibraryTest::SetUp();
    CreateLibrary(LibraryKind::Bill);
    // The second row has a NULL value and the first a filled value and list, so blanking them in
    // the test starts from both cases.
    Exec(LibraryFile(LibraryKind::Bill),
         L"INSERT INTO QDAtt VALUES (1, '010101001', '土壤类别', '三类土', '一类土;三类土'),"
         L" (2, '010101001', '弃土运距', NULL, ''), (3, '010101002', '挖土深度', '2m', '')");
  }
};

// What the editor does when a bill is chosen for a row.
TEST_F(BillCharacteristics, CharacteristicsRoundTripThroughTheStorageBuffer) {
  CAccessQDData_QDAttTable table;
  auto rows = table.GetDataSet_QDNumber(L"010101001");
  ASSERT_EQ(rows->GetRowCount(), 2);
  // Only the loaded set is changed here; the library file keeps its values. Row 1 goes from a
  // filled value to an empty text, which the buffer then has to carry.
  for (int r = 1; r <= rows->GetRowCount(); ++r) {
    rows->SetAsString(A::m_parmvalue, r, L"");
    rows->SetAsString(A::m_listdata, r, L"");
  }
  auto storage = table.GetEmptyDataSet_Storage();
  EXPECT_EQ(CQzSpecialDataSetOpr::RowsCopy(*rows, *storage), 2);
  NBlob buffer;
  ASSERT_TRUE(storage->DataSet2Buffer(buffer));
  ASSERT_FALSE(buffer.empty());

  // A fresh set, so the rows checked below can come from the buffer alone.
  auto back = table.GetEmptyDataSet_Storage();
  ASSERT_TRUE(back->Buffer2DataSet(buffer)) << Utf8(back->GetLastError());
  ASSERT_EQ(back->GetRowCount(), 2);
  EXPECT_EQ(back->GetAsInteger(A::id, 2), 2);
  EXPECT_EQ(back->GetAsString(A::qdnumber, 1), CString(L"010101001"));
  EXPECT_EQ(back->GetAsString(A::m_parmname, 1), CString(L"土壤类别"));
  EXPECT_EQ(back->GetAsString(A::m_parmname, 2), CString(L"弃土运距"));
  EXPECT_EQ(back->GetAsString(A::m_parmvalue, 1), CString(L""));
  EXPECT_EQ(back->GetAsString(A::m_listdata, 1), CString(L""));
}

// A refused buffer leaves the set as it was made: no rows, but the fields still there.
TEST_F(BillCharacteristics, ATextThatIsNoStorageBufferIsRefusedAndLeavesNoRows) {
  auto storage = CAccessQDData_QDAttTable().GetEmptyDataSet_Storage();
  const std::string text = "项目特征";
  EXPECT_FALSE(storage->Buffer2DataSet(NBlob(text.begin(), text.end())));
  EXPECT_EQ(storage->GetRowCount(), 0);
  EXPECT_GE(storage->FindField(A::m_parmname), 0);
}

// The source has three rows with ids 10, 20 and null, of which the filter shows only the second.
// The first copy goes into a target with fields of its own, the second into one without any.
TEST(RowsCopy, MatchesFieldsByNameKeepsNullsAndBytesAndSkipsHiddenRows) {
  NDataModelDataSet source;
  source.AddField(L"M_ParmName", ftString);
  source.AddField(L"extra", ftString);
  source.AddField(L"id", ftInteger);
  source.AddField(L"data", ftBlob);
  const NBlob bytes{0, 1, 2, 255};
  for (int i = 1; i <= 3; ++i) {
    const int r = source.InsertRow(0);
    // Only row 2 has a name other than the one the filter excludes.
    source.SetAsString(L"M_ParmName", r, i == 2 ? L"第二" : L"其他");
    source.SetAsString(L"extra", r, L"x");
    if (i != 3) source.SetAsInteger(L"id", r, i * 10);
    // The bytes include 0 and 255, so a copy that stops at a zero byte would not compare equal.
    source.SetBlob(L"data", r, bytes);
  }
  source.SetNull(L"id", 3);
  source.SetFilter(L"M_ParmName", L"<>", L"其他");
  source.DoFilter();
  ASSERT_EQ(source.GetRowCount(), 1);

  NDataModelDataSet target;
  target.AddField(L"id", ftString);  // another type: through the text
  target.AddField(L"m_parmname", ftString);
  target.AddField(L"data", ftBlob);
  // This row stands in the target beforehand, so the copied one has to become row 2 and not
  // replace it.
  target.InsertRow(0);
  EXPECT_EQ(CQzSpecialDataSetOpr::RowsCopy(source, target), 1);
  ASSERT_EQ(target.GetRowCount(), 2) << "rows are appended";
  EXPECT_EQ(target.GetFieldCount(), 3) << "fields the target lacks are left out";
  // The integer 20 arrives as the text "20", since the target's id is a string field.
  EXPECT_EQ(target.GetAsString(L"id", 2), CString(L"20"));
  // The source calls this field M_ParmName, so names are matched without regard to case.
  EXPECT_EQ(target.GetAsString(L"m_parmname", 2), CString(L"第二"));
  NBlob copied;
  EXPECT_TRUE(target.GetBlob(L"data", 2, copied));
  EXPECT_EQ(copied, bytes);
  EXPECT_EQ(target.GetRowStatus(2), NRowStatus::NewModified);

  // With the filter gone the rows it hid are copied as well, which makes three.
  source.ResetFilter(1);
  NDataModelDataSet bare;
  EXPECT_EQ(CQzSpecialDataSetOpr::RowsCopy(source, bare), 3);
  EXPECT_EQ(bare.GetFieldCount(), 4) << "a target without fields takes the source's";
  // The missing id of row 3 stays null and does not become 0.
  EXPECT_TRUE(bare.IsNull(L"id", 3));
  EXPECT_EQ(bare.GetField(L"data")->GetFieldType(), ftBlob);
  // Copying a set into itself adds nothing; appending to the rows being read would make it grow.
  EXPECT_EQ(CQzSpecialDataSetOpr::RowsCopy(bare, bare), 0);
}

}  // namespace
}  // namespace qzlibdata_test
