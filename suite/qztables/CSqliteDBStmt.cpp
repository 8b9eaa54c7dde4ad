/*
 * Runs one SQLite statement on a borrowed connection, turning wide text into UTF-8 on the way in
 * and back on the way out. A caller prepares, binds, steps until eDone and reads columns while
 * Step returns eRow; Reset allows another run with the same bindings. Failures to prepare, bind or
 * step leave their text in the database object, which all its statements share, so it should be
 * read before the next operation. A statement prepared for reuse goes back to the database on
 * Close, others are finalized.
 */
#include "suite/qztables/CSqliteDBStmt.h"

#include <sqlite3.h>

#include <climits>
#include <string>

#include "platform/text/crt.h"
#include "platform/text/encoding.h"

CSqliteDBStmt::CSqliteDBStmt(CSqliteDataBase& db) : db_(db) {}

CSqliteDBStmt::~CSqliteDBStmt() { Close(); }

// A non-empty keptSql_ decides that the statement is handed back rather than finalized. Both
// members are cleared afterwards, so a second Close, such as the destructor's, does nothing.
void CSqliteDBStmt::Close() {
  if (stmt_ && !keptSql_.empty()) db_.Keep(std::move(keptSql_), stmt_);
  else if (stmt_) sqlite3_finalize(stmt_);
  stmt_ = nullptr;
  keptSql_.clear();
}

bool CSqliteDBStmt::PrepareKept(const wchar_t* sql) {
  Close();
  db_.SetLastError(CString());
  if (!db_.IsOpen()) return db_.FailWith(L"cannot prepare a statement");
  // Converted before the lookup because this UTF-8 text is the key under which the statement is
  // kept and found.
  std::string text = CString(sql ? sql : L"").ToUtf8();
  stmt_ = db_.TakeKept(text);
  if (!stmt_ && !Prepare(sql)) return false;
  // Set only after success and after Prepare, whose own Close clears keptSql_. Set earlier, it
  // would be lost and the statement finalized instead of kept.
  keptSql_ = std::move(text);
  return true;
}

bool CSqliteDBStmt::Prepare(const wchar_t* sql) {
  Close();
  db_.SetLastError(CString());
  if (!db_.IsOpen()) return db_.FailWith(L"cannot prepare a statement");
  const std::string text = CString(sql ? sql : L"").ToUtf8();
  const char* tail = nullptr;
  if (sqlite3_prepare_v2(db_.Handle(), text.c_str(), static_cast<int>(text.size()), &stmt_, &tail) != SQLITE_OK) {
    Close();
    return db_.FailWith(L"cannot prepare the statement");
  }
  // SQLite reports success but gives no statement for text that is empty or only a comment, so
  // this needs its own check.
  if (!stmt_) {
    db_.SetLastError(CString(L"the SQL text holds no statement"));
    return false;
  }
  // tail points just past the first statement. Blanks and semicolons may follow; anything else,
  // even a comment, is refused. "SELECT 1; " passes, "SELECT 1; SELECT 2" does not.
  for (const char* p = tail; p && *p; ++p) {
    if (*p != ' ' && *p != '\t' && *p != '\r' && *p != '\n' && *p != ';') {
      Close();
      db_.SetLastError(CString(L"the SQL text holds more than one statement"));
      return false;
    }
  }
  return true;
}

int CSqliteDBStmt::GetParamCount() const { return stmt_ ? sqlite3_bind_parameter_count(stmt_) : 0; }

int CSqliteDBStmt::GetParamIndex(const wchar_t* name) const {
  // SQLite numbers parameters from 1, so 0 can stand for "not found".
  if (!stmt_ || !name) return 0;
  return sqlite3_bind_parameter_index(stmt_, CString(name).ToUtf8().c_str());
}

// Turns a bind result into true or an error text. The Bind methods pass SQLITE_MISUSE when no
// statement is prepared, so the missing statement is tested before the code itself is looked at.
bool CSqliteDBStmt::Bound(int rc, int index) {
  if (rc == SQLITE_OK) return true;
  CString what;
  what.Format(L"cannot bind parameter %d", index);
  if (!stmt_) {
    db_.SetLastError(what + L": no statement is prepared");
    return false;
  }
  if (rc == SQLITE_RANGE) {
    db_.SetLastError(what + L": the statement has no such parameter");
    return false;
  }
  return db_.FailWith(what);
}

bool CSqliteDBStmt::Bind_Int(int index, int value) { return Bind_Int64(index, value); }

bool CSqliteDBStmt::Bind_Int64(int index, long long value) {
  return Bound(stmt_ ? sqlite3_bind_int64(stmt_, index, value) : SQLITE_MISUSE, index);
}

bool CSqliteDBStmt::Bind_Double(int index, double value) {
  return Bound(stmt_ ? sqlite3_bind_double(stmt_, index, value) : SQLITE_MISUSE, index);
}

bool CSqliteDBStmt::Bind_Text(int index, const wchar_t* text) {
  if (!text) return Bind_Null(index);
  const std::string utf8 = qzplat::WideToUtf8(text);
  // SQLITE_TRANSIENT makes SQLite take its own copy, needed because utf8 is gone when this method
  // returns.
  return Bound(stmt_ ? sqlite3_bind_text64(stmt_, index, utf8.data(), utf8.size(), SQLITE_TRANSIENT, SQLITE_UTF8)
                     : SQLITE_MISUSE,
               index);
}

bool CSqliteDBStmt::Bind_Blob(int index, const BYTE* data, std::size_t size) {
  if (!stmt_) return Bound(SQLITE_MISUSE, index);
  // A null pointer would bind NULL: an empty buffer is a zero-length BLOB.
  if (size == 0) return Bound(sqlite3_bind_zeroblob(stmt_, index, 0), index);
  return Bound(sqlite3_bind_blob64(stmt_, index, data, size, SQLITE_TRANSIENT), index);
}

bool CSqliteDBStmt::Bind_Blob(int index, const std::vector<BYTE>& data) { return Bind_Blob(index, data.data(), data.size()); }

bool CSqliteDBStmt::Bind_Null(int index) { return Bound(stmt_ ? sqlite3_bind_null(stmt_, index) : SQLITE_MISUSE, index); }

// The overloads by name look up the index first. An unknown name gives index 0, which SQLite
// rejects as out of range, so Bound reports that there is no such parameter.
bool CSqliteDBStmt::Bind_Int(const wchar_t* name, int value) { return Bind_Int64(GetParamIndex(name), value); }
bool CSqliteDBStmt::Bind_Int64(const wchar_t* name, long long value) { return Bind_Int64(GetParamIndex(name), value); }
bool CSqliteDBStmt::Bind_Double(const wchar_t* name, double value) { return Bind_Double(GetParamIndex(name), value); }
bool CSqliteDBStmt::Bind_Text(const wchar_t* name, const wchar_t* text) { return Bind_Text(GetParamIndex(name), text); }
bool CSqliteDBStmt::Bind_Blob(const wchar_t* name, const std::vector<BYTE>& data) { return Bind_Blob(GetParamIndex(name), data); }
bool CSqliteDBStmt::Bind_Null(const wchar_t* name) { return Bind_Null(GetParamIndex(name)); }

bool CSqliteDBStmt::ClearBindings() { return stmt_ && sqlite3_clear_bindings(stmt_) == SQLITE_OK; }

// eDone means the statement ran to its end, eRow that a row can be read. The next Step or Reset
// replaces that row, so its values must be fetched before.
CSqliteDBStmt::StepResult CSqliteDBStmt::Step() {
  if (!stmt_) {
    db_.SetLastError(CString(L"cannot step: no statement is prepared"));
    return eError;
  }
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return eRow;
  if (rc == SQLITE_DONE) return eDone;
  db_.FailWith(L"the statement failed");
  return eError;
}

bool CSqliteDBStmt::Reset() {
  if (!stmt_) return false;
  sqlite3_reset(stmt_);  // its code repeats the last step's failure, already reported
  return true;
}

int CSqliteDBStmt::GetColumnCount() const { return stmt_ ? sqlite3_column_count(stmt_) : 0; }

// Guards the column getters, so a bad index, including the -1 from FindColumn, yields an empty or
// zero value instead of reaching SQLite. It does not check that a row is current; the caller must
// have got eRow.
bool CSqliteDBStmt::ValidColumn(int column) const { return stmt_ && column >= 0 && column < sqlite3_column_count(stmt_); }

CString CSqliteDBStmt::GetColumnName(int column) const {
  if (!ValidColumn(column)) return CString();
  const char* name = sqlite3_column_name(stmt_, column);
  return name ? CString(name) : CString();
}

CString CSqliteDBStmt::GetColumnDeclType(int column) const {
  if (!ValidColumn(column)) return CString();
  const char* type = sqlite3_column_decltype(stmt_, column);
  return type ? CString(type) : CString();
}

int CSqliteDBStmt::FindColumn(const wchar_t* name) const {
  if (!name) return -1;
  // The first match wins when two columns differ only in case or share a name.
  for (int c = 0; c < GetColumnCount(); ++c)
    if (_wcsicmp(GetColumnName(c), name) == 0) return c;
  return -1;
}

// Ask for the type before reading the value: SQLite may convert a value while fetching it, and its
// type is then undefined.
CSqliteDBStmt::ColumnType CSqliteDBStmt::GetColumnType(int column) const {
  if (!ValidColumn(column)) return eNull;
  switch (sqlite3_column_type(stmt_, column)) {
    case SQLITE_INTEGER: return eInteger;
    case SQLITE_FLOAT: return eFloat;
    case SQLITE_TEXT: return eText;
    case SQLITE_BLOB: return eBlob;
    default: return eNull;
  }
}

bool CSqliteDBStmt::IsNull(int column) const { return GetColumnType(column) == eNull; }

int CSqliteDBStmt::GetInt(int column) const {
  // Values outside the int range are clamped, not cut: 3000000000 comes back as INT_MAX.
  const long long v = GetInt64(column);
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}

long long CSqliteDBStmt::GetInt64(int column) const { return ValidColumn(column) ? sqlite3_column_int64(stmt_, column) : 0; }

double CSqliteDBStmt::GetDouble(int column) const { return ValidColumn(column) ? sqlite3_column_double(stmt_, column) : 0.0; }

CString CSqliteDBStmt::GetText(int column) const {
  if (!ValidColumn(column)) return CString();
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  // Asked after the text, since fetching the text may convert the value to UTF-8 and so change its
  // byte count. Using the size also keeps text with embedded zero characters whole.
  const int size = sqlite3_column_bytes(stmt_, column);
  if (!text) return CString();
  return CString(qzplat::Utf8ToWide(std::string_view(text, static_cast<std::size_t>(size))));
}

std::vector<BYTE> CSqliteDBStmt::GetBlob(int column) const {
  if (!ValidColumn(column)) return {};
  const auto* data = static_cast<const BYTE*>(sqlite3_column_blob(stmt_, column));
  const int size = sqlite3_column_bytes(stmt_, column);
  if (!data || size <= 0) return {};
  // Copied because SQLite's pointer is good only until the next step, reset or conversion of the
  // column.
  return std::vector<BYTE>(data, data + size);
}
