// The open project's database connection, shared by the accessors. Every
// read or save holds the connection's lock for its whole length, so that a
// worker thread's reads never see half of a save from the user-interface
// thread.
#pragma once
#include <memory>
#include <mutex>

#include "platform/text/cstring.h"
#include "suite/qztables/CSqliteDataBase.h"

namespace qzsuite::projdb {

class ProjectConnection {
 public:
  static ProjectConnection& Instance();

  // The connection for one operation; Db() is null when no project is open.
  class Use {
   public:
    explicit Use(ProjectConnection& owner) : lock_(owner.mutex_), owner_(owner) {}
    CSqliteDataBase* Db() const { return owner_.db_ && owner_.db_->IsOpen() ? owner_.db_.get() : nullptr; }

   private:
    std::unique_lock<std::recursive_mutex> lock_;
    ProjectConnection& owner_;
  };
  Use Acquire() { return Use(*this); }

  // Takes over an opened database (closing the previous one). A damaged
  // database (damage names what the check found) is held read-only.
  void Attach(std::unique_ptr<CSqliteDataBase> db, const CString& projectDir, const CString& dbPath,
              const CString& damage = CString());
  void Detach();
  bool IsOpen();
  CString ProjectDir();
  CString DatabasePath();
  // What the check at open found wrong; empty for a sound database. Nothing
  // is saved into a damaged one.
  CString Damage();

 private:
  ProjectConnection() = default;
  std::recursive_mutex mutex_;
  std::unique_ptr<CSqliteDataBase> db_;
  CString projectDir_;
  CString dbPath_;
  CString damage_;
};

}  // namespace qzsuite::projdb
