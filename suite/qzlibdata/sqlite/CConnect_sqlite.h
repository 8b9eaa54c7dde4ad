// One SQLite connection of the library service, by connection number. The
// file comes from qzsuite::libdata::LibraryFilePath: it is opened on first
// use and opened again whenever that path changes (another system data
// folder, another registered file). A missing or broken file is never
// created or repaired here: every use fails with a message that says which
// file and why, printed once on the command line until the file opens.
// Every use holds the connection's lock, so a worker thread's read never
// sees half of a save.
#pragma once
#include <functional>
#include <mutex>

#include "platform/text/cstring.h"
#include "platform/win/windef.h"
#include "suite/qztables/CSqliteDataBase.h"
#include "suite/qztables/NDataModelDataSet.h"

class CConnect_sqlite {
 public:
  // Checks a freshly opened file; false with a message refuses it.
  using SchemaCheck = std::function<bool(CSqliteDataBase&, CString&)>;

  CConnect_sqlite(int number, CString title, SchemaCheck check);
  CConnect_sqlite(const CConnect_sqlite&) = delete;
  CConnect_sqlite& operator=(const CConnect_sqlite&) = delete;

  int GetConnectNumber() const { return number_; }

  // Runs fn on the open database under the lock. False when the file cannot
  // be opened (the reason in error) or when fn fails.
  bool WithDb(const std::function<bool(CSqliteDataBase&)>& fn, CString& error);

  // Makes the set ready for this connection: its fields defined
  // (EnsureFields) and its table name a plain identifier.
  BOOL RegSQLCtrl(CSQLDataSet* set);
  // Reads the whole table of the set into it; FALSE leaves the set as it was.
  BOOL GetDataSet(CSQLDataSet* set);
  // Writes the set's changes by its key field in one transaction.
  BOOL SaveDataSet(CSQLDataSet* set);

  // TRUE when the file opens (opening it when needed).
  BOOL IsConnected();
  // Closes the file; the next use opens it again.
  void Close();

  // Why the last operation failed; "" after a success.
  CString GetLastError();

 private:
  // With the lock held: the database open on the current path, or false.
  bool EnsureOpen(CString& error);
  void Report(const CString& error);

  const int number_;
  const CString title_;
  const SchemaCheck check_;
  std::recursive_mutex mutex_;
  CSqliteDataBase db_;
  CString openPath_;      // the suite path db_ was opened from
  CString lastReported_;  // the open failure last printed
  CString error_;
};
