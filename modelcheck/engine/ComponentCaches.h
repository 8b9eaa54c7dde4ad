// What the project-side rules share: the module-wide component caches, the
// record filler over them, and the floor test that keeps foundation
// findings to the floors they belong to.
#pragma once
#include <unordered_map>
#include <vector>

#include "modelcheck/engine/ComIdErrorInfo.h"
#include "modelcheck/engine/KeyedIntArray.h"
#include "suite/qzprojdb/CAccessProject_ComponentsTable.h"
#include "suite/qztables/NDataModelDataSet.h"

// Built together and walked by index in step: entry i of both belongs to
// the same component. Empty at load; they keep their contents from one run
// to the next until RefreshComponentCaches rebuilds them.
extern modelcheck::KeyedIntArray g_comTypeCache;   // component id -> type code
extern modelcheck::KeyedIntArray g_comFloorCache;  // component id -> floor id

// Rebuilds both caches from the project's component table (emptied when
// the table cannot be read). Under a read snapshot of the component manager
// they come from the snapshot's rows, once: while the same snapshot stands
// the table they hold is the one it read, and a further call keeps them.
void RefreshComponentCaches();

// The component table's rows in its order as the read snapshot standing on
// this thread read them; null when none stands (read the table then).
const std::vector<CComponentRecord>* SnapshotComponentRows();
// The same for the component parameter table.
const CSQLDataSet* SnapshotComParmsTable();

// Benchmarks: false makes the caches and the rules read whole tables from
// the project at every call, snapshot or not, as the suite's own callers do.
void SetSnapshotTableReads(bool on);

// Foundations (500..599) and the foundation-beam kinds 104, 107 and 114:
// the component types whose findings belong to the foundation floors only.
bool IsFoundationKind(int comType);

// 1 when the floor's show id is negative or 1 (the floors that carry the
// foundations); 0 for any other floor and for a floor the project does not
// have. Reads the floor table.
int IsLowerReportFloor(int floorId);

// The floor table's show ids by floor id, read once, for the tests made
// many times in one run.
class CFloorShowIds {
 public:
  // From the floor set sorted by show id: the first row of each id counts.
  void Load(NDataModelDataSet& floors);
  // Reads the project's floor table.
  void LoadFromProject();
  bool Lookup(int floorId, int& showId) const;
  // The test of IsLowerReportFloor over the ids read.
  bool IsLowerReportFloor(int floorId) const;

 private:
  std::unordered_map<int, int> showIds_;
};

// The shared filler of the project-side rules: floor and type from the
// caches, the name from the project. A component the caches do not hold
// gets no floor (kNoFloorId) and type 0. Returns 0 when the caller must
// drop the finding: a foundation kind away from the foundation floors.
int FillErrorInfoFromCom(int comId, ComIdErrorInfo& out);
// The same over a floor table read once for a whole rule.
int FillErrorInfoFromCom(int comId, ComIdErrorInfo& out, const CFloorShowIds& floors);
