// A document lock for the length of a scope: the current document's, or the
// document holding an object. lockStatus() says whether it was taken
// (eNoDocument when there is no such document).
#pragma once
#include "platform/acad/docman/doc_manager.h"

class AcAxDocLock {
 public:
  enum DocLockType { kNormal = 0, kCurDocSwitch = 1 };

  AcAxDocLock();
  explicit AcAxDocLock(const AcDbObjectId& objectId, DocLockType type = kNormal);
  explicit AcAxDocLock(AcDbDatabase* db, DocLockType type = kNormal);
  ~AcAxDocLock();
  AcAxDocLock(const AcAxDocLock&) = delete;
  AcAxDocLock& operator=(const AcAxDocLock&) = delete;

  Acad::ErrorStatus lockStatus() const { return status_; }
  AcApDocument* document() const { return doc_; }

 private:
  void take(AcApDocument* doc, DocLockType type);

  AcApDocument* doc_ = nullptr;
  AcApDocument* previous_ = nullptr;
  Acad::ErrorStatus status_ = Acad::eNoDocument;
};
