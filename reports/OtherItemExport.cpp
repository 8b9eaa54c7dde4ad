/*
 * Separates the data work from the automation work: one function copies the chosen floors' rows
 * into a fresh set, the other picks the layout by bill mode and hands that set to the exporter.
 * The editor's rows are needed unfiltered only during the copy, so the filter is back before the
 * spreadsheet application starts. Exceptions caught on the way end in one message and a false
 * result.
 */
#include "reports/OtherItemExport.h"

#include <exception>
#include <unordered_set>

#include "platform/ole/dispatch_driver.h"
#include "reports/CalcItemName.h"
#include "reports/ExportToExcel.h"
#include "suite/qzprojdata/messagebox/UIFunction_MessageBox.h"
#include "suite/qzprojdb/CAccessProject_EditOtherItemTable.h"
#include "suite/qzprojdb/CProjectInfoOpr.h"

namespace reports {
namespace {

using Item = CProject_EditOtherItemTable::CFieldInfo;

constexpr const wchar_t* kExportFailedText = L"导出Excel时,请不要操作Excel!";

// Brings back the rows a filter hides, and hides them again on every way out.
class FilterLift {
 public:
  // The filter state is read once, before the reset, and the destructor acts on that record; a set
  // that came in unfiltered is left alone.
  explicit FilterLift(NDataModelDataSet& set) : set_(set), filtered_(set.IsFiltered()) {
    if (filtered_) set_.ResetFilter(0);
  }
  ~FilterLift() {
    if (filtered_) set_.DoFilter();
  }
  FilterLift(const FilterLift&) = delete;
  FilterLift& operator=(const FilterLift&) = delete;

 private:
  NDataModelDataSet& set_;
  bool filtered_;
};

}  // namespace

std::unique_ptr<NDataModelDataSet> BuildOtherItemExportSet(NDataModelDataSet& rows, const CUIntArray& floors) {
  std::unique_ptr<NDataModelDataSet> out = CAccessProject_EditOtherItemTable().GetEmptyDataSet();
  if (!out) out = std::make_unique<NDataModelDataSet>();
  // Fields of the editor's set that the table lacks come along, as text.
  for (int j = 0; j < rows.GetFieldCount(); ++j)
    if (out->FindField(rows.GetFieldName(j)) < 0) out->AddField(rows.GetFieldName(j), ftString);
  std::vector<std::pair<int, int>> fieldMap;  // editor field -> export field, by name
  for (int j = 0; j < rows.GetFieldCount(); ++j) fieldMap.emplace_back(j, out->FindField(rows.GetFieldName(j)));
  std::unordered_set<int> chosen;
  for (int i = 0; i < floors.GetSize(); ++i) chosen.insert(static_cast<int>(floors.GetAt(i)));

  // Must stand before the loop, whose row count has to include the rows the filter hid.
  FilterLift lift(rows);
  for (int i = 1; i <= rows.GetRowCount(); ++i) {
    if (!chosen.count(rows.GetAsInteger(Item::floorid, i))) continue;
    const int r = out->InsertRow(0);
    for (const auto& [from, to] : fieldMap) out->SetAsString(to, r, rows.GetAsString(from, i));
    const CString name = GetCalcItemName(rows.GetAsString(Item::calitemname, i));
    // An item without a mapped name keeps the text copied above. This write and the next must
    // follow the field copy, which would otherwise overwrite them.
    if (!name.IsEmpty()) out->SetAsString(Item::calitemname, r, name);
    out->SetAsString(Item::itemcharacter, r, L"项目特征");
  }
  return out;
}

bool ExportEditOtherItemRows(NDataModelDataSet& rows, const CUIntArray& floors) {
  try {
    const std::unique_ptr<NDataModelDataSet> set = BuildOtherItemExportSet(rows, floors);
    int mode = 0;
    CProjectInfoOpr::GetProjectQDMode(mode);
    CExportToExcel exporter;
    if (!exporter.m_nStarted) return false;
    if (mode != 0)
      exporter.ExportEditOtherItem_Qd(set.get());
    else
      exporter.ExportEditOtherItem_De(set.get());
    return true;
  } catch (CException* e) {
    // The class library throws by pointer, so the handler has to release the object; control then
    // falls through to the message box.
    e->Delete();
  } catch (const std::exception&) {
  }
  UIFunction::QZMessageBox(kExportFailedText, L"", 0);
  return false;
}

}  // namespace reports
