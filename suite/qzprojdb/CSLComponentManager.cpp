#include "suite/qzprojdb/CSLComponentManager.h"

#include "suite/qzprojdb/CAccessProject_ComParmsSet_ComIdTable.h"
#include "suite/qzprojdb/CAccessProject_ComponentExtraTables.h"
#include "suite/qzprojdb/CAccessProject_ComponentsTable.h"
#include "suite/qzprojdb/CComponentsContainer.h"

CSLComponentManager* CSLComponentManager::Instance() {
  static CSLComponentManager instance;
  return &instance;
}

int CSLComponentManager::GetComType(int comId) {
  CComponentRecord record;
  return CAccessProject_ComponentsTable().GetComponentRecord(comId, record) ? record.comType : 0;
}

CString CSLComponentManager::GetComName(int comId) {
  CComponentRecord record;
  return CAccessProject_ComponentsTable().GetComponentRecord(comId, record) ? record.comName : CString();
}

BOOL CSLComponentManager::GetFloorId(int comId, int& floorId) {
  CComponentRecord record;
  if (!CAccessProject_ComponentsTable().GetComponentRecord(comId, record)) return FALSE;
  floorId = record.floorId;
  return TRUE;
}

std::unique_ptr<CSQLDataSet> CSLComponentManager::GetComParmDataSet(int comId) {
  return CAccessProject_ComParmsSet_ComIdTable().GetComParmDataSet(comId);
}

int CSLComponentManager::GetComParmDataSet(int comId, NDataModelDataSet*& set) {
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
