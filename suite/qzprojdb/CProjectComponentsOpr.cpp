/*
 * Answers questions about a component's section graph and finds or makes the outline component of
 * a floor. The graph numbers are read as attributes through CComponentsContainer, the parameter
 * rows from the current snapshot or else from the VectorParms table.
 */
#include "suite/qzprojdb/CProjectComponentsOpr.h"

#include "platform/text/crt.h"
#include "suite/qzprojdb/CAccessProject_ComponentsTable.h"
#include "suite/qzprojdb/CAccessProject_TableBase.h"
#include "suite/qzprojdb/CComponentsContainer.h"
#include "suite/qzprojdb/detail/component_snapshot.h"
#include "suite/qzprojdb/detail/project_schema.h"

namespace {

class VectorParmsAccess : public CAccessProject_TableBase {
 public:
  VectorParmsAccess() : CAccessProject_TableBase(qzsuite::projdb::VectorParmsTableDef()) {}
  std::unique_ptr<CSQLDataSet> OfComponent(int comId) {
    return Load(L"\"comid\" = ?1", {qzsuite::projdb::SqlParam(static_cast<long long>(comId))});
  }
};

}  // namespace

int CProjectComponentsOpr::GetVectorParmDataSet(int comId, NDataModelDataSet*& set) {
  if (const auto* snapshot = qzsuite::projdb::CurrentSnapshot(); snapshot && snapshot->vectors) {
    // With a snapshot the call returns 1 without asking the database; release hands the set to the
    // caller.
    set = qzsuite::projdb::SnapshotRows(*snapshot->vectors, snapshot->vectorRows, comId).release();
    return 1;
  }
  set = VectorParmsAccess().OfComponent(comId).release();
  return set ? 1 : 0;
}

int CProjectComponentsOpr::GetVectorID(int comId) {
  CString text;
  return CComponentsContainer::GetComAttribute(comId, L"VectorID", text) ? _wtoi(text) : 0;
}

int CProjectComponentsOpr::GetVectorID_Gj(int comId) {
  CString text;
  // The fallback depends on the attribute being absent: one that is present but holds no number
  // gives 0, as _wtoi does, and VectorID is not tried.
  if (CComponentsContainer::GetComAttribute(comId, L"VectorID_Gj", text)) return _wtoi(text);
  return GetVectorID(comId);
}

BOOL CProjectComponentsOpr::CheckDxsfwCom(int floorId, int& comId) {
  constexpr int kType = 1302;
  CAccessProject_ComponentsTable coms;
  CUIntArray ids;
  CStringArray names;
  if (coms.GetComsListData(floorId, kType, ids, names) && ids.GetSize() > 0) {
    // Takes the minimum itself instead of relying on the order of the list: ids 9, 4, 7 give 4.
    UINT lowest = ids[0];
    for (int i = 1; i < ids.GetSize(); ++i) lowest = ids[i] < lowest ? ids[i] : lowest;
    comId = static_cast<int>(lowest);
    return TRUE;
  }
  return coms.InsertComponent(kType, floorId, L"地下室范围", comId);
}
