/*
 * Reads the table of check types through a data set registered with the system connection and
 * derives a run's default selection from it. GetAllCheckSelection asks for the run mode once and
 * uses it for both the check types and the component types, so the two agree on the edition. If
 * the table cannot be loaded, the check types stay empty while the floors and component types are
 * still filled.
 */
#include "modelcheck/engine/CloudCheckModules.h"

#include "modelcheck/engine/CloudEdition.h"
#include "platform/text/crt.h"
#include "suite/qzcomps/CGJType_ListArray.h"
#include "suite/qzlibdata/connect/CConnectManager.h"
#include "suite/qzlibdata/files/library_files.h"
#include "suite/qzlibdata/sqlite/CConnect_sqlite.h"
#include "suite/qzprojdb/CAccessProject_FloorTable.h"
#include "suite/qzprojdb/CProjectVar.h"

int CDataSet_CloudCheck::InitFieldStr() {
  using F = CFieldInfo;
  AddField(F::id, ftInteger, true);
  AddField(F::catagory, ftInteger);
  AddField(F::name, ftString);
  AddField(F::source, ftString);
  AddField(F::errorinfo, ftString);
  AddField(F::method, ftString);
  AddField(F::description, ftString);
  AddField(F::level, ftInteger);
  AddField(F::progress, ftInteger);
  AddField(F::enable, ftInteger);
  AddField(F::slmode, ftInteger);
  AddField(F::sortid, ftInteger);
  AddField(F::showstyle, ftInteger);
  SetTableName(L"CloudCheckModule");
  return GetFieldCount();
}

std::unique_ptr<CDataSet_CloudCheck> LoadCloudCheckModules() {
  CConnect_sqlite* connection = CConnectManager::Instance()->GetConnectCtrl(qzsuite::libdata::kSystemConnection);
  if (!connection) return nullptr;
  auto set = std::make_unique<CDataSet_CloudCheck>();
  // The set is registered with the connection before it is filled. If either step fails, the
  // unique_ptr frees the set on return, so the caller gets a filled set or null.
  if (!connection->RegSQLCtrl(set.get()) || !connection->GetDataSet(set.get())) return nullptr;
  return set;
}

void SelectCheckTypesOfEdition(const NDataModelDataSet& modules, int runMode, AcArray<int>& checkTypes) {
  using F = CDataSet_CloudCheck::CFieldInfo;
  // Rows count from 1. Matches are appended to what the array already holds, so the caller empties
  // it first. In the rebar edition slmode 2 and 3 are taken and 1 is skipped.
  for (int r = 1; r <= modules.GetRowCount(); ++r) {
    const int slmode = modules.GetAsInteger(F::slmode, r);
    const bool take = slmode == 3 || slmode == (IsCloudRebarEdition(runMode) ? 2 : 1);
    if (take) checkTypes.append(modules.GetAsInteger(F::id, r));
  }
}

void GetAllCheckSelection(AcArray<int>& checkTypes, AcArray<int>& floorIds, AcArray<int>& comTypes) {
  checkTypes.removeAll();
  floorIds.removeAll();
  comTypes.removeAll();
  const int runMode = CProjectVar::Instance()->GetRunMode();
  if (auto modules = LoadCloudCheckModules()) SelectCheckTypesOfEdition(*modules, runMode, checkTypes);

  CUIntArray ids;
  CAccessProject_FloorTable().GetFloorIdAry(ids);
  for (int i = 0; i < ids.GetSize(); ++i) floorIds.append(static_cast<int>(ids[i]));

  CStringArray types;
  const bool rebar = IsCloudRebarEdition(runMode);
  if (rebar)
    CGJ_GJType_ListArray::Instance()->GetAllComTypeArray(types);
  else
    CGJType_ListArray::Instance()->GetAllComTypeArray(types);
  for (int i = 0; i < types.GetSize(); ++i) {
    const int code = _wtoi(types[i]);
    // 500 is a heading and is dropped, 501 goes on. Text that is no number becomes 0 and is
    // dropped here too.
    if (code % 100 == 0) continue;
    // The quantity edition gets an empty list here, so each of its codes is appended as itself.
    const CArray<int> members = rebar ? CGJ_GJType_ListArray::GroupMembers(code) : CArray<int>();
    if (members.IsEmpty()) {
      comTypes.append(code);
    } else {
      // The result filters and the floor reference read a group as its
      // walls; the scope tests compare the walls' own types.
      for (int m : members) comTypes.append(m);
    }
  }
}
