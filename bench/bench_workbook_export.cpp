// The other-items workbook of n rows x 14 columns exported through the
// automation wrappers (every cell its own range, format, wrap and value
// call, then the in-process application writes the .xlsx file when it is
// handed over) beside the same cells, formats, merge, widths and page
// set-up written with libxlsxwriter directly. Arguments: rows.
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <xlsxwriter.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/acad/host_console.h"
#include "platform/text/encoding.h"
#include "reports/ExportToExcel.h"
#include "reports/ReportColumns.h"
#include "suite/qzshared/excel/ExcelApplication.h"

namespace {

std::filesystem::path Folder() {
  static const std::filesystem::path p =
      std::filesystem::temp_directory_path() / ("bench_workbook_" + std::to_string(::getpid()));
  std::filesystem::create_directories(p);
  return p;
}

std::unique_ptr<NDataModelDataSet> MakeRows(int n) {
  auto holder = std::make_unique<NDataModelDataSet>();
  NDataModelDataSet& set = *holder;
  const auto& layout = reports::EditOtherItemBillLayout();
  for (const auto& c : layout.columns) set.AddField(c.field, ftString);
  for (int r = 1; r <= n; ++r) {
    set.InsertRow(0);
    for (int c = 0; c < set.GetFieldCount(); ++c) {
      CString text;
      text.Format(L"%d-%d 文本", r, c);
      set.SetAsString(c, r, text);
    }
  }
  return holder;
}

void BM_ExportThroughWrappers(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto rows = MakeRows(n);
  qzsuite::excel::SetOutputFolder(CString(qzplat::Utf8ToWide(Folder().string())));
  qzsuite::excel::SetWriteOnHandOver(true);
  for (auto _ : state) {
    {
      CExportToExcel exporter;
      exporter.ExportEditOtherItem_Qd(rows.get());
    }
    qzsuite::excel::ForgetLastApplication();
    qzplat::HostConsole::Instance().Reset();
    state.PauseTiming();
    for (const auto& f : std::filesystem::directory_iterator(Folder())) std::filesystem::remove(f.path());
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * n * 14);
}

void BM_DirectXlsxwriter(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto rows = MakeRows(n);
  const auto& layout = reports::EditOtherItemBillLayout();
  const std::string path = (Folder() / "direct.xlsx").string();
  for (auto _ : state) {
    lxw_workbook* wb = workbook_new(path.c_str());
    lxw_worksheet* ws = workbook_add_worksheet(wb, "Sheet1");
    lxw_format* title = workbook_add_format(wb);
    format_set_bold(title);
    format_set_font_size(title, 20);
    format_set_align(title, LXW_ALIGN_CENTER);
    format_set_text_wrap(title);
    format_set_border(title, LXW_BORDER_THIN);
    lxw_format* header = workbook_add_format(wb);
    format_set_bold(header);
    format_set_font_size(header, 12);
    format_set_align(header, LXW_ALIGN_CENTER);
    format_set_border(header, LXW_BORDER_THIN);
    lxw_format* cell = workbook_add_format(wb);
    format_set_num_format(cell, "@");
    format_set_text_wrap(cell);
    format_set_border(cell, LXW_BORDER_THIN);
    format_set_align(cell, LXW_ALIGN_LEFT);
    worksheet_set_row(ws, 0, 40, nullptr);
    worksheet_set_row(ws, 1, 30, nullptr);
    worksheet_merge_range(ws, 0, 0, 0, 13, "编辑其他项目", title);
    for (int c = 0; c < 14; ++c) {
      worksheet_set_column(ws, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c), layout.columns[c].defaultWidth,
                           nullptr);
      worksheet_write_string(ws, 1, static_cast<lxw_col_t>(c), qzplat::WideToUtf8(layout.columns[c].caption).c_str(),
                             header);
    }
    std::string text;
    for (int r = 1; r <= n; ++r)
      for (int c = 0; c < 14; ++c) {
        text = qzplat::WideToUtf8(rows->GetAsString(c, r).str());
        worksheet_write_string(ws, static_cast<lxw_row_t>(r + 1), static_cast<lxw_col_t>(c), text.c_str(), cell);
      }
    worksheet_set_portrait(ws);
    worksheet_center_horizontally(ws);
    worksheet_set_margins(ws, 0.75, 0.75, 1, 1);
    lxw_header_footer_options o{};
    o.margin = 0.5;
    worksheet_set_header_opt(ws, "&L\n工程名称:&C&23编辑其他项目&R\n共&N页  第&P页", &o);
    worksheet_print_area(ws, 1, 0, static_cast<lxw_row_t>(n + 1), 13);
    worksheet_repeat_rows(ws, 1, 1);
    worksheet_set_selection(ws, 0, 0, static_cast<lxw_row_t>(n + 1), 13);
    workbook_close(wb);
  }
  std::filesystem::remove(path);
  state.SetItemsProcessed(state.iterations() * n * 14);
}

BENCHMARK(BM_ExportThroughWrappers)->Arg(5000)->Arg(20000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DirectXlsxwriter)->Arg(5000)->Arg(20000)->Arg(50000)->Unit(benchmark::kMillisecond);

}  // namespace
