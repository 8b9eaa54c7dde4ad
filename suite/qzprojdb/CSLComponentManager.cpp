/*
 * Answers questions about single components by id and writes their name and parameter rows. The
 * type, name, floor and parameter reads first turn to the snapshot standing on the calling thread
 * and, without one, query the project tables anew on each call. The writes go straight to the
 * tables and leave a standing snapshot as it was, so a read that follows a write inside one still
 * gives the old value.
 */
#include "suite/qzprojdb/CSLComponentManager.h"

#include "suite/qzprojdb/CAccessProject_ComParmsSet_ComIdTable.h"
#include "suite/qzprojdb/CAccessProject_ComponentExtraTables.h"
#include "suite/qzprojdb/CAccessProject_ComponentsTable.h"
#include "suite/qzprojdb/CComponentsContainer.h"
#include "suite/qzprojdb/detail/component_snapshot.h"

CSLComponentManager* CSLComponentManager::Instance() {
  static CSLComponentManager instance;
  return &instance;
}

namespace {

// The snapshot's record of a component: true when a snapshot stands (found
// tells whether it holds the component).
bool FromSnapshot(int comId, CComponentRecord& record, bool& found) {
  const auto* snapshot = qzsuite::projdb::CurrentSnapshot();
  // False means that no snapshot stands, and the caller must query the table. True with found
  // false is a final answer: the component is unknown, and no query follows.
  if (!snapshot) return false;
  const auto it = snapshot->components.find(comId);
  found = it != snapshot->components.end();
  if (found) record = snapshot->records[it->second];
  return true;
}

}  // namespace

int CSLComponentManager::GetComType(int comId) {
  CComponentRecord record;
  bool found = false;
  if (FromSnapshot(comId, record, found)) return found ? record.comType : 0;
  return CAccessProject_ComponentsTable().GetComponentRecord(comId, record) ? record.comType : 0;
}

CString CSLComponentManager::GetComName(int comId) {
  CComponentRecord record;
  bool found = false;
  if (FromSnapshot(comId, record, found)) return found ? record.comName : CString();
  return CAccessProject_ComponentsTable().GetComponentRecord(comId, record) ? record.comName : CString();
}

BOOL CSLComponentManager::GetFloorId(int comId, int& floorId) {
  CComponentRecord record;
  bool found = false;
  if (FromSnapshot(comId, record, found)) {
    // For an unknown component floorId keeps the value the caller put in, so the result must be
    // checked before it is used.
    if (found) floorId = record.floorId;
    return found ? TRUE : FALSE;
  }
  if (!CAccessProject_ComponentsTable().GetComponentRecord(comId, record)) return FALSE;
  floorId = record.floorId;
  return TRUE;
}

std::unique_ptr<CSQLDataSet> CSLComponentManager::GetComParmDataSet(int comId) {
  // A snapshot whose parameter table could not be read has null parms; the call then goes on to
  // the table as if none stood.
  if (const auto* snapshot = qzsuite::projdb::CurrentSnapshot(); snapshot && snapshot->parms)
    return qzsuite::projdb::SnapshotRows(*snapshot->parms, snapshot->parmRows, comId);
  return CAccessProject_ComParmsSet_ComIdTable().GetComParmDataSet(comId);
}

int CSLComponentManager::GetComParmDataSet(int comId, NDataModelDataSet*& set) {
  // release() hands the set over to the raw pointer, so the caller has to delete it; a null set
  // gives 0.
  set = GetComParmDataSet(comId).release();
  return set ? 1 : 0;
}

int CSLComponentManager::SetComParmDataSet(int comId, const NDataModelDataSet& set) {
  return CComponentsContainer::ReplaceComParms(comId, set, -1);
}

int CSLComponentManager::SetVectorParmDataSet(int comId, const NDataModelDataSet& set) {
  return CAccessProject_VectorParmsTable().SetVectorParmDataSet(comId, set) ? 1 : 0;
}

int CSLComponentManager::SetComName(int comId, const CString& name) {
  return CAccessProject_ComponentsTable().SetComName(comId, name) ? 1 : 0;
}
