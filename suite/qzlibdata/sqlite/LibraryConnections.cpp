/*
 * Keeps one process-wide map from connection number to connection object. ConnectCtrl fills a slot
 * on first request and CloseLibraryConnections walks the same map, both under the pool's mutex.
 * The map owns the objects, so callers hold borrowed pointers and must not delete them.
 */
#include "suite/qzlibdata/sqlite/LibraryConnections.h"

#include <map>
#include <memory>
#include <mutex>

#include "suite/qzlibdata/files/library_files.h"
#include "suite/qzlibdata/schema/library_schema.h"
#include "suite/qzlibdata/schema/system_tables.h"

namespace qzsuite::libdata {

namespace {

struct Pool {
  std::mutex mutex;
  std::map<int, std::unique_ptr<CConnect_sqlite>> connections;
};

Pool& ThePool() {
  static Pool pool;
  return pool;
}

std::unique_ptr<CConnect_sqlite> MakeConnection(int n) {
  if (const auto kind = KindOfConnection(n)) {
    // Captured by value, since the check is stored in the connection and runs long after this
    // call.
    const LibraryKind k = *kind;
    return std::make_unique<CConnect_sqlite>(
        n, LibraryTitle(k), [k](CSqliteDataBase& db, CString& error) { return CheckLibrarySchema(db, k, error); });
  }
  if (n == kSystemConnection)
    return std::make_unique<CConnect_sqlite>(
        n, L"系统库", [](CSqliteDataBase& db, CString& error) { return CheckSystemTables(db, error); });
  CString title;
  title.Format(L"数据库连接 %d", n);
  return std::make_unique<CConnect_sqlite>(n, title, nullptr);
}

}  // namespace

CConnect_sqlite* ConnectCtrl(int n) {
  if (n <= 0) return nullptr;
  Pool& pool = ThePool();
  std::lock_guard lock(pool.mutex);
  auto& slot = pool.connections[n];
  if (!slot) slot = MakeConnection(n);
  return slot.get();
}

void CloseLibraryConnections() {
  Pool& pool = ThePool();
  std::lock_guard lock(pool.mutex);
  // The objects stay in the map with their files closed, so pointers handed out earlier remain
  // valid.
  for (auto& [n, connection] : pool.connections) connection->Close();
}

}  // namespace qzsuite::libdata
