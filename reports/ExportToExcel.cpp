#include "reports/ExportToExcel.h"

#include <algorithm>

#include "platform/acad/ed/acut_printf.h"
#include "platform/text/crt.h"
#include "platform/win/fileapi.h"
#include "platform/win/profile.h"
#include "reports/ExcelVariants.h"
#include "suite/qzprojdata/messagebox/UIFunction_MessageBox.h"
#include "suite/qzprojdb/CProjectInfoOpr.h"
#include "suite/qzshared/excel/ExcelReference.h"
#include "suite/qzshared/paths/qzmfc_paths.h"
#include "common/ModuleGlobals.h"

namespace {

// Margins when PageInfo.ini has none, in centimetres.
struct MarginDefault {
  const wchar_t* key;
  double centimetres;
};
constexpr MarginDefault kMarginDefaults[] = {{L"Up", 2.5},   {L"Down", 2.5}, {L"Right", 1.9},
                                             {L"Left", 1.9}, {L"Head", 1.3}, {L"Foot", 1.3}};

CString PageInfoPath() { return QzMfc::Fun::GetSysDataPath(g_hModuleInstance) + L"\\reports\\PageInfo.ini"; }

COleVariant Short(int value) { return COleVariant(static_cast<short>(value), VT_I2); }

// A project name is plain text in a page header: "&" starts a header code.
CString HeaderText(CString text) {
  text.Replace(L"&", L"&&");
  return text;
}

// True when the whole text (blanks around it aside) reads as a number.
bool IsNumberText(const CString& text) {
  CString t = text;
  t.Trim();
  const wchar_t* p = t.GetString();
  if (*p == L'+' || *p == L'-') ++p;
  int digits = 0;
  while (*p >= L'0' && *p <= L'9') ++p, ++digits;
  if (*p == L'.') ++p;
  while (*p >= L'0' && *p <= L'9') ++p, ++digits;
  return digits > 0 && *p == L'\0';
}

}  // namespace

CExportToExcel::CExportToExcel() {
  if (!m_application.CreateDispatch(L"Excel.Application", nullptr)) {
    UIFunction::QZMessageBox(L"启动excel失败,请确认是否安装excel.", L"", 0);
    m_nStarted = 0;
    return;
  }
  m_application.SetVisible(1);
  m_application.SetUserControl(1);
  m_workbooks = m_application.GetWorkbooks();
  m_workbook = m_workbooks.Add(ExcelOmitted);
  m_sheets = m_workbook.GetSheets();
  m_sheet = m_sheets.GetItem(Short(1));
  m_nStarted = 1;
}

CExportToExcel::~CExportToExcel() {
  // Reverse order of the fields; the application and its workbook stay the user's.
  m_borders.ReleaseDispatch();
  m_pageSetup.ReleaseDispatch();
  m_titleCell.ReleaseDispatch();
  m_font.ReleaseDispatch();
  m_range.ReleaseDispatch();
  m_sheet.ReleaseDispatch();
  m_sheets.ReleaseDispatch();
  m_workbook.ReleaseDispatch();
  m_workbooks.ReleaseDispatch();
  m_application.ReleaseDispatch();
}

void CExportToExcel::ReadPageInfo(CString title, CString key, CString& value) {
  const CString section = reports::PageInfoSection(title);
  wchar_t buffer[1000] = {};
  if (!section.IsEmpty()) GetPrivateProfileStringW(section, key, L"", buffer, 1000, PageInfoPath());
  value = buffer;
}

double CExportToExcel::PageNumber(const CString& title, const CString& key, double fallback) {
  CString text;
  ReadPageInfo(title, key, text);
  if (IsNumberText(text)) return _wtof(text);
  if (GetFileAttributesW(PageInfoPath()) == INVALID_FILE_ATTRIBUTES) {
    missingFile_ = true;
  } else {
    CString name = key;
    name.Trim();
    if (std::find(missingKeys_.begin(), missingKeys_.end(), name) == missingKeys_.end()) missingKeys_.push_back(name);
  }
  return fallback;
}

void CExportToExcel::TellMissingPageInfo(const CString& title) {
  if (missingFile_) {
    acutPrintf(L"\n找不到页面设置文件 PageInfo.ini,已使用默认的页边距和列宽。");
  } else if (!missingKeys_.empty()) {
    CString keys;
    for (const CString& k : missingKeys_) keys += (keys.IsEmpty() ? L"" : L", ") + k;
    acutPrintf(L"\n页面设置文件 PageInfo.ini 的 [%s] 缺少或写错了 %s,已使用默认值。",
               reports::PageInfoSection(title), keys);
  }
  missingKeys_.clear();
  missingFile_ = false;
}

void CExportToExcel::WriteTitle(CString title, CString firstCell, CString lastCell) {
  m_range = m_sheet.GetRange(COleVariant(firstCell), COleVariant(lastCell));
  m_range.SetMergeCells(ExcelTrue);
  m_range.Merge(ExcelTrue);
  m_range.SetValue2(COleVariant(title));
  m_titleCell = m_range.GetResize(ExcelOmitted, Short(1));
  m_titleCell.SetWrapText(ExcelTrue);
  m_borders = m_titleCell.GetBorders();
  m_borders.SetWeight(Short(2));
  m_range.SetRowHeight(Short(40));
  m_font = m_range.GetFont();
  m_font.SetBold(ExcelTrue);
  m_font.SetSize(Short(20));
  m_range.SetHorizontalAlignment(Short(3));
}

void CExportToExcel::WriteHeader(CStringArray& cells, CStringArray& captions, CArray<short, short>& widths) {
  for (int i = 0; i < captions.GetSize(); ++i) {
    const COleVariant cell(cells.GetAt(i));
    m_range = m_sheet.GetRange(cell, cell);
    m_range.SetColumnWidth(Short(widths.GetAt(i)));
    m_range.SetValue2(COleVariant(captions.GetAt(i)));
  }
}

void CExportToExcel::WriteTextCells(CStringArray& cells, CStringArray& values) {
  static const COleVariant textFormat(L"@");
  for (int i = 0; i < cells.GetSize(); ++i) {
    const COleVariant cell(cells.GetAt(i));
    m_range = m_sheet.GetRange(cell, cell);
    m_range.SetNumberFormat(textFormat);
    m_range.SetWrapText(ExcelTrue);
    m_range.SetValue2(COleVariant(values.GetAt(i)));
  }
}

void CExportToExcel::SetHAlignment(CString column, int firstRow, int lastRow, int alignment) {
  CString first, last;
  first.Format(L"%s%d", column, firstRow);
  last.Format(L"%s%d", column, lastRow);
  m_range = m_sheet.GetRange(COleVariant(first), COleVariant(last));
  m_range.SetHorizontalAlignment(Short(alignment));
}

void CExportToExcel::SetPageSetup(int orientation, CString title, CString firstColumn, int firstRow,
                                  CString lastColumn, int lastRow) {
  m_pageSetup = m_sheet.GetPageSetup();
  CString text;
  text.Format(L"&23%s", title);
  m_pageSetup.SetCenterHeader(text);
  m_pageSetup.SetRightHeader(L"\n共&N页  第&P页");
  text.Format(L"\n工程名称:%s", HeaderText(CProjectInfoOpr::GetProjectName()));
  m_pageSetup.SetLeftHeader(text);
  m_pageSetup.SetCenterHorizontally(1);
  text.Format(L"$%s$%d:$%s$%d", firstColumn, firstRow, lastColumn, lastRow);
  m_pageSetup.SetPrintArea(text);
  const auto margin = [&](int i) {
    return m_application.CentimetersToPoints(PageNumber(title, kMarginDefaults[i].key, kMarginDefaults[i].centimetres));
  };
  m_pageSetup.SetTopMargin(margin(0));
  m_pageSetup.SetBottomMargin(margin(1));
  m_pageSetup.SetRightMargin(margin(2));
  m_pageSetup.SetLeftMargin(margin(3));
  m_pageSetup.SetHeaderMargin(margin(4));
  m_pageSetup.SetFooterMargin(margin(5));
  m_pageSetup.SetOrientation(orientation);
  m_pageSetup.SetPrintTitleRows(L"$2:$2");
}

void CExportToExcel::ExportReport(const reports::ReportLayout& layout, NDataModelDataSet* rows) {
  const CString title = layout.title;
  const int count = static_cast<int>(layout.columns.size());
  std::vector<CString> letters;
  for (int c = 1; c <= count; ++c) letters.push_back(qzsuite::excel::ColumnLetters(c));
  const CString& lastLetter = letters.back();

  WriteTitle(title, L"A1", lastLetter + L"1");

  CStringArray cells, captions;
  CArray<short, short> widths;
  for (int c = 0; c < count; ++c) {
    const reports::ReportColumn& col = layout.columns[static_cast<std::size_t>(c)];
    cells.Add(letters[static_cast<std::size_t>(c)] + L"2");
    captions.Add(col.caption);
    // Widths are whole units of the program, at most 255.
    const double w = PageNumber(title, col.widthKey, col.defaultWidth);
    widths.Add(static_cast<short>(std::clamp(w < 0 ? static_cast<double>(col.defaultWidth) : w, 0.0, 255.0)));
  }
  WriteHeader(cells, captions, widths);

  m_range = m_sheet.GetRange(COleVariant(L"A2"), COleVariant(lastLetter + L"2"));
  m_range.SetRowHeight(Short(30));
  m_range.SetHorizontalAlignment(Short(3));
  m_borders = m_range.GetBorders();
  m_borders.SetWeight(Short(2));
  m_font = m_range.GetFont();
  m_font.SetBold(ExcelTrue);
  m_font.SetSize(Short(12));

  // Fields by name: a layout reads the same columns whatever order the set keeps them in.
  std::vector<int> fields;
  for (const reports::ReportColumn& col : layout.columns) fields.push_back(rows ? rows->FindField(col.field) : -1);
  int written = 0;
  CStringArray values;
  for (int r = 1; rows && r <= rows->GetRowCount(); ++r) {
    const int k = r + 2;
    cells.RemoveAll();
    values.RemoveAll();
    for (int c = 0; c < count; ++c) {
      CString cell;
      cell.Format(L"%s%d", letters[static_cast<std::size_t>(c)], k);
      cells.Add(cell);
      const int f = fields[static_cast<std::size_t>(c)];
      values.Add(f >= 0 ? rows->GetAsString(f, r) : CString());
    }
    WriteTextCells(cells, values);
    ++written;
  }
  const int last = written + 2;
  CString lastCell;
  lastCell.Format(L"%s%d", lastLetter, last);
  m_range = m_sheet.GetRange(COleVariant(L"A3"), COleVariant(lastCell));
  m_borders = m_range.GetBorders();
  m_borders.SetWeight(Short(2));
  for (int c = 0; c < count; ++c)
    SetHAlignment(letters[static_cast<std::size_t>(c)], 3, last, layout.columns[static_cast<std::size_t>(c)].alignment);
  SetPageSetup(1, title, L"A", 2, lastLetter, last);
  m_range = m_sheet.GetRange(COleVariant(L"A1"), COleVariant(lastCell));
  m_range.Select();
  TellMissingPageInfo(title);
}

void CExportToExcel::ExportEditOtherItem_De(NDataModelDataSet* rows) {
  ExportReport(reports::EditOtherItemQuotaLayout(), rows);
}
void CExportToExcel::ExportEditOtherItem_Qd(NDataModelDataSet* rows) {
  ExportReport(reports::EditOtherItemBillLayout(), rows);
}
void CExportToExcel::ExportZfgcl(NDataModelDataSet* items) { ExportReport(reports::ZfgclLayout(), items); }
void CExportToExcel::ExportUnitGcl(NDataModelDataSet* items) { ExportReport(reports::UnitGclLayout(), items); }
