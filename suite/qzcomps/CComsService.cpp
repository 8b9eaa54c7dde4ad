/*
 * Builds a component's item list afresh on each call by copying the matching parameter rows into a
 * new set, which the caller owns.
 */
#include "suite/qzcomps/CComsService.h"

#include "suite/qzprojdb/CAccessProject_ComponentsTable.h"
#include "suite/qzprojdb/CSLComponentManager.h"

CComsService* CComsService::Instance() {
  static CComsService service;
  return &service;
}

std::unique_ptr<NDataModelDataSet> CComsService::GetQDDEData(int comId) {
  CComponentRecord record;
  // The record is looked up first, so that an unknown id ends in null and cannot pass for a known
  // component without items.
  if (comId < 0 || !CAccessProject_ComponentsTable().GetComponentRecord(comId, record)) return nullptr;
  const auto parms = CSLComponentManager::Instance()->GetComParmDataSet(comId);
  if (!parms) return nullptr;
  auto items = std::make_unique<NDataModelDataSet>();
  items->AddField(L"id", ftString);
  items->AddField(L"name", ftString);
  for (int r = 1; r <= parms->GetRowCount(); ++r) {
    if (parms->GetAsInteger(L"parmtype", r) != kItemParmType) continue;
    // InsertRow returns the new row's number, which differs from r once a row of another type has
    // been skipped.
    const int n = items->InsertRow(0);
    items->SetAsString(L"id", n, parms->GetAsString(L"parmvalue", r).GetString());
    items->SetAsString(L"name", n, parms->GetAsString(L"parmdisplayname", r).GetString());
  }
  return items;
}
