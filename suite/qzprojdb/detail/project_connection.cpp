/*
 * Holds the one open database with its folder, path and damage text behind a mutex. Attach and
 * Detach change all four under one lock, but two separate reads may fall on either side of a
 * project change.
 */
#include "suite/qzprojdb/detail/project_connection.h"

#include <utility>

namespace qzsuite::projdb {

ProjectConnection& ProjectConnection::Instance() {
  static ProjectConnection instance;
  return instance;
}

void ProjectConnection::Attach(std::unique_ptr<CSqliteDataBase> db, const CString& projectDir, const CString& dbPath,
                               const CString& damage) {
  std::lock_guard lock(mutex_);
  // Taking over the new connection destroys the one held before, which is how opening a project
  // closes the last.
  db_ = std::move(db);
  projectDir_ = projectDir;
  dbPath_ = dbPath;
  damage_ = damage;
}

void ProjectConnection::Detach() {
  std::lock_guard lock(mutex_);
  db_.reset();
  projectDir_.Empty();
  dbPath_.Empty();
  damage_.Empty();
}

bool ProjectConnection::IsOpen() {
  std::lock_guard lock(mutex_);
  return db_ && db_->IsOpen();
}

CString ProjectConnection::ProjectDir() {
  std::lock_guard lock(mutex_);
  // The text is copied out under the lock, so the caller's copy outlives a later Detach.
  return projectDir_;
}

CString ProjectConnection::Damage() {
  std::lock_guard lock(mutex_);
  return damage_;
}

CString ProjectConnection::DatabasePath() {
  std::lock_guard lock(mutex_);
  return dbPath_;
}

}  // namespace qzsuite::projdb
