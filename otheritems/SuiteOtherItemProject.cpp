/*
 * Connects the editor to the project database, the floor data and the component manager through
 * short-lived accessors, keeping no state of its own. Rows are loaded into a set the caller owns,
 * edited there and handed back whole for saving. Load and save report failure through their result
 * and put the accessor's text into the error argument.
 */
#include "otheritems/SuiteOtherItemProject.h"

#include "platform/acad/ed/acut_printf.h"

#include "suite/qzprojdata/CProject_FloorTable.h"
#include "suite/qzprojdb/CAccessProject_EditOtherItemTable.h"
#include "suite/qzprojdb/CAccessProject_FloorTable.h"
#include "suite/qzprojdb/CProjectFloorOpr.h"
#include "suite/qzprojdb/CProjectInfoOpr.h"
#include "suite/qzprojdb/CSLComponentManager.h"

namespace otheritems {

void SuiteOtherItemProject::RemoveDirtyData() {
  CString report;
  CAccessProject_EditOtherItemTable().RemoveDirtyData(report);
  // Goes to the AutoCAD command line, and only when the clean-up had something to report.
  if (!report.IsEmpty()) acutPrintf(L"\n%s", report);
}

std::unique_ptr<NDataModelDataSet> SuiteOtherItemProject::LoadRows(CString& error) {
  CAccessProject_EditOtherItemTable access;
  auto set = access.GetDataSet();
  // The text must come from the accessor that ran the query, which is why it is a named object
  // here. On success error keeps whatever the caller had in it.
  if (!set) error = access.GetLastError();
  return set;
}

bool SuiteOtherItemProject::SaveRows(NDataModelDataSet& rows, CString& error) {
  CAccessProject_EditOtherItemTable access;
  if (access.SaveDataSet(rows)) return true;
  error = access.GetLastError();
  return false;
}

std::unique_ptr<NDataModelDataSet> SuiteOtherItemProject::EmptyRowSet() {
  return CAccessProject_EditOtherItemTable().GetEmptyDataSet();
}

int SuiteOtherItemProject::BillMode() { return CProjectInfoOpr::GetProjectQDMode(); }

int SuiteOtherItemProject::FloorShowId(int floorId) { return CAccessProject_FloorTable().GetFloorShowID(floorId); }

std::vector<FloorEntry> SuiteOtherItemProject::SortedFloors() {
  std::vector<FloorEntry> floors;
  auto set = CProjectFloorOpr::GetSortDataSet();
  // Without a floor set the list is simply empty; the caller gets no separate sign of failure.
  if (!set) return floors;
  for (int r = 1; r <= set->GetRowCount(); ++r)
    floors.push_back({set->GetAsInteger(CProject_FloorTable::CFieldInfo::id, r),
                      set->GetAsString(CProject_FloorTable::CFieldInfo::lcmc, r)});
  return floors;
}

int SuiteOtherItemProject::CurrentFloorId() { return CSLComponentManager::Instance()->GetCurFloorID(); }

}  // namespace otheritems
