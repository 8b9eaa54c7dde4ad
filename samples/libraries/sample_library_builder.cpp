#include "samples/libraries/sample_library_builder.h"

#include <filesystem>
#include <functional>

#include "samples/generator/tsv_table.h"
#include "suite/qzlibdata/bill/CAccessQDData_BillTable.h"
#include "suite/qzlibdata/bill/CAccessQDData_QDAttTable.h"
#include "suite/qzlibdata/bill/CAccessQDData_RuleIndex_mTable.h"
#include "suite/qzlibdata/quota/CAccessDEData_ChapterTable.h"
#include "suite/qzlibdata/quota/CAccessDEData_RationTable.h"

namespace qzsample {

namespace {

// Per source row: fills row `row` of the set (given the row's 1-based line
// number among the rows); false with a message stops.
using RowFiller = std::function<bool(const TsvTable&, const std::vector<CString>&, int, NDataModelDataSet&, int)>;

// Copies every cell whose column names a field of the set.
bool CopyNamedCells(const TsvTable& tsv, const std::vector<CString>& cells, int, NDataModelDataSet& set, int row) {
  for (std::size_t c = 0; c < tsv.header.size(); ++c)
    if (set.FindField(tsv.header[c]) >= 0) set.SetAsString(tsv.header[c], row, cells[c]);
  return true;
}

// The named cells and an id that follows the order of the lines.
bool CopyWithLineId(const TsvTable& tsv, const std::vector<CString>& cells, int line, NDataModelDataSet& set, int row) {
  CopyNamedCells(tsv, cells, line, set, row);
  set.SetAsInteger(L"id", row, line);
  return true;
}

bool Fill(CAccessLibData_TableBase& table, const std::string& dir, const char* file, const RowFiller& fill,
          CString& error) {
  TsvTable tsv;
  if (!ReadTsv((std::filesystem::path(dir) / file).string(), true, tsv, error)) return false;
  auto set = table.GetEmptyDataSet();
  int line = 0;
  for (const auto& cells : tsv.rows) {
    const int row = set->InsertRow(0);
    if (!fill(tsv, cells, ++line, *set, row)) {
      error.Format(L"%s: line %d of the rows cannot be used", CString(file), line);
      return false;
    }
  }
  if (table.SaveDataSet(*set)) return true;
  error = table.GetLastError();
  return false;
}

// A bill item is stored as its number, two blanks and its name; a chapter by its name.
bool FillIndexRow(const TsvTable& tsv, const std::vector<CString>& cells, int line, NDataModelDataSet& set, int row) {
  using F = CQDRuleIndex_mTable::CFieldInfo;
  const int name = tsv.Column(L"name");
  if (name < 0) return false;
  CopyWithLineId(tsv, cells, line, set, row);
  const CString qdid = set.GetAsString(F::qdid, row);
  const CString& text = cells[static_cast<std::size_t>(name)];
  set.SetAsString(F::nodename, row, qdid.IsEmpty() ? text : qdid + L"  " + text);
  return !set.GetAsString(F::nodeid, row).IsEmpty();
}

}  // namespace

bool FillQuotaLibrary(const std::string& sourceDir, CString& error) {
  CAccessDEData_ChapterTable chapters;
  CAccessDEData_RationTable rations;
  return Fill(chapters, sourceDir, "quota_chapters.tsv", CopyNamedCells, error) &&
         Fill(rations, sourceDir, "quota_rations.tsv", CopyNamedCells, error);
}

bool FillBillLibrary(const std::string& sourceDir, CString& error) {
  CAccessQDData_RuleIndex_mTable index;
  CAccessQDData_QDAttTable characteristics;
  CAccessQDData_BillTable bills;
  return Fill(index, sourceDir, "bill_index.tsv", FillIndexRow, error) &&
         Fill(characteristics, sourceDir, "bill_characteristics.tsv", CopyWithLineId, error) &&
         Fill(bills, sourceDir, "bill_quotas.tsv", CopyWithLineId, error);
}

}  // namespace qzsample
