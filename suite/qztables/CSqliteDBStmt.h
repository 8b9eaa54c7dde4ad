// One prepared SQLite statement: bind by index (from 1) or by name
// (":name"), step, read columns by index (from 0) or by name, reset.
// Every value reaches SQLite bound, never spliced into SQL text.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/text/cstring.h"
#include "platform/win/windef.h"
#include "suite/qztables/CSqliteDataBase.h"

struct sqlite3_stmt;

class CSqliteDBStmt {
 public:
  enum StepResult { eRow, eDone, eError };
  enum ColumnType { eNull, eInteger, eFloat, eText, eBlob };

  explicit CSqliteDBStmt(CSqliteDataBase& db);
  ~CSqliteDBStmt();
  CSqliteDBStmt(const CSqliteDBStmt&) = delete;
  CSqliteDBStmt& operator=(const CSqliteDBStmt&) = delete;

  CSqliteDataBase& DataBase() { return db_; }
  // The database's operations, as the suite's callers reach them through a statement.
  bool Exec(const wchar_t* sql) { return db_.Exec(sql); }
  bool Begin() { return db_.BeginTransaction(); }
  bool Commit() { return db_.Commit(); }
  bool Rollback() { return db_.Rollback(); }
  bool Attach(const wchar_t* path, const wchar_t* alias) { return db_.Attach(path, alias); }
  bool Detach(const wchar_t* alias) { return db_.Detach(alias); }

  // Prepares exactly one statement (a trailing ';' is allowed); any
  // statement prepared before is finalized.
  bool Prepare(const wchar_t* sql);
  // Prepare for SQL text that code runs again and again: the database keeps
  // the statement when it is closed (reset, bindings cleared) and hands it
  // out again to the next PrepareKept of the same text.
  bool PrepareKept(const wchar_t* sql);
  bool IsPrepared() const { return stmt_ != nullptr; }
  void Close();

  int GetParamCount() const;
  int GetParamIndex(const wchar_t* name) const;  // 0 when absent
  bool Bind_Int(int index, int value);
  bool Bind_Int64(int index, long long value);
  bool Bind_Double(int index, double value);
  bool Bind_Text(int index, const wchar_t* text);  // nullptr binds NULL
  bool Bind_Blob(int index, const BYTE* data, std::size_t size);  // an empty buffer is a zero-length BLOB
  bool Bind_Blob(int index, const std::vector<BYTE>& data);
  bool Bind_Null(int index);
  bool Bind_Int(const wchar_t* name, int value);
  bool Bind_Int64(const wchar_t* name, long long value);
  bool Bind_Double(const wchar_t* name, double value);
  bool Bind_Text(const wchar_t* name, const wchar_t* text);
  bool Bind_Blob(const wchar_t* name, const std::vector<BYTE>& data);
  bool Bind_Null(const wchar_t* name);
  bool ClearBindings();

  StepResult Step();
  // Back to the start; bindings stay.
  bool Reset();

  int GetColumnCount() const;
  CString GetColumnName(int column) const;
  CString GetColumnDeclType(int column) const;  // "" for an expression
  int FindColumn(const wchar_t* name) const;     // any case; -1 when absent
  ColumnType GetColumnType(int column) const;
  bool IsNull(int column) const;
  int GetInt(int column) const;
  long long GetInt64(int column) const;
  double GetDouble(int column) const;
  CString GetText(int column) const;
  std::vector<BYTE> GetBlob(int column) const;
  int GetInt(const wchar_t* name) const { return GetInt(FindColumn(name)); }
  long long GetInt64(const wchar_t* name) const { return GetInt64(FindColumn(name)); }
  double GetDouble(const wchar_t* name) const { return GetDouble(FindColumn(name)); }
  CString GetText(const wchar_t* name) const { return GetText(FindColumn(name)); }
  std::vector<BYTE> GetBlob(const wchar_t* name) const { return GetBlob(FindColumn(name)); }
  bool IsNull(const wchar_t* name) const { return IsNull(FindColumn(name)); }

  const CString& GetLastError() const { return db_.GetLastError(); }
  sqlite3_stmt* Handle() const { return stmt_; }

 private:
  bool Bound(int rc, int index);
  bool ValidColumn(int column) const;

  CSqliteDataBase& db_;
  sqlite3_stmt* stmt_ = nullptr;
  std::string keptSql_;  // the text to give the statement back under; "" to finalize it
};
