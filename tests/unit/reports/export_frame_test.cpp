// The report frame of the workbook exporter, seen through the call log and
// the in-memory workbook.
#include <cmath>

#include "reports/DataSetItemInfo_UnitGcl.h"
#include "reports/DataSetItemInfo_Zfgcl.h"
#include "reports/ExportToExcel.h"
#include "reports_fixture.h"
#include "suite/qzprojdb/CAccessProject_ProjectInfoTable.h"
#include "suite/qzprojdb/ProjectInfoMacro.h"

namespace reports_test {
namespace {

using qzsuite::excel::CellBox;

double Points(double cm) { return cm * 72.0 / 2.54; }

TEST_F(ReportsTest, EmptySetGivesTitleHeaderAndPageSetupInTheBoundOrder) {
  OpenSample();
  {
    // The inner block destroys the exporter before the log and the workbook are looked at, so
    // whatever its destructor does has already happened.
    CExportToExcel exporter;
    ASSERT_EQ(exporter.m_nStarted, 1);
    CDataSetItemInfo_Zfgcl items;
    exporter.ExportZfgcl(&items);
  }
  auto app = qzsuite::excel::LastApplication();
  const auto& log = app->CallLog();
  // Compared call by call and in order, but only as the start of the log: the calls after the
  // first caption are checked through their results in the sheet.
  const std::vector<std::string> opening = {
      "Application.SetVisible(1)", "Application.SetUserControl(1)", "Application.GetWorkbooks()",
      "Workbooks.Add(Omitted)", "Workbook.GetSheets()", "Worksheets.GetItem(1)",
      "Worksheet.GetRange(\"A1\",\"E1\")", "Range(A1:E1).SetMergeCells(1)", "Range(A1:E1).Merge(1)",
      "Range(A1:E1).SetValue2(\"区域构件检验----做法工程量\")", "Range(A1:E1).GetResize(Omitted,1)",
      "Range(A1).SetWrapText(1)", "Range(A1).GetBorders()", "Borders(A1).SetWeight(2)",
      "Range(A1:E1).SetRowHeight(40)", "Range(A1:E1).GetFont()", "Font(A1:E1).SetBold(1)", "Font(A1:E1).SetSize(20)",
      "Range(A1:E1).SetHorizontalAlignment(3)", "Worksheet.GetRange(\"A2\",\"A2\")", "Range(A2).SetColumnWidth(6)",
      "Range(A2).SetValue2(\"序号\")"};
  // Asserted, not just expected: with a shorter log the loop below would read past its end.
  ASSERT_GE(log.size(), opening.size());
  for (std::size_t i = 0; i < opening.size(); ++i) EXPECT_EQ(U8(log[i]), opening[i]) << i;

  const auto& sheet = Sheet();
  ASSERT_EQ(sheet.Merges().size(), 1u);
  // A CellBox is first row, first column, last row, last column, so {1, 1, 1, 5} is A1:E1, the
  // title across the five columns.
  EXPECT_EQ(sheet.Merges()[0], (CellBox{1, 1, 1, 5}));
  EXPECT_EQ(Text(1, 1), "区域构件检验----做法工程量");
  const char* captions[] = {"序号", "编码", "项目名称", "单位", "工程量"};
  for (int c = 1; c <= 5; ++c) EXPECT_EQ(Text(2, c), captions[c - 1]);
  // The keys "code " and "calitem " find code and calitem.
  EXPECT_EQ(sheet.ColumnWidths().at(2), 16);
  EXPECT_EQ(sheet.ColumnWidths().at(3), 32);
  // A3:E2 is rows 2 to 3: the borders and alignments reach row 3 too.
  EXPECT_TRUE(sheet.Find(3, 5) && sheet.Find(3, 5)->style.border);
  EXPECT_EQ(sheet.Find(3, 3)->style.hAlign, 3);
  EXPECT_EQ(sheet.Find(3, 4)->style.hAlign, 4);
  // The print area starts at row 2 and leaves out the title in row 1. On paper the title comes
  // from the centre header, checked below, and row 2 is repeated on each page.
  EXPECT_EQ(U8(sheet.Page().printArea), "$A$2:$E$2");
  EXPECT_EQ(U8(sheet.Page().printTitleRows), "$2:$2");
  EXPECT_EQ(U8(sheet.Page().centerHeader), "&23区域构件检验----做法工程量");
  // In Excel's header text & starts a code: &N prints the number of pages and &P the page number,
  // just as &23 above sets the font size.
  EXPECT_EQ(U8(sheet.Page().rightHeader), "\n共&N页  第&P页");
  EXPECT_EQ(sheet.Page().orientation, 1);
  EXPECT_NEAR(sheet.Page().topMargin, Points(2.5), 1e-9);
  EXPECT_EQ(sheet.Selection(), (CellBox{1, 1, 2, 5}));
  // The sample's own settings give no message about the file, unlike the two tests below.
  EXPECT_EQ(Transcript().find("PageInfo.ini"), std::string::npos);
}

TEST_F(ReportsTest, MissingKeysTakeDefaultsAndTheUserIsTold) {
  // Must come before WritePageInfo, which writes into the folder that OpenSample sets.
  OpenSample();
  // Fractions, other case and blanks around names; no Gcl key, no Head, a margin that is no number.
  WritePageInfo(" [ unitgcl ]\nUP = 1.75\nDown=2\nRight=x\nLeft=1\nFoot=1\n UNIT = 12.7\n");
  {
    CExportToExcel exporter;
    CDataSetItemInfo_UnitGcl items;
    const int r = items.InsertRow(0);
    items.SetAsString(L"unit", r, L"m3");
    items.SetAsString(L"gcl", r, L"12.5");
    exporter.ExportUnitGcl(&items);
  }
  const auto& sheet = Sheet();
  EXPECT_EQ(sheet.ColumnWidths().at(1), 12);  // integer part of 12.7
  EXPECT_EQ(sheet.ColumnWidths().at(2), 22);  // the layout's default, not a hidden column
  // The key was written as UP in a section spelled unitgcl with blanks around it. The fraction
  // must survive too: 1.75 cm is about 49.6 points, where 1 cm would be 28.3.
  EXPECT_NEAR(sheet.Page().topMargin, Points(1.75), 1e-9);
  // Right=x is no number, so it is treated like a missing key and falls back to 1.9 cm. Head is
  // absent and falls back to 1.3 cm.
  EXPECT_NEAR(sheet.Page().rightMargin, Points(1.9), 1e-9);
  EXPECT_NEAR(sheet.Page().headerMargin, Points(1.3), 1e-9);
  EXPECT_EQ(Text(3, 1), "m3");
  EXPECT_TRUE(sheet.Find(3, 2)->style.textFormat);
  // One data row under the header: rows 2 to 3, and the two columns of this layout.
  EXPECT_EQ(U8(sheet.Page().printArea), "$A$2:$B$3");
  // One message names the section and the three keys that fell back to defaults: Gcl and Head are
  // absent, Right is unreadable.
  EXPECT_NE(Transcript().find("[UnitGcl] 缺少或写错了 Gcl, Right, Head"), std::string::npos) << Transcript();
}

TEST_F(ReportsTest, MissingPageInfoFileGivesReadableDefaults) {
  OpenSample();
  RemovePageInfo();
  {
    CExportToExcel exporter;
    CDataSetItemInfo_Zfgcl items;
    exporter.ExportZfgcl(&items);
  }
  // A width of 0 would hide the column, so each default has to be above it.
  for (int c = 1; c <= 5; ++c) EXPECT_GT(Sheet().ColumnWidths().at(c), 0) << c;
  EXPECT_GT(Sheet().Page().leftMargin, 0);
  EXPECT_NE(Transcript().find("找不到页面设置文件 PageInfo.ini"), std::string::npos);
}

TEST_F(ReportsTest, ProjectNameAmpersandIsNoHeaderCode) {
  OpenSample();
  // A hard case on purpose: put into the header as it is, the &P in this name would print the page
  // number in place of the letters.
  ASSERT_TRUE(CAccessProject_ProjectInfoTable().SetParmValue(ProjectInfoMacro::ProjectName, L"A&P楼"));
  {
    CExportToExcel exporter;
    CDataSetItemInfo_Zfgcl items;
    exporter.ExportZfgcl(&items);
  }
  // A doubled && is how header text writes one plain ampersand.
  EXPECT_EQ(U8(Sheet().Page().leftHeader), "\n工程名称:A&&P楼");
}

TEST_F(ReportsTest, WithoutTheApplicationOneMessageAndNoWorkbook) {
  OpenSample();
  // Set before the exporter is made, because starting the application is part of its constructor:
  // m_nStarted is already decided on the next line but one.
  qzsuite::excel::SetApplicationAvailable(false);
  CExportToExcel exporter;
  EXPECT_EQ(exporter.m_nStarted, 0);
  ASSERT_EQ(driver_.MessageBoxes().size(), 1u);
  EXPECT_EQ(driver_.MessageBoxes()[0].text, L"启动excel失败,请确认是否安装excel.");
  // SetUp forgets the application of earlier tests, so anything but null here would have been
  // started by this test.
  EXPECT_EQ(qzsuite::excel::LastApplication(), nullptr);
}

TEST_F(ReportsTest, EveryDataCellIsTextWithBordersAndItsColumnsAlignment) {
  OpenSample();
  CDataSetItemInfo_Zfgcl items;
  // InsertRow returns the index of the new row, used for its cells. The check of Text(5, 1) at the
  // end shows that the third row inserted is also the last one exported.
  for (int i = 1; i <= 3; ++i) {
    const int r = items.InsertRow(0);
    items.SetAsInteger(L"indexs", r, i);
    items.SetAsString(L"code", r, L"0101");
    items.SetAsString(L"calitem", r, L"名称");
    items.SetAsString(L"unit", r, L"m3");
    items.SetAsString(L"gcl", r, L"1.5");
  }
  {
    CExportToExcel exporter;
    exporter.ExportZfgcl(&items);
  }
  const auto& sheet = Sheet();
  // One entry per column, read as align[c - 1]: column 3 expects 3 and column 4 expects 4, the
  // values the empty set has in row 3.
  const int align[] = {2, 2, 3, 4, 2};
  // Row 1 is the title and row 2 the header, so three data rows fill rows 3 to 5.
  for (int row = 3; row <= 5; ++row)
    for (int c = 1; c <= 5; ++c) {
      const auto* cell = sheet.Find(row, c);
      ASSERT_TRUE(cell);
      EXPECT_TRUE(cell->style.textFormat && cell->style.wrap && cell->style.border);
      EXPECT_EQ(cell->style.hAlign, align[c - 1]);
    }
  EXPECT_EQ(Text(5, 1), "3");
  EXPECT_EQ(U8(sheet.Page().printArea), "$A$2:$E$5");
  // About four calls per cell: range, format, wrap, value.
  auto app = qzsuite::excel::LastApplication();
  // Three rows of five columns are 15 cells, so the limit is 160 calls, with 100 for the frame and
  // page setup. A few more calls per cell would break it.
  EXPECT_LT(app->CallCount(), 4 * 15 + 100);
}

}  // namespace
}  // namespace reports_test
