#include "suite/qzshared/excel/ExcelXlsxWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xlsxwriter.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <unordered_map>

#include "platform/text/encoding.h"
#include "platform/win/path_map.h"

namespace qzsuite::excel {
namespace {

lxw_format* FormatFor(lxw_workbook* wb, std::unordered_map<std::uint32_t, lxw_format*>& cache, const CellStyle& s) {
  if (s.IsDefault()) return nullptr;
  auto it = cache.find(s.Key());
  if (it != cache.end()) return it->second;
  lxw_format* f = workbook_add_format(wb);
  if (s.textFormat) format_set_num_format(f, "@");
  if (s.wrap) format_set_text_wrap(f);
  if (s.border) format_set_border(f, LXW_BORDER_THIN);
  if (s.bold) format_set_bold(f);
  if (s.fontSize) format_set_font_size(f, s.fontSize);
  switch (s.hAlign) {
    case 2: format_set_align(f, LXW_ALIGN_LEFT); break;
    case 3: format_set_align(f, LXW_ALIGN_CENTER); break;
    case 4: format_set_align(f, LXW_ALIGN_RIGHT); break;
    default: break;
  }
  cache.emplace(s.Key(), f);
  return f;
}

std::string Utf8(const CString& s) { return qzplat::WideToUtf8(s.str()); }

double Inches(double points) { return points < 0 ? -1 : points / 72.0; }

// "&L<left>&C<centre>&R<right>", leaving out empty parts.
std::string HeaderText(const PageSetupModel& p) {
  std::string h;
  if (!p.leftHeader.IsEmpty()) h += "&L" + Utf8(p.leftHeader);
  if (!p.centerHeader.IsEmpty()) h += "&C" + Utf8(p.centerHeader);
  if (!p.rightHeader.IsEmpty()) h += "&R" + Utf8(p.rightHeader);
  return h;
}

lxw_error WriteSheet(lxw_workbook* wb, lxw_worksheet* ws, const ExcelSheetModel& sheet,
                     std::unordered_map<std::uint32_t, lxw_format*>& formats) {
  lxw_error err = LXW_NO_ERROR;
  for (const auto& [col, width] : sheet.ColumnWidths()) {
    lxw_row_col_options hidden{};
    hidden.hidden = width <= 0 ? 1 : 0;
    err = worksheet_set_column_opt(ws, static_cast<lxw_col_t>(col - 1), static_cast<lxw_col_t>(col - 1),
                                   width <= 0 ? LXW_DEF_COL_WIDTH : width, nullptr, &hidden);
    if (err) return err;
  }
  for (const auto& [row, height] : sheet.RowHeights()) {
    err = worksheet_set_row(ws, static_cast<lxw_row_t>(row - 1), height, nullptr);
    if (err) return err;
  }
  for (const CellBox& m : sheet.Merges()) {
    const Cell* first = sheet.Find(m.row1, m.col1);
    const std::string text = first && first->hasValue ? Utf8(first->value) : std::string();
    err = worksheet_merge_range(ws, static_cast<lxw_row_t>(m.row1 - 1), static_cast<lxw_col_t>(m.col1 - 1),
                                static_cast<lxw_row_t>(m.row2 - 1), static_cast<lxw_col_t>(m.col2 - 1), text.c_str(),
                                first ? FormatFor(wb, formats, first->style) : nullptr);
    if (err) return err;
  }
  const bool anyMerge = !sheet.Merges().empty();
  std::string text;
  sheet.ForEachTouched([&](int row, int col, const Cell& cell) {
    if (err) return;
    if (anyMerge && sheet.MergeAt(row, col)) return;
    lxw_format* f = FormatFor(wb, formats, cell.style);
    const auto r = static_cast<lxw_row_t>(row - 1);
    const auto c = static_cast<lxw_col_t>(col - 1);
    if (cell.hasValue && !cell.value.IsEmpty()) {
      text = Utf8(cell.value);
      err = worksheet_write_string(ws, r, c, text.c_str(), f);
    } else if (f) {
      err = worksheet_write_blank(ws, r, c, f);
    }
  });
  if (err) return err;
  if (sheet.HasSelection()) {
    const CellBox& s = sheet.Selection();
    worksheet_set_selection(ws, static_cast<lxw_row_t>(s.row1 - 1), static_cast<lxw_col_t>(s.col1 - 1),
                            static_cast<lxw_row_t>(s.row2 - 1), static_cast<lxw_col_t>(s.col2 - 1));
  }
  const PageSetupModel& p = sheet.Page();
  if (p.orientation == 2)
    worksheet_set_landscape(ws);
  else if (p.orientation == 1)
    worksheet_set_portrait(ws);
  if (p.centerHorizontally) worksheet_center_horizontally(ws);
  // Margins never set keep the program's defaults (0.7, 0.7, 0.75, 0.75 inches).
  worksheet_set_margins(ws, Inches(p.leftMargin), Inches(p.rightMargin), Inches(p.topMargin),
                        Inches(p.bottomMargin));
  const std::string header = HeaderText(p);
  lxw_header_footer_options headerOptions{};
  headerOptions.margin = p.headerMargin < 0 ? 0.3 : Inches(p.headerMargin);
  lxw_header_footer_options footerOptions{};
  footerOptions.margin = p.footerMargin < 0 ? 0.3 : Inches(p.footerMargin);
  err = worksheet_set_header_opt(ws, header.c_str(), &headerOptions);
  // The file format holds at most 255 characters of header: a longer one is left out.
  if (err == LXW_ERROR_255_STRING_LENGTH_EXCEEDED) err = worksheet_set_header_opt(ws, "", &headerOptions);
  if (err) return err;
  err = worksheet_set_footer_opt(ws, "", &footerOptions);
  if (err) return err;
  CellBox area;
  if (!p.printArea.IsEmpty() && ParseBox(p.printArea, area)) {
    err = worksheet_print_area(ws, static_cast<lxw_row_t>(area.row1 - 1), static_cast<lxw_col_t>(area.col1 - 1),
                               static_cast<lxw_row_t>(area.row2 - 1), static_cast<lxw_col_t>(area.col2 - 1));
    if (err) return err;
  }
  CellBox titles;
  if (!p.printTitleRows.IsEmpty() && ParseBox(p.printTitleRows, titles))
    err = worksheet_repeat_rows(ws, static_cast<lxw_row_t>(titles.row1 - 1), static_cast<lxw_row_t>(titles.row2 - 1));
  return err;
}

// Characters that no file name on the target may hold become "_".
CString FileBase(const CString& base) {
  std::wstring s = base.str();
  for (wchar_t& c : s)
    if (c < 0x20 || std::wcschr(L"<>:\"/\\|?*", c)) c = L'_';
  while (!s.empty() && (s.back() == L' ' || s.back() == L'.')) s.pop_back();
  if (s.size() > 80) s.resize(80);
  return s.empty() ? CString(L"工作簿") : CString(s);
}

}  // namespace

bool WriteXlsx(const WorkbookModel& book, const std::string& nativePath, CString& error) {
  lxw_workbook_options options{};
  options.constant_memory = LXW_FALSE;
  lxw_workbook* wb = workbook_new_opt(nativePath.c_str(), &options);
  if (!wb) {
    error = L"无法创建工作簿文件";
    return false;
  }
  std::unordered_map<std::uint32_t, lxw_format*> formats;
  lxw_error err = LXW_NO_ERROR;
  for (const auto& sheet : book.sheets) {
    const std::string name = Utf8(sheet->Name());
    lxw_worksheet* ws = workbook_add_worksheet(wb, name.c_str());
    if (!ws) {
      err = LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE;
      break;
    }
    err = WriteSheet(wb, ws, *sheet, formats);
    if (err) break;
  }
  const lxw_error closed = workbook_close(wb);
  if (!err) err = closed;
  if (err) {
    error = qzplat::Utf8ToWide(lxw_strerror(err));
    return false;
  }
  return true;
}

bool WriteNewXlsxFile(const WorkbookModel& book, const CString& folder, const CString& base, CString& path,
                      CString& error) {
  const auto nativeFolder = qzplat::NativePath(folder.str());
  if (!nativeFolder) {
    error = L"报表文件夹的路径无效";
    return false;
  }
  std::error_code ec;
  std::filesystem::create_directories(*nativeFolder, ec);
  if (ec) {
    error = L"无法创建报表文件夹";
    return false;
  }
  std::string temp = *nativeFolder + "/.workbook-XXXXXX";
  const int fd = mkstemp(temp.data());
  if (fd < 0) {
    error = L"无法在报表文件夹中写文件";
    return false;
  }
  // An ordinary file of the user's: readable as the folder's other files are.
  const mode_t mask = umask(0);
  umask(mask);
  fchmod(fd, 0666 & ~mask);
  close(fd);
  if (!WriteXlsx(book, temp, error)) {
    unlink(temp.c_str());
    return false;
  }
  const std::string stem = qzplat::WideToUtf8(FileBase(base).str());
  for (int n = 1; n < 100000; ++n) {
    const std::string name = stem + " " + std::to_string(n) + ".xlsx";
    const std::string target = *nativeFolder + "/" + name;
    // link() refuses an existing name: an earlier file is never replaced.
    if (link(temp.c_str(), target.c_str()) == 0) {
      unlink(temp.c_str());
      path = folder + L"/" + qzplat::Utf8ToWide(name).c_str();
      return true;
    }
    if (errno != EEXIST) break;
  }
  unlink(temp.c_str());
  error = L"无法在报表文件夹中写文件";
  return false;
}

}  // namespace qzsuite::excel
