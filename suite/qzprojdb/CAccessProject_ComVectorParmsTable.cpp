/*
 * Reads and replaces the section-graph parameters of one component. The constructor makes sure the
 * table exists, so the later calls can rely on it. Writing deletes the component's old rows and
 * inserts the new ones inside one transaction, which takes effect only at Commit.
 */
#include "suite/qzprojdb/CAccessProject_ComVectorParmsTable.h"

#include "suite/qzprojdata/CProject_VectorParmsTable.h"
#include "suite/qzprojdb/detail/component_tool_tables.h"
#include "suite/qztables/CSqliteDBStmt.h"

using F = CProject_VectorParmsTable::CFieldInfo;
using qzsuite::projdb::SqlParam;

CAccessProject_ComVectorParmsTable::CAccessProject_ComVectorParmsTable()
    : CAccessProject_TableBase(qzsuite::projdb::ComVectorParmsTableDef()) {
  WithDb([this](CSqliteDataBase& db) { return qzsuite::projdb::EnsureComponentToolTables(db, error_); });
}

std::unique_ptr<CSQLDataSet> CAccessProject_ComVectorParmsTable::GetVectorParmDataSet(int comId) {
  return Load(L"\"comid\" = ?1", {SqlParam(static_cast<long long>(comId))});
}

BOOL CAccessProject_ComVectorParmsTable::SetVectorParmDataSet(int comId, const NDataModelDataSet& set) {
  // Without a parmname field the insert loop is skipped, so the call just clears the component's
  // rows.
  const bool names = set.FindField(F::parmname) >= 0;
  return WithDb([&](CSqliteDataBase& db) {
    CSqliteTransaction tx(db);
    CSqliteDBStmt del(db), ins(db);
    if (!tx.IsActive() || !del.Prepare(L"DELETE FROM \"ComVectorParms\" WHERE \"comid\" = ?1") ||
        !del.Bind_Int(1, comId) || del.Step() != CSqliteDBStmt::eDone ||
        !ins.Prepare(L"INSERT INTO \"ComVectorParms\" (\"comid\", \"parmname\", \"parmvalue\") VALUES (?1, ?2, ?3)"))
      return Fail(db.GetLastError());
    for (int r = 1; names && r <= set.GetRowCount(); ++r) {
      // The one prepared insert serves all rows; Reset makes it ready for the next row's values
      // after a finished step.
      if (!ins.Bind_Int(1, comId) || !ins.Bind_Text(2, set.GetAsString(F::parmname, r)) ||
          !ins.Bind_Text(3, set.GetAsString(F::parmvalue, r)) || ins.Step() != CSqliteDBStmt::eDone || !ins.Reset())
        return Fail(db.GetLastError());
    }
    // The earlier returns leave without reaching this Commit, which keeps the old rows in place on
    // a failure.
    return tx.Commit() ? true : Fail(db.GetLastError());
  }) ? TRUE : FALSE;
}
