/*
 * Stores what belongs to a component in three tables, selecting rows by a bound comid. Bill/quota
 * rows and section-graph parameters are written by one shared routine that deletes the old rows
 * and saves renumbered copies in a single transaction. The rebar graphic is a blob instead: its
 * rows are loaded, changed in memory and saved back. DeleteComponentExtras clears all three
 * through the same write methods, by giving them nothing to store.
 */
#include "suite/qzprojdb/CAccessProject_ComponentExtraTables.h"

using qzsuite::projdb::SqlParam;

namespace {

SqlParam Id(int comId) { return SqlParam(static_cast<long long>(comId)); }

// The component's rows of a per-component table become copies of rows: the
// key and comid fields are the table's and the component's; the order is
// the rows' order.
bool ReplaceComponentRows(CSqliteDataBase& db, const qzsuite::projdb::TableDef& table, int comId,
                          const NDataModelDataSet& rows, CString& error) {
  CSqliteTransaction tx(db);
  if (!tx.IsActive()) {
    error = db.GetLastError();
    return false;
  }
  CSqliteDBStmt del(db);
  // A table name cannot be a bound parameter in SQL, so it is quoted into the text, while the
  // component id is bound.
  const CString sql = L"DELETE FROM " + qzsuite::projdb::Quoted(table.name) + L" WHERE \"comid\" = ?1";
  if (!del.Prepare(sql) || !qzsuite::projdb::BindParams(del, {Id(comId)}) || del.Step() != CSqliteDBStmt::eDone) {
    error = db.GetLastError();
    return false;
  }
  // The copies go into a set built from the table definition, so the given rows may lack columns
  // or carry extra ones: missing columns are not set, extra ones are ignored.
  auto fresh = qzsuite::projdb::EmptyTableSet(table);
  for (int r = 1; r <= rows.GetRowCount(); ++r) {
    const int nr = fresh->InsertRow(0);
    fresh->SetNull(table.key, nr);  // the table gives the row its id
    for (const qzsuite::projdb::ColumnDef& c : table.columns) {
      const CString field(c.name);
      if (field == table.key || field == L"comid" || rows.FindField(c.name) < 0) continue;
      // The source's own SortID is not copied, because the row's position replaces it below: the
      // third row gets 3, whatever it held before.
      if (field == L"SortID") continue;
      fresh->SetAsString(c.name, nr, rows.GetAsString(c.name, r));
    }
    fresh->SetAsInteger(L"comid", nr, comId);
    if (table.Find(L"SortID")) fresh->SetAsInteger(L"SortID", nr, r);
  }
  // Saving runs inside the transaction opened above, so the delete and the new rows are committed
  // together.
  if (!qztables::SaveRows(db, table, *fresh, error)) return false;
  if (!tx.Commit()) {
    error = db.GetLastError();
    return false;
  }
  return true;
}

}  // namespace

// The per-component reads and writes of CAccessProject_ComponentQDDETable.
std::unique_ptr<CSQLDataSet> CAccessProject_ComponentQDDETable::GetQDDEDataSet(int comId) {
  return Load(L"\"comid\" = ?1", {Id(comId)});
}

// An empty set is valid input and leaves the component without rows.
BOOL CAccessProject_ComponentQDDETable::SetComID_NewQDDEDataSet(int comId, const NDataModelDataSet& rows) {
  return WithDb([&](CSqliteDataBase& db) { return ReplaceComponentRows(db, table_, comId, rows, error_); }) ? TRUE
                                                                                                        : FALSE;
}

CAccessProject_VectorParmsTable::CAccessProject_VectorParmsTable()
    : CAccessProject_TableBase(qzsuite::projdb::VectorParmsTableDef()) {}

std::unique_ptr<CSQLDataSet> CAccessProject_VectorParmsTable::GetVectorParmDataSet(int comId) {
  return Load(L"\"comid\" = ?1", {Id(comId)});
}

BOOL CAccessProject_VectorParmsTable::SetVectorParmDataSet(int comId, const NDataModelDataSet& rows) {
  return WithDb([&](CSqliteDataBase& db) { return ReplaceComponentRows(db, table_, comId, rows, error_); }) ? TRUE
                                                                                                        : FALSE;
}

CAccessProject_OwnGangjinVectorTable::CAccessProject_OwnGangjinVectorTable()
    : CAccessProject_TableBase(qzsuite::projdb::OwnGangjinVectorTableDef()) {}

BOOL CAccessProject_OwnGangjinVectorTable::GetOwnGangjinVector(int comId, BYTE*& buffer, int& size) {
  // Both outputs are cleared first, so that every FALSE return leaves a null buffer and size 0.
  buffer = nullptr;
  size = 0;
  auto rows = Load(L"\"comid\" = ?1", {Id(comId)});
  NBlob data;
  // Only the first row is read, and an empty blob counts as no graphic.
  if (!rows || rows->GetRowCount() < 1 || !rows->GetBlob(CProject_OwnGangjinVectorTable::CFieldInfo::data, 1, data) ||
      data.empty())
    return FALSE;
  buffer = new BYTE[data.size()];
  std::copy(data.begin(), data.end(), buffer);
  size = static_cast<int>(data.size());
  return TRUE;
}

BOOL CAccessProject_OwnGangjinVectorTable::SetOwnGangJinVector(int comId, const BYTE* buffer, int size) {
  using F = CProject_OwnGangjinVectorTable::CFieldInfo;
  // A null buffer is accepted only with size 0, the form that removes the graphic; other bad input
  // is refused before any row is loaded.
  if (size < 0 || (size > 0 && buffer == nullptr)) {
    Fail(L"钢筋图形数据无效");
    return FALSE;
  }
  // A null set means the load failed, while a component without a graphic gives a set with no rows
  // and goes on.
  auto rows = Load(L"\"comid\" = ?1", {Id(comId)});
  if (!rows) return FALSE;
  while (rows->GetRowCount() > 0) rows->DeleteRow(1);
  // At size 0 no row is added, so the save below carries only the deletions.
  if (size > 0) {
    const int r = rows->InsertRow(0);
    rows->SetAsInteger(F::comid, r, comId);
    rows->SetBlob(F::data, r, buffer, static_cast<std::size_t>(size));
  }
  return SaveDataSet(*rows);
}

BOOL DeleteComponentExtras(int comId) {
  CAccessProject_ComponentQDDETable qdde;
  CAccessProject_VectorParmsTable vectors;
  CAccessProject_OwnGangjinVectorTable rebar;
  auto none = qdde.GetEmptyDataSet();
  auto noVectors = vectors.GetEmptyDataSet();
  // The && stops at the first failure, so TRUE means that all three removals succeeded.
  return qdde.SetComID_NewQDDEDataSet(comId, *none) && vectors.SetVectorParmDataSet(comId, *noVectors) &&
         rebar.SetOwnGangJinVector(comId, nullptr, 0);
}
