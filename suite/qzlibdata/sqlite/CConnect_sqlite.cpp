/*
 * Runs work on an SQLite file that is opened on demand. WithDb takes the lock, has EnsureOpen
 * compare the current library path with the one last opened, and then calls the given function on
 * the database. GetDataSet and SaveDataSet pass through RegSQLCtrl before they reach WithDb. The
 * reason for a failure is kept in error_, which GetLastError reads under the same lock.
 */
#include "suite/qzlibdata/sqlite/CConnect_sqlite.h"

#include <filesystem>
#include <system_error>

#include "platform/acad/ed/acut_printf.h"
#include "platform/win/path_map.h"
#include "suite/qzlibdata/files/library_files.h"
#include "suite/qztables/SqlIdentifier.h"

CConnect_sqlite::CConnect_sqlite(int number, CString title, SchemaCheck check)
    : number_(number), title_(std::move(title)), check_(std::move(check)) {}

void CConnect_sqlite::Report(const CString& error) {
  // A successful open clears lastReported_, so a failure that comes back after the file had opened
  // is printed again.
  if (error == lastReported_) return;
  lastReported_ = error;
  acutPrintf(L"\n%s", error);
}

bool CConnect_sqlite::EnsureOpen(CString& error) {
  const CString path = qzsuite::libdata::LibraryFilePath(number_);
  if (db_.IsOpen() && path == openPath_) return true;
  // The old file is closed and its path forgotten before the new one is tried, so a failure below
  // cannot leave work running on the previous file.
  db_.Close();
  openPath_.Empty();

  if (path.IsEmpty()) {
    if (qzsuite::libdata::KindOfConnection(number_)) error.Format(L"%s未指定文件(系统数据目录未设置)", title_);
    else error.Format(L"%s没有登记数据库文件", title_);
  } else if (const auto native = qzplat::NativePath(path.str()); !native) {
    error.Format(L"%s路径无效: %s", title_, path);
  } else {
    std::error_code ec;
    const CString shown(qzplat::WideFromNative(*native));
    // The error_code overload makes a file system error count as "no such file" instead of
    // throwing.
    if (!std::filesystem::is_regular_file(*native, ec)) {
      error.Format(L"%s文件不存在: %s", title_, shown);
    } else if (!db_.Open(shown, false)) {
      error.Format(L"无法打开%s %s: %s", title_, shown, db_.GetLastError());
    } else {
      CString why;
      if (!check_ || check_(db_, why)) {
        // The path is recorded only after the check has passed, so a refused file is tried afresh
        // on the next use.
        openPath_ = path;
        lastReported_.Empty();
        return true;
      }
      db_.Close();
      error.Format(L"无法打开%s %s: %s", title_, shown, why);
    }
  }
  Report(error);
  return false;
}

bool CConnect_sqlite::WithDb(const std::function<bool(CSqliteDataBase&)>& fn, CString& error) {
  std::lock_guard lock(mutex_);
  error_.Empty();
  if (!EnsureOpen(error_)) {
    error = error_;
    return false;
  }
  const bool ok = fn(db_);
  // A failing fn is expected to leave its reason in the database object; the callers below do so
  // with SetLastError.
  if (!ok) error_ = db_.GetLastError();
  error = error_;
  return ok;
}

BOOL CConnect_sqlite::RegSQLCtrl(CSQLDataSet* set) {
  std::lock_guard lock(mutex_);
  if (!set) {
    error_ = L"没有数据集";
    return FALSE;
  }
  set->EnsureFields();
  if (qztables::sql::QuoteTableName(set->GetTableName()).IsEmpty()) {
    error_ = L"数据集的表名无效: " + set->GetTableName();
    return FALSE;
  }
  error_.Empty();
  return TRUE;
}

BOOL CConnect_sqlite::GetDataSet(CSQLDataSet* set) {
  // RegSQLCtrl and WithDb lock again while this lock is held, which is why the mutex must be
  // recursive.
  std::lock_guard lock(mutex_);
  if (!RegSQLCtrl(set)) return FALSE;
  CString error;
  return WithDb(
      [&](CSqliteDataBase& db) {
        CString why;
        if (set->LoadFromTable(db, &why)) return true;
        db.SetLastError(why);
        return false;
      },
      error);
}

BOOL CConnect_sqlite::SaveDataSet(CSQLDataSet* set) {
  std::lock_guard lock(mutex_);
  if (!RegSQLCtrl(set)) return FALSE;
  CString error;
  return WithDb(
      [&](CSqliteDataBase& db) {
        CString why;
        if (set->SaveToTable(db, &why)) return true;
        db.SetLastError(why);
        return false;
      },
      error);
}

BOOL CConnect_sqlite::IsConnected() {
  std::lock_guard lock(mutex_);
  error_.Empty();
  return EnsureOpen(error_);
}

void CConnect_sqlite::Close() {
  std::lock_guard lock(mutex_);
  db_.Close();
  openPath_.Empty();
}

CString CConnect_sqlite::GetLastError() {
  std::lock_guard lock(mutex_);
  return error_;
}
