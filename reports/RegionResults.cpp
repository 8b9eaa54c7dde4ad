/*
 * Narrows the result table to the region by testing component id, then floor, then handle pieces,
 * and splits the surviving rows into bill and quota sets by mainmode. The floor lookup arrives
 * through the services, so the selection itself does not depend on the component manager;
 * SuiteRegionServices supplies the real one.
 */
#include "reports/RegionResults.h"

#include <unordered_set>

#include "suite/qzprojdb/CAccessProject_ResultTable.h"
#include "suite/qzprojdb/CSLComponentManager.h"
#include "suite/qzshared/paths/qzmfc_split.h"

namespace reports {
namespace {

using R = CProject_ResultTable::CFieldInfo;

// Adds the fields in the order of the source, which lets the row copy in SelectRegionResults use
// one field index for both sets.
std::unique_ptr<NDataModelDataSet> EmptyLike(const NDataModelDataSet& results) {
  auto set = std::make_unique<NDataModelDataSet>();
  for (int j = 0; j < results.GetFieldCount(); ++j) {
    const NDataField* f = results.GetField(j);
    set->AddField(f->GetFieldName(), f->GetFieldType());
  }
  return set;
}

}  // namespace

RegionResultSets SelectRegionResults(const NDataModelDataSet& results, const RegionInput& region,
                                     const RegionServices& services) {
  RegionResultSets out;
  out.quota = EmptyLike(results);
  if (region.billMode) out.bill = EmptyLike(results);
  // Sets, so that a large region costs no more per row than a small one.
  std::unordered_set<int> ids;
  for (int i = 0; i < region.comIds.GetSize(); ++i) ids.insert(static_cast<int>(region.comIds.GetAt(i)));
  std::unordered_set<std::wstring> handles;
  for (int i = 0; i < region.handles.GetSize(); ++i) handles.insert(region.handles.GetAt(i).str());

  CStringArray pieces;
  for (int r = 1; r <= results.GetRowCount(); ++r) {
    const int comId = results.GetAsInteger(R::comid, r);
    if (!ids.count(comId)) continue;
    int floor = 0;
    // Without a floorOf function, or when the lookup fails, the row is dropped rather than assumed
    // to lie on the current floor.
    if (!services.floorOf || !services.floorOf(comId, floor) || floor != region.currentFloor) continue;
    QzMfc::Fun::SplitCString(results.GetAsString(R::cadhandle, r), pieces, L"|");
    bool matched = false;
    // Stops at the first hit, so a row is taken once however many pieces match: "2A|3F" with
    // region handles "2A" and "3F" gives one row.
    for (int p = 0; p < pieces.GetSize() && !matched; ++p)
      matched = !pieces.GetAt(p).IsEmpty() && handles.count(pieces.GetAt(p).str()) > 0;
    if (!matched) continue;
    const CString mode = results.GetAsString(R::mainmode, r);
    // In a quota project out.bill is null, so a "1" row gets a null target and is skipped just
    // like a row of unknown mode.
    NDataModelDataSet* target = mode == L"1" ? out.bill.get() : mode == L"0" ? out.quota.get() : nullptr;
    if (!target) continue;
    const int t = target->InsertRow(0);
    for (int j = 0; j < results.GetFieldCount(); ++j) target->SetAsString(j, t, results.GetAsString(j, r));
  }
  return out;
}

RegionServices SuiteRegionServices(std::function<CString(const CString&)> formatQuantity) {
  RegionServices s;
  s.floorOf = [](int comId, int& floor) { return CSLComponentManager::Instance()->GetFloorId(comId, floor) != FALSE; };
  s.comName = [](int comId) { return CSLComponentManager::Instance()->GetComName(comId); };
  s.formatQuantity = std::move(formatQuantity);
  return s;
}

std::unique_ptr<NDataModelDataSet> ReadProjectResults() {
  CAccessProject_ResultTable access;
  // Falls back in steps, from the data to an empty set of the table to a set without fields, so
  // callers can use the result without a null check.
  std::unique_ptr<NDataModelDataSet> set = access.GetDataSet();
  if (!set) set = access.GetEmptyDataSet();
  if (!set) set = std::make_unique<NDataModelDataSet>();
  return set;
}

}  // namespace reports
