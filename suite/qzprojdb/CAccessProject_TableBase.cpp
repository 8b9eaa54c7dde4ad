/*
 * Runs the SQL for one project table, whose definition supplies names, fields and the default
 * order. Reads go through WithDb and changes through WithWritableDb; both hold the shared
 * connection while the callback runs and clear the previous message before it. A failure comes
 * back as false or null with its text in error_, so a caller must read GetLastError before using
 * the same object again.
 */
#include "suite/qzprojdb/CAccessProject_TableBase.h"

#include <climits>

#include "suite/qzprojdb/detail/project_connection.h"
#include "suite/qztables/CSqliteDBStmt.h"

using qzsuite::projdb::ProjectConnection;
using qzsuite::projdb::SqlParam;

bool CAccessProject_TableBase::WithDb(const std::function<bool(CSqliteDataBase&)>& fn) {
  auto use = ProjectConnection::Instance().Acquire();
  if (!use.Db()) return Fail(L"没有打开的工程");
  error_.Empty();
  return fn(*use.Db());
}

bool CAccessProject_TableBase::WithWritableDb(const std::function<bool(CSqliteDataBase&)>& fn) {
  auto use = ProjectConnection::Instance().Acquire();
  if (!use.Db()) return Fail(L"没有打开的工程");
  // A damaged database is still open and can be read, so Db() is not null for it; this check stops
  // the change before fn gets the database.
  const CString damage = ProjectConnection::Instance().Damage();
  if (!damage.IsEmpty()) return Fail(L"工程数据库已损坏,以只读方式打开,不能保存: " + damage);
  error_.Empty();
  return fn(*use.Db());
}

std::unique_ptr<CSQLDataSet> CAccessProject_TableBase::Load(const CString& where, const std::vector<SqlParam>& params,
                                                            const wchar_t* orderBy) {
  std::unique_ptr<CSQLDataSet> set;
  // The result of WithDb needs no check: set is filled only after LoadRows has succeeded, so null
  // already means failure.
  WithDb([&](CSqliteDataBase& db) {
    auto rows = qztables::EmptyTableSet(table_);
    if (!qztables::LoadRows(db, table_, where, params, orderBy, *rows, error_)) return false;
    set = std::move(rows);
    return true;
  });
  return set;
}

std::unique_ptr<CSQLDataSet> CAccessProject_TableBase::GetDataSet() { return Load({}, {}); }

std::unique_ptr<CSQLDataSet> CAccessProject_TableBase::GetEmptyDataSet() const {
  return qzsuite::projdb::EmptyTableSet(table_);
}

BOOL CAccessProject_TableBase::SaveDataSet(NDataModelDataSet& set) {
  return WithWritableDb([&](CSqliteDataBase& db) { return qztables::SaveRows(db, table_, set, error_); });
}

bool CAccessProject_TableBase::ReadColumns(std::initializer_list<const wchar_t*> columns,
                                           const std::function<void(const CSqliteDBStmt&)>& row) {
  CString list;
  for (const wchar_t* c : columns) {
    // Names go into the SQL as text, not as bound values, so each must first be found in the
    // table. One unknown name refuses the whole read before a row is handed over.
    if (c == nullptr || table_.Find(c) == nullptr) return Fail(CString(L"数据表 ") + table_.name + L" 没有字段 " + (c ? c : L""));
    list += (list.IsEmpty() ? L"" : L", ") + qztables::Quoted(c);
  }
  if (list.IsEmpty()) return Fail(CString(L"数据表 ") + table_.name + L": 没有要读的字段");
  const CString sql = L"SELECT " + list + L" FROM " + qztables::Quoted(table_.name) + L" ORDER BY " + table_.orderBy;
  return WithDb([&](CSqliteDataBase& db) {
    CSqliteDBStmt st(db);
    if (!st.Prepare(sql)) return Fail(CString(L"读取数据表 ") + table_.name + L" 失败: " + db.GetLastError());
    for (;;) {
      switch (st.Step()) {
        // continue goes on to the next step of the for loop, while the break of eError leaves just
        // the switch and lands on the Fail below.
        case CSqliteDBStmt::eRow: row(st); continue;
        case CSqliteDBStmt::eDone: return true;
        case CSqliteDBStmt::eError: break;
      }
      return Fail(CString(L"读取数据表 ") + table_.name + L" 失败: " + st.GetLastError());
    }
  });
}

bool CAccessProject_TableBase::Execute(const CString& sql, const std::vector<SqlParam>& params) {
  return WithWritableDb([&](CSqliteDataBase& db) {
    CSqliteDBStmt st(db);
    if (!st.Prepare(sql) || !qzsuite::projdb::BindParams(st, params) || st.Step() != CSqliteDBStmt::eDone)
      return Fail(db.GetLastError());
    return true;
  });
}

namespace {

// The first row of a query, or why there is none: 1 a row, 0 none, -1 an error.
int FirstRow(CSqliteDBStmt& st, CSqliteDataBase& db, const CString& sql, const std::vector<SqlParam>& params) {
  if (!st.Prepare(sql) || !qzsuite::projdb::BindParams(st, params)) return -1;
  switch (st.Step()) {
    case CSqliteDBStmt::eRow: return 1;
    case CSqliteDBStmt::eDone: return 0;
    case CSqliteDBStmt::eError: break;
  }
  return -1;
}

}  // namespace

bool CAccessProject_TableBase::QueryText(const CString& sql, const std::vector<SqlParam>& params, CString& out) {
  return WithDb([&](CSqliteDataBase& db) {
    CSqliteDBStmt st(db);
    const int found = FirstRow(st, db, sql, params);
    if (found < 0) return Fail(db.GetLastError());
    // No row is not an error: the result is false but error_ stays empty, which tells it apart
    // from a failed query. out is left as it was.
    if (found == 0) return false;
    out = st.GetText(0);
    return true;
  });
}

bool CAccessProject_TableBase::QueryInt(const CString& sql, const std::vector<SqlParam>& params, int& out) {
  return WithDb([&](CSqliteDataBase& db) {
    CSqliteDBStmt st(db);
    const int found = FirstRow(st, db, sql, params);
    if (found < 0) return Fail(db.GetLastError());
    // SQL NULL counts as no value, as with MAX over an empty table, which still yields one row.
    if (found == 0 || st.IsNull(0)) return false;
    const long long v = st.GetInt64(0);
    // SQLite integers have 64 bits, so a value outside int is held at the nearest limit:
    // 3000000000 becomes 2147483647.
    out = v > INT_MAX ? INT_MAX : (v < INT_MIN ? INT_MIN : static_cast<int>(v));
    return true;
  });
}
