// The suite's registry of database connections by number. Connection 0 is
// the open project's database; the libraries register theirs (the library
// service uses 2 for the module table).
#pragma once
#include <map>
#include <mutex>

#include "platform/text/cstring.h"

class CConnect_sqlite;

class CConnectManager {
 public:
  static CConnectManager* Instance();

  // The folder of connection n's database file, without a trailing separator;
  // empty when the connection is unknown (0: no project open).
  CString GetFileDir(int n);
  // The database file of connection n; empty when unknown.
  CString GetFilePath(int n);

  // The connection object of library connection n (made on first use and
  // kept for the process); null for 0, whose database is the project's.
  CConnect_sqlite* GetConnectCtrl(int n);

  // Registers the database file of a library connection (n != 0).
  bool RegisterFile(int n, const CString& filePath);
  void UnregisterFile(int n);

 private:
  CConnectManager() = default;
  std::mutex mutex_;
  std::map<int, CString> files_;
};
