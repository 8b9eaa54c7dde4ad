/*
 * Maintains an index from a single drawing handle to the result rows whose "|"-joined lists
 * contain it. EnsureResultHandleIndex creates the index, a queue and triggers in the given schema;
 * the triggers only drop stale entries and note which rows changed. CatchUpResultHandleIndex later
 * splits the lists of the queued rows into entries and empties the queue, so it must run after
 * Ensure and before a lookup relies on the index. The number src keeps the source tables apart in
 * both.
 */
#include "suite/qzprojdb/CResultHandleIndex.h"

#include <vector>

#include "suite/qztables/CSqliteDBStmt.h"

namespace qzsuite::projdb {

namespace {

// The numbers are stored in index and queue rows and form part of the trigger names, so each must
// stay with its table once a database holds them.
const ResultHandleSource kSources[] = {{0, L"Result"}, {1, L"swlresult"}};

// Every name here comes from code (schema aliases, table and column names
// of the schema), never from outside input.
bool Exec(CSqliteDataBase& db, const CString& sql, CString& error) {
  if (db.Exec(sql)) return true;
  error = db.GetLastError();
  return false;
}

// 1 when the schema holds an object of the type and name, 0 when not, -1 on a failure.
int Exists(CSqliteDataBase& db, const wchar_t* schema, const wchar_t* type, const CString& name, CString& error) {
  CSqliteDBStmt st(db);
  CString sql;
  // The schema is formatted in because SQLite cannot bind an identifier; type and name are
  // compared as values and so are bound. NOCASE follows SQLite, whose object names ignore case.
  sql.Format(L"SELECT 1 FROM %s.sqlite_master WHERE type = ?1 AND name = ?2 COLLATE NOCASE", schema);
  if (!st.Prepare(sql) || !st.Bind_Text(1, type) || !st.Bind_Text(2, name)) {
    error = db.GetLastError();
    return -1;
  }
  const auto step = st.Step();
  if (step == CSqliteDBStmt::eError) {
    error = db.GetLastError();
    return -1;
  }
  return step == CSqliteDBStmt::eRow ? 1 : 0;
}

}  // namespace

const ResultHandleSource* ResultHandleSources(int& count) {
  count = static_cast<int>(sizeof(kSources) / sizeof(kSources[0]));
  return kSources;
}

bool HandleListColumns(CSqliteDataBase& db, const wchar_t* schema, const wchar_t* table, CString& stored,
                       std::vector<CString>& columns, CString& error) {
  columns.clear();
  CSqliteDBStmt st(db);
  CString sql;
  sql.Format(L"SELECT name FROM %s.sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE", schema);
  if (!st.Prepare(sql) || !st.Bind_Text(1, table)) {
    error = db.GetLastError();
    return false;
  }
  const auto found = st.Step();
  // A missing table is no failure: columns is empty and stored is left as it came in. Callers
  // detect this with stored.IsEmpty(), so they must pass a fresh string.
  if (found == CSqliteDBStmt::eDone) return true;
  if (found != CSqliteDBStmt::eRow) {
    error = db.GetLastError();
    return false;
  }
  stored = st.GetText(0);
  CSqliteDBStmt info(db);
  if (!info.Prepare(L"SELECT name FROM pragma_table_info(?1, ?2)") || !info.Bind_Text(1, stored) ||
      !info.Bind_Text(2, schema)) {
    error = db.GetLastError();
    return false;
  }
  CString cad, fj;
  for (auto step = info.Step(); step != CSqliteDBStmt::eDone; step = info.Step()) {
    if (step != CSqliteDBStmt::eRow) {
      error = db.GetLastError();
      return false;
    }
    const CString name = info.GetText(0);
    if (name.CompareNoCase(L"cadhandle") == 0) cad = name;
    if (name.CompareNoCase(L"fjhandle") == 0) fj = name;
  }
  // cadhandle is column 0, fjhandle column 1.
  if (!cad.IsEmpty()) columns.push_back(cad);
  // An empty name fills position 0 when cadhandle is missing, so a table with fjhandle alone gives
  // two entries and fjhandle keeps column number 1 in the index.
  if (!fj.IsEmpty()) {
    if (cad.IsEmpty()) columns.push_back(CString());
    columns.push_back(fj);
  }
  return true;
}

bool EnsureResultHandleIndex(CSqliteDataBase& db, const wchar_t* schema, CString& error) {
  // Asked before the CREATE statements, since afterwards the table exists in either case and a
  // newly made, empty index could not be told from an old one.
  const int indexed = Exists(db, schema, L"table", L"ResultHandleIndex", error);
  if (indexed < 0) return false;
  CString sql;
  // The queue's primary key, with INSERT OR IGNORE, holds a row once however often it changes. One
  // index serves searches by handle, the other the deletes by src and ref.
  sql.Format(L"CREATE TABLE IF NOT EXISTS %s.ResultHandleIndex(src INTEGER, ref INTEGER, col INTEGER, handle TEXT);"
             L"CREATE INDEX IF NOT EXISTS %s.ResultHandleIndex_handle ON ResultHandleIndex(handle, src);"
             L"CREATE INDEX IF NOT EXISTS %s.ResultHandleIndex_ref ON ResultHandleIndex(src, ref);"
             L"CREATE TABLE IF NOT EXISTS %s.ResultHandleQueue(src INTEGER, ref INTEGER, PRIMARY KEY(src, ref)) "
             L"WITHOUT ROWID;",
             schema, schema, schema, schema);
  if (!Exec(db, sql, error)) return false;
  for (const ResultHandleSource& s : kSources) {
    CString stored;
    std::vector<CString> columns;
    if (!HandleListColumns(db, schema, s.table, stored, columns, error)) return false;
    if (stored.IsEmpty()) continue;
    CString name;
    name.Format(L"ResultHandle_del_%d", s.src);
    // The delete trigger is created last of the three, so finding it means the other two were
    // created as well.
    const int had = Exists(db, schema, L"trigger", name, error);
    if (had < 0) return false;
    // If the triggers stood but the index table was missing, the work below still runs, because
    // the new index needs all rows queued again.
    if (had == 1 && indexed == 1) continue;
    CString triggers;
    // The update trigger removes entries under OLD.id and queues NEW.id, so a row whose id changes
    // leaves no entry under the former one. Inside the bodies the tables carry no schema, as
    // SQLite does not accept qualified names there and looks in the trigger's own schema.
    triggers.Format(
        L"CREATE TRIGGER IF NOT EXISTS %s.ResultHandle_ins_%d AFTER INSERT ON \"%s\" BEGIN "
        L"INSERT OR IGNORE INTO ResultHandleQueue(src, ref) VALUES (%d, NEW.id); END;"
        L"CREATE TRIGGER IF NOT EXISTS %s.ResultHandle_upd_%d AFTER UPDATE ON \"%s\" BEGIN "
        L"DELETE FROM ResultHandleIndex WHERE src = %d AND ref = OLD.id; "
        L"INSERT OR IGNORE INTO ResultHandleQueue(src, ref) VALUES (%d, NEW.id); END;"
        L"CREATE TRIGGER IF NOT EXISTS %s.ResultHandle_del_%d AFTER DELETE ON \"%s\" BEGIN "
        L"DELETE FROM ResultHandleIndex WHERE src = %d AND ref = OLD.id; "
        L"DELETE FROM ResultHandleQueue WHERE src = %d AND ref = OLD.id; END;",
        schema, s.src, stored, s.src, schema, s.src, stored, s.src, s.src, schema, s.src, stored, s.src, s.src);
    if (!Exec(db, triggers, error)) return false;
    // Rows written before the triggers stood are queued once.
    CString queue;
    // Entries of this source go first: a row deleted while no trigger stood is not queued, so its
    // old entries would otherwise remain.
    queue.Format(L"DELETE FROM %s.ResultHandleIndex WHERE src = %d;"
                 L"INSERT OR IGNORE INTO %s.ResultHandleQueue(src, ref) SELECT %d, id FROM %s.\"%s\" WHERE id IS NOT NULL;",
                 schema, s.src, schema, s.src, schema, stored);
    if (!Exec(db, queue, error)) return false;
  }
  return true;
}

bool CatchUpResultHandleIndex(CSqliteDataBase& db, const wchar_t* schema, CString& error) {
  for (const ResultHandleSource& s : kSources) {
    CString stored;
    std::vector<CString> columns;
    if (!HandleListColumns(db, schema, s.table, stored, columns, error)) return false;
    if (stored.IsEmpty()) continue;
    CString clear;
    // Removes what the queued rows already have, so a run repeated after a failure part-way does
    // not enter handles twice.
    clear.Format(L"DELETE FROM %s.ResultHandleIndex WHERE src = %d AND ref IN "
                 L"(SELECT ref FROM %s.ResultHandleQueue WHERE src = %d)",
                 schema, s.src, schema, s.src);
    if (!Exec(db, clear, error)) return false;
    for (std::size_t col = 0; col < columns.size(); ++col) {
      // Skips the placeholder of a missing cadhandle while col still advances, so fjhandle is
      // written as column 1.
      if (columns[col].IsEmpty()) continue;
      // Each step takes the list up to its next "|"; the "|" appended makes
      // the last handle end like the others.
      CString split;
      // "A1|B2" starts as the rest "A1|B2|", then yields A1 with "B2|" left and B2 with nothing
      // left, which stops the recursion. The empty handle of the starting row, and one from a
      // doubled "|", fall to the last WHERE. DISTINCT enters a handle once per row and column even
      // when the list repeats it.
      split.Format(
          L"WITH RECURSIVE s(ref, handle, rest) AS ("
          L"SELECT R.id, '', CAST(R.\"%s\" AS TEXT) || '|' FROM %s.\"%s\" AS R "
          L"JOIN %s.ResultHandleQueue AS Q ON Q.src = %d AND Q.ref = R.id "
          L"WHERE length(R.\"%s\") > 0 "
          L"UNION ALL "
          L"SELECT ref, substr(rest, 1, instr(rest, '|') - 1), substr(rest, instr(rest, '|') + 1) "
          L"FROM s WHERE length(rest) > 0) "
          L"INSERT INTO %s.ResultHandleIndex(src, ref, col, handle) "
          L"SELECT DISTINCT %d, ref, %d, handle FROM s WHERE length(handle) > 0",
          columns[col], schema, stored, schema, s.src, columns[col], schema, s.src,
          static_cast<int>(col));
      if (!Exec(db, split, error)) return false;
    }
    CString done;
    // Emptied only after each column was split, so an earlier failure leaves the rows queued for
    // the next call. Queued ids whose row no longer exists match nothing in the join and go here
    // too.
    done.Format(L"DELETE FROM %s.ResultHandleQueue WHERE src = %d", schema, s.src);
    if (!Exec(db, done, error)) return false;
  }
  return true;
}

}  // namespace qzsuite::projdb
