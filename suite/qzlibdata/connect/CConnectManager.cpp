/*
 * Maps connection numbers to database files. Number 0 is never stored in the map: its path and
 * folder are asked of the project session each time. The other numbers come from RegisterFile, and
 * a mutex guards the map.
 */
#include "suite/qzlibdata/connect/CConnectManager.h"

#include <algorithm>

#include "suite/qzlibdata/sqlite/LibraryConnections.h"
#include "suite/qzprojdb/ProjectSession.h"

CConnectManager* CConnectManager::Instance() {
  static CConnectManager instance;
  return &instance;
}

CString CConnectManager::GetFilePath(int n) {
  if (n == 0) return qzsuite::ProjectDatabasePath();
  std::lock_guard lock(mutex_);
  const auto it = files_.find(n);
  return it == files_.end() ? CString() : it->second;
}

CString CConnectManager::GetFileDir(int n) {
  if (n == 0) return qzsuite::ProjectDirectory();
  // The lock is not taken here because GetFilePath takes it, and a std::mutex must not be locked
  // twice by one thread.
  const CString file = GetFilePath(n);
  // Either separator may come last, and a missing one gives -1. For "C:\lib/a.qzdb" the positions
  // are 2 and 6, so the folder is "C:\lib".
  const int slash = std::max(file.ReverseFind(L'/'), file.ReverseFind(L'\\'));
  return slash < 0 ? CString() : file.Left(slash);
}

bool CConnectManager::RegisterFile(int n, const CString& filePath) {
  if (n == 0 || filePath.IsEmpty()) return false;
  std::lock_guard lock(mutex_);
  // Registering a number again replaces its earlier path.
  files_[n] = filePath;
  return true;
}

void CConnectManager::UnregisterFile(int n) {
  std::lock_guard lock(mutex_);
  files_.erase(n);
}

CConnect_sqlite* CConnectManager::GetConnectCtrl(int n) { return qzsuite::libdata::ConnectCtrl(n); }
