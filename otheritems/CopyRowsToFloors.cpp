#include "otheritems/CopyRowsToFloors.h"

#include <algorithm>
#include <unordered_set>

#include "otheritems/GridRow.h"
#include "otheritems/OperateVariable.h"
#include "otheritems/RowFieldCopy.h"
#include "suite/qzprojdb/CProject_EditOtherItemTable.h"

namespace otheritems {

namespace {

using F = CProject_EditOtherItemTable::CFieldInfo;

// The grid rows to copy, as data-set rows: the selection, else the current row.
std::vector<int> RowsToCopy(const OtherItemRows& rows, const MainGridSelection& selection) {
  std::vector<int> picked;
  const CUIntArray& selected = selection.SelectedRows();
  for (int i = 0; i < selected.GetSize(); ++i)
    if (const int row = DataRowOfGridRow(static_cast<int>(selected[i])); rows.ValidRow(row)) picked.push_back(row);
  if (picked.empty() && rows.CurrentDataRow() > 0) picked.push_back(rows.CurrentDataRow());
  return picked;
}

struct FloorState {
  std::unordered_set<CString> names;  // variables the floor bears
  int lastIndex = 0;                  // its largest indexs
};

FloorState StateOf(const NDataModelDataSet& all, const CString& floor) {
  FloorState state;
  for (int r = 1; r <= all.GetRowCount(); ++r) {
    if (all.GetAsString(F::floorid, r) != floor) continue;
    const CString name = all.GetAsString(F::variable, r);
    if (!name.IsEmpty()) state.names.insert(name);
    state.lastIndex = std::max(state.lastIndex, all.GetAsInteger(F::indexs, r));
  }
  return state;
}

}  // namespace

int StringArrayContains(const CString& s, const CStringArray& array) {
  for (int i = 0; i < array.GetSize(); ++i)
    if (array[i] == s) return 1;
  return 0;
}

CStringArray FloorNamesToOffer(const std::vector<FloorEntry>& floors, int selectedFloor) {
  CStringArray names;
  for (const FloorEntry& f : floors)
    if (f.id != selectedFloor) names.Add(f.name);
  return names;
}

int CopyRowsToFloors(OtherItemRows& rows, const MainGridSelection& selection, OtherItemProject& project,
                     const std::vector<FloorEntry>& floors, const CStringArray& chosen) {
  NDataModelDataSet* set = rows.DataSet();
  if (!set || chosen.IsEmpty() || rows.RowCount() == 0) return 0;
  const std::vector<int> picked = RowsToCopy(rows, selection);
  if (picked.empty()) return 0;

  // The rows to copy, taken out before the floor filter goes.
  auto work = set->CloneStructure(false);
  for (int source : picked) CopyRowFields(*set, source, *work, work->InsertRow(0));

  set->ResetFilter(1);
  int appended = 0;
  std::vector<std::pair<const FloorEntry*, std::vector<int>>> copiesByFloor;  // ids of the copies
  for (const FloorEntry& floor : floors) {
    if (floor.id == rows.FloorId() || !StringArrayContains(floor.name, chosen)) continue;
    const CString floorText = OtherItemRows::FloorText(floor.id);
    const CString showText = OtherItemRows::FloorText(project.FloorShowId(floor.id));
    FloorState target = StateOf(*set, floorText);
    copiesByFloor.push_back({&floor, {}});
    for (int w = 1; w <= work->GetRowCount(); ++w) {
      const int r = set->InsertRow(0);
      CopyRowFields(*work, w, *set, r);
      set->SetAsString(F::floorid, r, floorText);
      set->SetAsString(F::floorshowid, r, showText);
      set->SetAsInteger(F::id, r, rows.NextId());
      copiesByFloor.back().second.push_back(set->GetAsInteger(F::id, r));
      set->SetAsInteger(F::indexs, r, ++target.lastIndex);
      const CString name = set->GetAsString(F::variable, r);
      // No floor may bear a name twice.
      if (!name.IsEmpty() && !target.names.insert(name).second) set->SetAsString(F::variable, r, L"");
      ++appended;
    }
  }
  // The copies' formulas now read their new floor's variables: each floor's
  // copies, and the rows there that read them, are computed again.
  const int shownFloor = rows.FloorId();
  const int shownShowId = rows.FloorShowId();
  for (const auto& [floor, ids] : copiesByFloor) {
    rows.SetFloor(floor->id, project.FloorShowId(floor->id));
    std::vector<int> seeds;
    for (int id : ids)
      if (const int r = rows.FindById(id); r > 0) seeds.push_back(r);
    COperateVariable::Instance()->RecalcStoredRows(*set, seeds);
  }
  rows.SetFloor(shownFloor, shownShowId);
  return appended;
}

}  // namespace otheritems
