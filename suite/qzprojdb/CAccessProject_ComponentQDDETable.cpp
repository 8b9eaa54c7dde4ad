/*
 * Reads and deletes the bill/quota rows of a component and offers them in two reduced forms.
 * GetComID_QDDEDataSet copies four fields of the stored rows into a plain data set, and
 * GetQDDE_DataInfo builds its list of names from that set. Both clear the caller's pointer first,
 * so it is null whenever they return FALSE.
 */
#include "suite/qzprojdb/CAccessProject_ComponentQDDETable.h"

CAccessProject_ComponentQDDETable::CAccessProject_ComponentQDDETable()
    : CAccessProject_TableBase(qzsuite::projdb::ComponentQDDETableDef()) {}

std::unique_ptr<CSQLDataSet> CAccessProject_ComponentQDDETable::GetDataSetQdde() { return GetDataSet(); }

BOOL CAccessProject_ComponentQDDETable::Delete_QDDEDataSet(int comId) {
  return Execute(L"DELETE FROM \"ComponentQDDE\" WHERE \"comid\" = ?1",
                 {qzsuite::projdb::SqlParam(static_cast<long long>(comId))})
             ? TRUE
             : FALSE;
}

BOOL CAccessProject_ComponentQDDETable::GetComID_QDDEDataSet(int comId, std::unique_ptr<NDataModelDataSet>& set) {
  set.reset();
  if (comId < 1) return FALSE;
  using F = CProject_ComponentQDDETable::CFieldInfo;
  // The order groups rows by sortqdid, then follows SortID; the row id settles ties, so the result
  // order is stable.
  auto rows = Load(L"\"comid\" = ?1", {qzsuite::projdb::SqlParam(static_cast<long long>(comId))},
                   L"\"sortqdid\", \"SortID\", \"id\"");
  if (!rows) return FALSE;
  set = std::make_unique<NDataModelDataSet>();
  set->AddField(L"id", ftString);
  set->AddField(L"name", ftString);
  set->AddField(L"code", ftString);
  set->AddField(L"qddetype", ftInteger);
  for (int r = 1; r <= rows->GetRowCount(); ++r) {
    const int to = set->InsertRow(0);
    // The "id" handed out is the stored sortqdid, not the row's own key, so it must not be used to
    // address a table row.
    set->SetAsString(L"id", to, rows->GetAsString(F::sortqdid, r));
    set->SetAsString(L"name", to, rows->GetAsString(F::name, r));
    set->SetAsString(L"code", to, rows->GetAsString(F::code, r));
    set->SetAsInteger(L"qddetype", to, rows->GetAsInteger(F::qddetype, r));
  }
  return TRUE;
}

BOOL CAccessProject_ComponentQDDETable::GetQDDE_DataInfo(int comId, std::unique_ptr<CQDDEDataInfo>& info) {
  info.reset();
  std::unique_ptr<NDataModelDataSet> set;
  if (!GetComID_QDDEDataSet(comId, set)) return FALSE;
  // Only rows with qddetype 1 are added, by name; if there are none, the result is an empty list
  // and still TRUE.
  info = std::make_unique<CQDDEDataInfo>();
  for (int r = 1; r <= set->GetRowCount(); ++r)
    if (set->GetAsInteger(L"qddetype", r) == 1) info->Add(CQDDERowInfo(set->GetAsString(L"name", r)));
  return TRUE;
}
