// Scoped guards: the document lock and the unlocked layers.
#pragma once
#include <vector>

#include "platform/acad/docman/doc_manager.h"

namespace QzCls::cad {

// Locks a document for the scope: the current one, the one given, or the
// one whose database is given. IsLocked() says whether a lock was taken.
class CDocLock {
 public:
  CDocLock();
  explicit CDocLock(AcApDocument* doc);
  explicit CDocLock(AcDbDatabase* db);
  ~CDocLock();
  CDocLock(const CDocLock&) = delete;
  CDocLock& operator=(const CDocLock&) = delete;
  bool IsLocked() const { return doc_ != nullptr; }

 private:
  void Take(AcApDocument* doc);
  AcApDocument* doc_ = nullptr;
};

}  // namespace QzCls::cad

namespace QzCls::ent {

// Unlocks every locked layer of a database for the scope and locks them
// again at its end.
class CUnLockLayer {
 public:
  explicit CUnLockLayer(AcDbDatabase* db);
  ~CUnLockLayer();
  CUnLockLayer(const CUnLockLayer&) = delete;
  CUnLockLayer& operator=(const CUnLockLayer&) = delete;

 private:
  std::vector<AcDbObjectId> unlocked_;
};

}  // namespace QzCls::ent
