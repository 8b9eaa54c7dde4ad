/*
 * Opens and closes the connection, runs fixed SQL on it and keeps the text of the last failure,
 * which statements on this connection write to as well. The transaction scope at the end works
 * through the same Exec calls: it begins or sets a savepoint, and undoes the work unless Commit
 * succeeded.
 */
#include "suite/qztables/CSqliteDataBase.h"

#include <sqlite3.h>

#include "platform/text/crt.h"
#include "suite/qztables/CSqliteDBStmt.h"
#include "suite/qztables/SqlIdentifier.h"

namespace {

// This SQLite reads names starting "file:" as URIs, whose options could
// change what is opened; "./" keeps such a name a plain relative file name.
std::string PlainFileName(const wchar_t* path) {
  const CString p(path ? path : L"");
  // The prefix is compared in any case, so "FILE:a.db" also becomes "./FILE:a.db".
  if (_wcsnicmp(p, L"file:", 5) == 0) return "./" + p.ToUtf8();
  return p.ToUtf8();
}

}  // namespace

CSqliteDataBase::~CSqliteDataBase() { Close(); }

bool CSqliteDataBase::Open(const wchar_t* path, bool create) {
  Close();
  error_.Empty();
  if (!path || !*path) {
    error_ = L"no database file was named";
    return false;
  }
  const std::string name = PlainFileName(path);
  // Without the create flag, opening a file that does not exist fails.
  const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
  const int rc = sqlite3_open_v2(name.c_str(), &db_, flags, nullptr);
  if (rc != SQLITE_OK) {
    error_ = L"cannot open the database \"" + CString(path) + L"\": " +
             CString(db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
    // SQLite usually hands back a handle even when opening fails. It must be closed, but only
    // after its message was read above.
    sqlite3_close_v2(db_);
    db_ = nullptr;
    return false;
  }
  sqlite3_extended_result_codes(db_, 1);
  // Waits up to 5000 milliseconds for another connection's lock before a call fails as busy.
  sqlite3_busy_timeout(db_, 5000);
  return true;
}

void CSqliteDataBase::Close() {
  if (!db_) return;
  // close_v2 waits for statements still open, so none dangles.
  sqlite3_close_v2(db_);
  db_ = nullptr;
}

// Returns false so that callers can return its result directly. Call it before any other SQLite
// call on the connection, which could replace the message.
bool CSqliteDataBase::FailWith(const wchar_t* what) {
  error_ = CString(what) + L": " + CString(db_ ? sqlite3_errmsg(db_) : "the database is not open");
  return false;
}

bool CSqliteDataBase::Exec(const wchar_t* sql) {
  error_.Empty();
  if (!db_) return FailWith(L"cannot run SQL");
  char* message = nullptr;
  // Statements run in order up to the first failure; those before it stay in effect unless a
  // transaction undoes them.
  const int rc = sqlite3_exec(db_, CString(sql ? sql : L"").ToUtf8().c_str(), nullptr, nullptr, &message);
  if (rc != SQLITE_OK) {
    error_ = L"SQL failed: " + CString(message ? message : sqlite3_errstr(rc));
    // SQLite allocated the message, so SQLite must free it.
    sqlite3_free(message);
    return false;
  }
  return true;
}

bool CSqliteDataBase::BeginTransaction() { return Exec(L"BEGIN"); }
bool CSqliteDataBase::Commit() { return Exec(L"COMMIT"); }
bool CSqliteDataBase::Rollback() { return Exec(L"ROLLBACK"); }

// SQLite switches autocommit off from BEGIN until the transaction ends.
bool CSqliteDataBase::InTransaction() const { return db_ && sqlite3_get_autocommit(db_) == 0; }

bool CSqliteDataBase::Attach(const wchar_t* path, const wchar_t* alias) {
  error_.Empty();
  // The alias becomes part of the SQL text, so an empty result from quoting ends the call; the
  // path is bound as a value.
  const CString quoted = qztables::sql::QuoteIdentifier(alias);
  if (quoted.IsEmpty()) {
    error_ = L"\"" + CString(alias ? alias : L"") + L"\" is not a plain database alias";
    return false;
  }
  CSqliteDBStmt stmt(*this);
  if (!stmt.Prepare(L"ATTACH DATABASE ?1 AS " + quoted)) return false;
  const std::string name = PlainFileName(path);
  if (!stmt.Bind_Text(1, CString(name).GetString())) return false;
  return stmt.Step() == CSqliteDBStmt::eDone;
}

bool CSqliteDataBase::Detach(const wchar_t* alias) {
  error_.Empty();
  const CString quoted = qztables::sql::QuoteIdentifier(alias);
  if (quoted.IsEmpty()) {
    error_ = L"\"" + CString(alias ? alias : L"") + L"\" is not a plain database alias";
    return false;
  }
  return Exec(L"DETACH DATABASE " + quoted);
}

long long CSqliteDataBase::LastInsertRowId() const { return db_ ? sqlite3_last_insert_rowid(db_) : 0; }

int CSqliteDataBase::Changes() const { return db_ ? sqlite3_changes(db_) : 0; }

// --- transaction scope ------------------------------------------------------

CSqliteTransaction::CSqliteTransaction(CSqliteDataBase& db) : db_(db) {
  // Asked before Exec, because SQLite refuses a BEGIN inside an open transaction. Nested scopes
  // may share one savepoint name: SQLite takes the innermost of that name.
  savepoint_ = db_.InTransaction();
  active_ = db_.Exec(savepoint_ ? L"SAVEPOINT qz_transaction" : L"BEGIN");
}

CSqliteTransaction::~CSqliteTransaction() { Rollback(); }

bool CSqliteTransaction::Commit() {
  if (!active_) {
    db_.SetLastError(CString(L"no transaction is open"));
    return false;
  }
  // On failure active_ stays true, so the destructor still rolls back.
  if (!db_.Exec(savepoint_ ? L"RELEASE qz_transaction" : L"COMMIT")) return false;
  active_ = false;
  return true;
}

void CSqliteTransaction::Rollback() {
  if (!active_) return;
  active_ = false;
  // Keep the failure that caused the rollback as the last error.
  const CString cause = db_.GetLastError();
  if (savepoint_) {
    // ROLLBACK TO undoes the work but leaves the savepoint on the stack; the RELEASE after it
    // removes it.
    db_.Exec(L"ROLLBACK TO qz_transaction");
    db_.Exec(L"RELEASE qz_transaction");
  } else if (db_.InTransaction()) {
    // SQLite ends a transaction by itself after some errors, such as a full disk, and a ROLLBACK
    // would then fail; hence the check before it.
    db_.Exec(L"ROLLBACK");
  }
  db_.SetLastError(cause);
}
