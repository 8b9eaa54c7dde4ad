// One report written into a new workbook of the spreadsheet application,
// through the suite's dispatch wrappers. Constructing the exporter starts
// the application, shows it, hands it to the user and adds a workbook; the
// caller tests m_nStarted and then calls one layout. Nothing is saved,
// closed or quit here: the filled workbook is the user's.
//
// Every layout runs the same report frame: the title merged over row 1, the
// header in row 2 with the column widths of PageInfo.ini, one row per data
// row from row 3 written as text, borders, the column alignments and the
// page set-up (print area from the header row to the last row, the header
// row repeated on every page).
//
// Margins and widths come from "<system data>\reports\PageInfo.ini", one
// section per report. A missing file, section or key, or a value that is no
// number, gives the layout's own default, and the user is told once per
// export on the command line which keys were missing.
//
// An automation call that fails throws the class library's dispatch
// exception out of the layout; the caller catches it.
#pragma once
#include <vector>

#include "platform/collections/afxtempl.h"
#include "reports/ReportColumns.h"
#include "suite/qzshared/excel/ExcelWrappers.h"
#include "suite/qztables/NDataModelDataSet.h"

class CExportToExcel {
 public:
  CExportToExcel();
  virtual ~CExportToExcel();
  CExportToExcel(const CExportToExcel&) = delete;
  CExportToExcel& operator=(const CExportToExcel&) = delete;

  // The key's text in the report's section of PageInfo.ini, or "".
  void ReadPageInfo(CString title, CString key, CString& value);
  void WriteTitle(CString title, CString firstCell, CString lastCell);
  void WriteHeader(CStringArray& cells, CStringArray& captions, CArray<short, short>& widths);
  void WriteTextCells(CStringArray& cells, CStringArray& values);
  void SetHAlignment(CString column, int firstRow, int lastRow, int alignment);
  void SetPageSetup(int orientation, CString title, CString firstColumn, int firstRow, CString lastColumn,
                    int lastRow);

  void ExportEditOtherItem_De(NDataModelDataSet* rows);
  void ExportEditOtherItem_Qd(NDataModelDataSet* rows);
  void ExportZfgcl(NDataModelDataSet* items);
  void ExportUnitGcl(NDataModelDataSet* items);

  _Application m_application;
  Workbooks m_workbooks;
  _Workbook m_workbook;
  Worksheets m_sheets;
  _Worksheet m_sheet;
  Range m_range;
  Font_Excel m_font;
  Range m_titleCell;
  PageSetup m_pageSetup;
  Borders m_borders;
  // 1 when the application started and the sheet is ready, 0 when starting failed.
  int m_nStarted = 0;

 private:
  void ExportReport(const reports::ReportLayout& layout, NDataModelDataSet* rows);
  // The value of a margin or width key, or the default when it is missing
  // or no number (the key is then noted for the user).
  double PageNumber(const CString& title, const CString& key, double fallback);
  void TellMissingPageInfo(const CString& title);

  std::vector<CString> missingKeys_;
  bool missingFile_ = false;
};
