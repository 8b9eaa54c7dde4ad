#include "suite/qzprojdb/CAccessProject_EditOtherItemTable.h"

#include "suite/qztables/CSqliteDBStmt.h"

namespace {

// floorid is the "%d" text of a floor id; compare it as that text.
constexpr const wchar_t* kOrphan =
    L"\"floorid\" IS NULL OR \"floorid\" NOT IN (SELECT CAST(\"id\" AS TEXT) FROM \"Floor\")";

// One count query; -1 when it cannot be read (a damaged page, a bad table).
long long Count(CSqliteDataBase& db, const CString& sql) {
  CSqliteDBStmt st(db);
  if (!st.Prepare(sql) || st.Step() != CSqliteDBStmt::eRow || st.IsNull(0)) return -1;
  return st.GetInt64(0);
}

CString ColumnList(const qzsuite::projdb::TableDef& table) {
  CString list;
  for (const auto& c : table.columns) {
    if (!list.IsEmpty()) list += L", ";
    list += qzsuite::projdb::Quoted(c.name);
  }
  return list;
}

}  // namespace

CAccessProject_EditOtherItemTable::CAccessProject_EditOtherItemTable()
    : CAccessProject_TableBase(qzsuite::projdb::EditOtherItemTableDef()) {}

BOOL CAccessProject_EditOtherItemTable::RemoveDirtyData() {
  CString report;
  return RemoveDirtyData(report);
}

BOOL CAccessProject_EditOtherItemTable::RemoveDirtyData(CString& report) {
  report.Empty();
  const bool checked = WithWritableDb([&](CSqliteDataBase& db) {
    CSqliteTransaction tx(db);
    if (!tx.IsActive()) return Fail(db.GetLastError());
    const long long orphans = Count(db, CString(L"SELECT count(*) FROM \"EditOtherItem\" WHERE ") + kOrphan);
    if (orphans == 0) return true;
    // A floor table that is empty, cannot be read to its end or holds ids
    // that are not integers cannot tell an orphan from a row of a floor.
    const long long floors = Count(db, L"SELECT count(*) FROM \"Floor\"");
    const long long integerIds = Count(db, L"SELECT count(*) FROM \"Floor\" WHERE typeof(\"id\") = 'integer'");
    if (floors <= 0 || integerIds != floors) {
      return Fail(floors < 0 ? L"楼层表无法完整读取" : floors == 0 ? L"楼层表中没有楼层" : L"楼层表中有不是整数的楼层编号");
    }
    if (orphans < 0) return Fail(db.GetLastError());
    const auto& removed = qzsuite::projdb::RemovedOtherItemTableDef();
    if (!qztables::TableExists(db, removed.name) && !qztables::CreateTable(db, removed)) return Fail(db.GetLastError());
    const CString columns = ColumnList(table_);
    const CString move = L"INSERT INTO " + qzsuite::projdb::Quoted(removed.name) + L" (" + columns +
                         L", \"removed_at\") SELECT " + columns + L", datetime('now') FROM \"EditOtherItem\" WHERE " +
                         kOrphan;
    if (!db.Exec(move) || !db.Exec(CString(L"DELETE FROM \"EditOtherItem\" WHERE ") + kOrphan) || !tx.Commit())
      return Fail(db.GetLastError());
    report.Format(L"已将 %lld 行不属于任何楼层的其他项目移到数据表 %s 中,可从中恢复", orphans, removed.name);
    return true;
  });
  if (!checked) report = L"未清理不属于任何楼层的其他项目,所有行均保留: " + error_;
  return checked ? TRUE : FALSE;
}
