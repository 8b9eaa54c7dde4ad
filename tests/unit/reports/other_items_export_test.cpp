// The other-items workbook: item names, the export set and the failure paths.
#include <set>

#include "reports/CalcItemName.h"
#include "reports/OtherItemExport.h"
#include "reports_fixture.h"
#include "suite/qzprojdb/CAccessProject_EditOtherItemTable.h"

namespace reports_test {
namespace {

using Item = CProject_EditOtherItemTable::CFieldInfo;

TEST(CalcItemName, EachOfOneToTwentyNineHasItsOwnNameAndOthersStay) {
  std::set<std::wstring> names;
  // A number without a name comes back unchanged, so a result equal to its input means a missing
  // name. The set then finds names used twice: 29 inserts must leave 29 entries.
  for (int n = 1; n <= 29; ++n) {
    CString number;
    number.Format(L"%d", n);
    const CString name = reports::GetCalcItemName(number);
    EXPECT_NE(name, number) << n;
    names.insert(name.str());
  }
  EXPECT_EQ(names.size(), 29u);
  EXPECT_EQ(reports::GetCalcItemName(L"1"), CString(L"自定义"));
  EXPECT_EQ(reports::GetCalcItemName(L"4"), CString(L"平整场地外扩两米"));
  EXPECT_EQ(reports::GetCalcItemName(L"7"), CString(L"总基础回填土（扣垫层）"));
  EXPECT_EQ(reports::GetCalcItemName(L"16"), CString(L"内墙洞口的面积(包括飘窗)"));
  // 0 and 30 lie just outside the named range. The empty text and a text that is no number must
  // come back as they are too.
  for (const wchar_t* same : {L"30", L"35", L"", L"abc", L"0"}) EXPECT_EQ(reports::GetCalcItemName(same), CString(same));
}

TEST_F(ReportsTest, ExportSetTakesTheChosenFloorsByFieldName) {
  OpenSample();
  auto rows = CAccessProject_EditOtherItemTable().GetDataSet();
  ASSERT_TRUE(rows);
  // The same fields in another order, as a set that did not come from the table would have them.
  NDataModelDataSet reordered;
  // Field indexes count from 0 and rows from 1, as the two loops show. Adding the fields from the
  // last to the first makes an export that reads by position pick wrong columns.
  for (int j = rows->GetFieldCount() - 1; j >= 0; --j) reordered.AddField(rows->GetFieldName(j), ftString);
  for (int r = 1; r <= rows->GetRowCount(); ++r) {
    const int t = reordered.InsertRow(0);
    for (int j = 0; j < rows->GetFieldCount(); ++j) reordered.SetAsString(rows->GetFieldName(j), t, rows->GetAsString(j, r));
  }
  // The filter shows floor 3 while the export asks for floor 2, so the export has to look past the
  // filter to find its three rows.
  reordered.SetFilter(Item::floorid, L"=", L"3");
  reordered.DoFilter();
  CUIntArray floors;
  floors.Add(2);
  auto set = reports::BuildOtherItemExportSet(reordered, floors);
  ASSERT_EQ(set->GetRowCount(), 3);
  EXPECT_EQ(set->GetAsString(Item::calitemname, 1), CString(L"自定义"));
  EXPECT_EQ(set->GetAsString(Item::dename, 1), CString(L"平整场地"));
  EXPECT_EQ(set->GetAsString(Item::qdcode, 3), CString(L"010101002001"));
  EXPECT_EQ(set->GetAsString(Item::itemcharacter, 2), CString(L"项目特征"));
  // The editor's filter is as it was.
  EXPECT_EQ(reordered.GetRowCount(), 2);
}

TEST_F(ReportsTest, AFailedCallEndsInAMessageWithTheFilterRestored) {
  OpenSample();
  auto rows = CAccessProject_EditOtherItemTable().GetDataSet();
  rows->SetFilter(Item::floorid, L"=", L"2");
  rows->DoFilter();
  CUIntArray floors;
  floors.Add(2);
  floors.Add(3);
  // The failing call moves from the very first to deep into the export, so both the start and the
  // writing of cells are interrupted. Setting it inside the loop arms a new failure for each run.
  for (int k : {1, 7, 60, 200}) {
    qzsuite::excel::SetFailAtCall(k);
    EXPECT_FALSE(reports::ExportEditOtherItemRows(*rows, floors)) << k;
    // The three rows of floor 2, though the export was asked for floors 2 and 3: the filter must
    // be back after a failure as well.
    EXPECT_EQ(rows->GetRowCount(), 3) << k;
  }
  // One message for each of the four failed exports, none doubled and none missing.
  ASSERT_EQ(driver_.MessageBoxes().size(), 4u);
  EXPECT_EQ(driver_.MessageBoxes()[0].text, L"导出Excel时,请不要操作Excel!");
  EXPECT_TRUE(qzsuite::excel::LastApplication()->closed);
}

TEST_F(ReportsTest, BillProjectUsesFourteenColumns) {
  OpenSample();
  auto rows = CAccessProject_EditOtherItemTable().GetDataSet();
  CUIntArray floors;
  floors.Add(2);
  floors.Add(3);
  ASSERT_TRUE(reports::ExportEditOtherItemRows(*rows, floors));
  EXPECT_EQ(Text(2, 14), "变量");
  EXPECT_EQ(Text(2, 13), "项目特征");
  // Floor 2 has three rows and floor 3 two, so the data fills rows 3 to 7 and row 7 is the second
  // row of floor 3.
  EXPECT_EQ(Text(7, 1), "2");  // "序号" repeats across floors
  EXPECT_EQ(Text(5, 12), "1");
  EXPECT_EQ(Text(7, 13), "项目特征");
  EXPECT_EQ(Text(3, 8), "");  // the table has no positions
}

TEST_F(ReportsTest, QuotaProjectUsesNineColumns) {
  OpenSample("project_quota");
  auto rows = CAccessProject_EditOtherItemTable().GetDataSet();
  CUIntArray floors;
  // With no floor in the list the export still succeeds and gives a workbook without data rows.
  ASSERT_TRUE(reports::ExportEditOtherItemRows(*rows, floors));
  EXPECT_EQ(Text(2, 9), "变量");
  // The title is merged over as many columns as the table has, nine here, so it follows the
  // project's kind.
  EXPECT_EQ(Sheet().Merges()[0].col2, 9);
  EXPECT_EQ(Sheet().LastRow(), 3);  // no floor chosen: title and header (borders reach row 3)
  EXPECT_EQ(Text(3, 1), "");
}

TEST_F(ReportsTest, HandOverWritesNumberedFilesThatNeverReplaceEarlierOnes) {
  OpenSample();
  // SetUp turns writing off, and the other tests only look at the workbook in memory. Here real
  // files are needed.
  qzsuite::excel::SetWriteOnHandOver(true);
  auto rows = CAccessProject_EditOtherItemTable().GetDataSet();
  CUIntArray floors;
  floors.Add(2);
  ASSERT_TRUE(reports::ExportEditOtherItemRows(*rows, floors));
  // The same export again: the second file takes number 2 and the first one must still be there
  // afterwards.
  ASSERT_TRUE(reports::ExportEditOtherItemRows(*rows, floors));
  EXPECT_TRUE(std::filesystem::exists(dir_ / "project" / "reports" / "编辑其他项目 1.xlsx"));
  EXPECT_TRUE(std::filesystem::exists(dir_ / "project" / "reports" / "编辑其他项目 2.xlsx"));
  // A failed export leaves no file: the program was closed.
  qzsuite::excel::SetFailAtCall(30);
  // The failure is armed only after the two good exports, so number 3 would be the next free name.
  EXPECT_FALSE(reports::ExportEditOtherItemRows(*rows, floors));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "project" / "reports" / "编辑其他项目 3.xlsx"));
}

}  // namespace
}  // namespace reports_test
