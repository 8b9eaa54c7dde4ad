// One SQLite database connection of the suite, and a transaction scope on it.
// Paths and every text are wide; SQLite sees UTF-8.
#pragma once
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/text/cstring.h"

struct sqlite3;
struct sqlite3_stmt;

class CSqliteDataBase {
 public:
  CSqliteDataBase() = default;
  ~CSqliteDataBase();
  CSqliteDataBase(const CSqliteDataBase&) = delete;
  CSqliteDataBase& operator=(const CSqliteDataBase&) = delete;

  // Opens (and, when create, makes) a database file; ":memory:" gives a
  // private in-memory database. A path is always a file name, never a URI.
  // Closes any database open before.
  bool Open(const wchar_t* path, bool create = true);
  void Close();
  bool IsOpen() const { return db_ != nullptr; }

  // Runs fixed SQL text from code (one or more statements, no parameters).
  bool Exec(const wchar_t* sql);

  bool BeginTransaction();
  bool Commit();
  bool Rollback();
  bool InTransaction() const;

  // Attaches another database file under a plain-identifier alias.
  bool Attach(const wchar_t* path, const wchar_t* alias);
  bool Detach(const wchar_t* alias);

  long long LastInsertRowId() const;
  int Changes() const;  // rows changed by the last statement

  // The last failure's text; "" after a success.
  const CString& GetLastError() const { return error_; }
  void SetLastError(const CString& text) { error_ = text; }
  // Takes the connection's own message, prefixed with what was being done.
  bool FailWith(const wchar_t* what);

  sqlite3* Handle() const { return db_; }

  // Prepared statements kept for reuse by their UTF-8 SQL text (see
  // CSqliteDBStmt::PrepareKept). TakeKept hands one out (nullptr when none is
  // kept); Keep takes one back, reset, finalizing the oldest past kMaxKept.
  // Closing the database finalizes them all.
  static constexpr std::size_t kMaxKept = 32;
  sqlite3_stmt* TakeKept(const std::string& sql);
  void Keep(std::string sql, sqlite3_stmt* stmt);

 private:
  void FinalizeKept();

  sqlite3* db_ = nullptr;
  CString error_;
  std::mutex keptMutex_;
  std::vector<std::pair<std::string, sqlite3_stmt*>> kept_;  // the most recently kept last
};

// Begins a transaction (a savepoint when one is already open) and rolls it
// back on destruction unless Commit succeeded.
class CSqliteTransaction {
 public:
  explicit CSqliteTransaction(CSqliteDataBase& db);
  ~CSqliteTransaction();
  CSqliteTransaction(const CSqliteTransaction&) = delete;
  CSqliteTransaction& operator=(const CSqliteTransaction&) = delete;

  bool IsActive() const { return active_; }
  bool Commit();
  void Rollback();

 private:
  CSqliteDataBase& db_;
  bool active_ = false;
  bool savepoint_ = false;
};
