/*
 * Removes the wall-bar rows from a copy of the component's parameters and writes it back only if a
 * row was deleted.
 */
#include "suite/qzcustombar/CPillarDetailDataTrans.h"

#include "suite/qzprojdata/CSysComParamsSetTable.h"
#include "suite/qzprojdb/CSLComponentManager.h"

int CPillarDetailDataTrans::TrimWallSteel(int comId) {
  auto* manager = CSLComponentManager::Instance();
  auto set = manager->GetComParmDataSet(comId);
  if (!set) return 0;
  bool trimmed = false;
  // Runs from the last row up, since deleting a row renumbers those after it.
  for (int r = set->GetRowCount(); r >= 1; --r)
    if (set->GetAsString(CSysComParamsSetTable::CFieldInfo::parmname, r).Left(2).CompareNoCase(L"qt") == 0) {
      set->DeleteRow(r);
      trimmed = true;
    }
  return !trimmed || manager->SetComParmDataSet(comId, *set) ? 1 : 0;
}
