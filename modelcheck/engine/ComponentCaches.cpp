/*
 * Holds type and floor by component id in two global arrays, and fills findings from them.
 * RefreshComponentCaches has to run before the fillers, which do not check whether the arrays are
 * filled or current. For a foundation kind the floor's show id then decides whether the caller
 * keeps the finding. The arrays and their snapshot mark have no lock, so a rebuild must not
 * overlap a lookup on another thread.
 */
#include "modelcheck/engine/ComponentCaches.h"

#include "suite/qzprojdata/CProject_FloorTable.h"
#include "suite/qzprojdb/CAccessProject_ComponentsTable.h"
#include "suite/qzprojdb/CAccessProject_FloorTable.h"
#include "suite/qzprojdb/CSLComponentManager.h"

modelcheck::KeyedIntArray g_comTypeCache;
modelcheck::KeyedIntArray g_comFloorCache;

using Com = CProject_ComponentsTable::CFieldInfo;
using Floor = CProject_FloorTable::CFieldInfo;

namespace {

// When false, both Snapshot functions return null, which sends RefreshComponentCaches to the table
// even under a snapshot.
bool g_snapshotTableReads = true;
// The snapshot the caches were last built from (0: built from the table).
unsigned long long g_cachesSnapshot = 0;

}  // namespace

void SetSnapshotTableReads(bool on) { g_snapshotTableReads = on; }

const std::vector<CComponentRecord>* SnapshotComponentRows() {
  return g_snapshotTableReads ? CSLComponentManager::CReadSnapshot::Components() : nullptr;
}

const CSQLDataSet* SnapshotComParmsTable() {
  return g_snapshotTableReads ? CSLComponentManager::CReadSnapshot::ComParmsTable() : nullptr;
}

void RefreshComponentCaches() {
  if (const auto* rows = SnapshotComponentRows()) {
    const unsigned long long snapshot = CSLComponentManager::CReadSnapshot::CurrentSerial();
    // Caches built from snapshot 7 are kept while 7 stands and rebuilt under 8. As 0 marks a build
    // from the table, a snapshot's serial must not be 0.
    if (snapshot == g_cachesSnapshot) return;
    g_comTypeCache.RemoveAll();
    g_comFloorCache.RemoveAll();
    for (const CComponentRecord& rec : *rows) {
      g_comTypeCache.Add(rec.id, rec.comType);
      g_comFloorCache.Add(rec.id, rec.floorId);
    }
    // Noted only after both arrays are filled, so a fill cut short by an exception is not taken
    // for a finished one.
    g_cachesSnapshot = snapshot;
    return;
  }
  // Forgets the snapshot, so the next call under any snapshot rebuilds, even under the one used
  // before.
  g_cachesSnapshot = 0;
  auto set = CAccessProject_ComponentsTable().GetDataSet();
  // Emptied before the null test, so a failed read leaves no entries of an earlier run behind.
  g_comTypeCache.RemoveAll();
  g_comFloorCache.RemoveAll();
  if (!set) return;
  for (int r = 1; r <= set->GetRowCount(); ++r) {
    const int id = set->GetAsInteger(Com::id, r);
    g_comTypeCache.Add(id, set->GetAsInteger(Com::comtype, r));
    g_comFloorCache.Add(id, set->GetAsInteger(Com::floorid, r));
  }
}

bool IsFoundationKind(int comType) {
  return (comType >= 500 && comType <= 599) || comType == 104 || comType == 107 || comType == 114;
}

void CFloorShowIds::Load(NDataModelDataSet& floors) {
  showIds_.clear();
  // The caller's set is left sorted by show id, with its former sort fields gone. The emplace
  // below does not overwrite an id already present, which is what lets the first row win.
  floors.ResetSortField();
  floors.AddSortField(Floor::showid, 1);
  floors.Sort();
  for (int r = 1; r <= floors.GetRowCount(); ++r)
    showIds_.emplace(floors.GetAsInteger(Floor::id, r), floors.GetAsInteger(Floor::showid, r));
}

void CFloorShowIds::LoadFromProject() {
  auto set = CAccessProject_FloorTable().GetDataSet();
  if (set)
    Load(*set);
  else
    showIds_.clear();
}

bool CFloorShowIds::Lookup(int floorId, int& showId) const {
  const auto it = showIds_.find(floorId);
  if (it == showIds_.end()) return false;
  showId = it->second;
  return true;
}

bool CFloorShowIds::IsLowerReportFloor(int floorId) const {
  int showId = 0;
  // Show ids -1 and 1 pass, 0 and 2 do not. An unknown floor already fails in Lookup.
  return Lookup(floorId, showId) && (showId < 0 || showId == 1);
}

int IsLowerReportFloor(int floorId) {
  CFloorShowIds floors;
  floors.LoadFromProject();
  return floors.IsLowerReportFloor(floorId) ? 1 : 0;
}

namespace {

// Fills the record; true when its component is of a foundation kind.
bool FillFromCaches(int comId, ComIdErrorInfo& out) {
  // An id missing from the caches gives type 0, which is no foundation kind, so its finding is
  // kept.
  const int floorId = g_comFloorCache.ValueOr(comId, kNoFloorId);
  const int comType = g_comTypeCache.ValueOr(comId, 0);
  out.floorId = floorId;
  out.comId = comId;
  out.comType = comType;
  out.comName = CSLComponentManager::Instance()->GetComName(comId);
  return IsFoundationKind(comType);
}

}  // namespace

int FillErrorInfoFromCom(int comId, ComIdErrorInfo& out) {
  // The record is filled even when 0 is returned. The floor table is read only for a foundation
  // kind: type 501 on a floor with show id 3 gives 0, with show id 1 it gives 1.
  if (FillFromCaches(comId, out) && IsLowerReportFloor(out.floorId) == 0) return 0;
  return 1;
}

int FillErrorInfoFromCom(int comId, ComIdErrorInfo& out, const CFloorShowIds& floors) {
  if (FillFromCaches(comId, out) && !floors.IsLowerReportFloor(out.floorId)) return 0;
  return 1;
}
