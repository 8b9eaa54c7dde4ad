// Writes a workbook of the in-process spreadsheet application as an .xlsx
// file with libxlsxwriter: every touched cell with its text and format,
// merged areas (the text and format of their first cell), column widths
// (width 0 hides the column), row heights, the selection and the page
// set-up (margins converted from points to inches, the three header parts
// joined with their &L &C &R codes, print area, title rows, centring,
// orientation).
#pragma once
#include <string>

#include "platform/text/cstring.h"
#include "suite/qzshared/excel/ExcelApplication.h"

namespace qzsuite::excel {

// nativePath: UTF-8 path of the file to write. False with a message.
bool WriteXlsx(const WorkbookModel& book, const std::string& nativePath, CString& error);

// Writes the workbook into folder (a module path, created when missing) as
// "<base> <n>.xlsx" with the smallest n whose file does not exist: written
// under a temporary name first and linked to its final name, so that no
// earlier file is overwritten and no half-written file is ever seen there.
// base is cut of characters no file name may hold. False with a message.
bool WriteNewXlsxFile(const WorkbookModel& book, const CString& folder, const CString& base, CString& path,
                      CString& error);

}  // namespace qzsuite::excel
