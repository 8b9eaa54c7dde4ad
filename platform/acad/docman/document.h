// A document: one open drawing as the user sees it, with its database and
// its lock.
#pragma once
#include <memory>
#include <string>

#include "platform/acad/db/database.h"

namespace AcAp {
enum DocLockMode {
  kNone = 0x00,
  kAutoWrite = 0x01,
  kNotLocked = 0x02,
  kWrite = 0x04,
  kProtectedAutoWrite = 0x14,
  kRead = 0x20,
  kXWrite = 0x40,
};
}  // namespace AcAp

class AcApDocument {
 public:
  AcApDocument(std::unique_ptr<AcDbDatabase> db, std::wstring fileName, bool readOnly);
  AcApDocument(const AcApDocument&) = delete;
  AcApDocument& operator=(const AcApDocument&) = delete;

  AcDbDatabase* database() const { return db_.get(); }
  // The full path the drawing was opened from ("Drawing1.dwg" for a new one).
  const ACHAR* fileName() const { return fileName_.c_str(); }
  // The file's name without its folder.
  const ACHAR* docTitle() const { return title_.c_str(); }
  bool isReadOnly() const { return readOnly_; }
  // The strongest lock held now (kNotLocked when none).
  AcAp::DocLockMode lockMode() const;
  int qzLockCount() const { return locks_; }

  // Internal to the document manager.
  void qzLock(AcAp::DocLockMode mode);
  bool qzUnlock();

 private:
  std::unique_ptr<AcDbDatabase> db_;
  std::wstring fileName_;
  std::wstring title_;
  bool readOnly_;
  int locks_ = 0;
  AcAp::DocLockMode mode_ = AcAp::kNotLocked;
};
