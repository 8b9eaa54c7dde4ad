// The host application's services as the database sees them: chiefly the
// working database, the one that commands act on (the current document's).
#pragma once
#include <atomic>

class AcDbDatabase;

class AcDbHostApplicationServices {
 public:
  AcDbDatabase* workingDatabase() const { return working_.load(); }
  void setWorkingDatabase(AcDbDatabase* db) { working_.store(db); }

 private:
  std::atomic<AcDbDatabase*> working_{nullptr};
};

AcDbHostApplicationServices* acdbHostApplicationServices();
