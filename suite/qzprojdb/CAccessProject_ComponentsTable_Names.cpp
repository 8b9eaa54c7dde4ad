// Component look-up and creation by name, for the tools that copy components.
#include "suite/qzprojdb/CAccessProject_ComponentsTable.h"

#include "suite/qzprojdb/CAccessProject_ComponentExtraTables.h"

using qzsuite::projdb::SqlParam;

BOOL CAccessProject_ComponentsTable::FindComponent_ComName(const CString& name, int comType, int& comId,
                                                           int floorId) {
  // The result goes into a local first, so comId keeps the caller's value when nothing is found.
  int id = 0;
  if (!QueryInt(L"SELECT \"id\" FROM \"Components\" WHERE \"comname\" = ?1 AND \"comtype\" = ?2 AND \"floorid\" = ?3 "
                L"ORDER BY \"id\" LIMIT 1",
                {SqlParam(name), SqlParam(static_cast<long long>(comType)), SqlParam(static_cast<long long>(floorId))},
                id))
    return FALSE;
  comId = id;
  return TRUE;
}

BOOL CAccessProject_ComponentsTable::InsertComponent(int comType, int floorId, const CString& name, int& comId) {
  int next = 0;
  // Ids count over the whole table: with 3 and 7 present the new id is 8. On an empty table max is
  // NULL, which coalesce turns into 0, so the first id is 1. After 7 is deleted the next id is 4,
  // so the highest id can come back.
  if (!QueryInt(L"SELECT coalesce(max(\"id\"), 0) + 1 FROM \"Components\"", {}, next)) return FALSE;
  int show = 0;
  // The show id counts per floor, unlike the id: the first component on a floor gets 1 whatever
  // the other floors hold.
  QueryInt(L"SELECT coalesce(max(\"showid\"), 0) + 1 FROM \"Components\" WHERE \"floorid\" = ?1",
           {SqlParam(static_cast<long long>(floorId))}, show);
  if (!Execute(L"INSERT INTO \"Components\" (\"id\", \"floorid\", \"comtype\", \"comname\", \"showid\", \"bz\") "
               L"VALUES (?1, ?2, ?3, ?4, ?5, '')",
               {SqlParam(static_cast<long long>(next)), SqlParam(static_cast<long long>(floorId)),
                SqlParam(static_cast<long long>(comType)), SqlParam(name), SqlParam(static_cast<long long>(show))}))
    return FALSE;
  // Handed out only after the INSERT succeeded, so comId never names a row that was not written.
  comId = next;
  return TRUE;
}

CString CAccessProject_ComponentsTable::GetComponentBz(int comId) {
  CString bz;
  // A row whose remark is NULL reads as empty text, the same as a component that does not exist.
  QueryText(L"SELECT coalesce(\"bz\", '') FROM \"Components\" WHERE \"id\" = ?1",
            {SqlParam(static_cast<long long>(comId))}, bz);
  return bz;
}

BOOL CAccessProject_ComponentsTable::SetComponentBz(int comId, const CString& bz) {
  return Execute(L"UPDATE \"Components\" SET \"bz\" = ?1 WHERE \"id\" = ?2",
                 {SqlParam(bz), SqlParam(static_cast<long long>(comId))})
             ? TRUE
             : FALSE;
}

BOOL CAccessProject_ComponentsTable::DeleteComponent(int comId) {
  const SqlParam id(static_cast<long long>(comId));
  // The dependent rows go before the component row, and && stops at the first failure. The
  // component row therefore stays in place when its parameter, bill or quota rows could not be
  // removed.
  const bool parms = Execute(L"DELETE FROM \"ComParmsSet_ComId\" WHERE \"comid\" = ?1", {id}) && DeleteComponentExtras(comId);
  return parms && Execute(L"DELETE FROM \"Components\" WHERE \"id\" = ?1", {id}) ? TRUE : FALSE;
}

std::unique_ptr<CSQLDataSet> CAccessProject_ComponentsTable::GetQDDEDataSet(int comId) {
  // The table object lives only for this call; the set passes to the caller through the
  // unique_ptr.
  return CAccessProject_ComponentQDDETable().GetQDDEDataSet(comId);
}

std::unique_ptr<CSQLDataSet> CAccessProject_ComponentsTable::GetVectorParmDataSet(int comId) {
  return CAccessProject_VectorParmsTable().GetVectorParmDataSet(comId);
}
