#include "platform/acad/docman/doc_lock.h"

AcAxDocLock::AcAxDocLock() { take(acDocManager->curDocument(), kNormal); }

AcAxDocLock::AcAxDocLock(const AcDbObjectId& objectId, DocLockType type) {
  take(acDocManager->document(objectId.database()), type);
}

AcAxDocLock::AcAxDocLock(AcDbDatabase* db, DocLockType type) { take(acDocManager->document(db), type); }

void AcAxDocLock::take(AcApDocument* doc, DocLockType type) {
  if (doc == nullptr) {
    status_ = Acad::eNoDocument;
    return;
  }
  // Switching documents to lock another one brings the old one back after.
  if (type == kCurDocSwitch && doc != acDocManager->curDocument()) {
    previous_ = acDocManager->curDocument();
    acDocManager->setCurDocument(doc);
  }
  status_ = acDocManager->lockDocument(doc, AcAp::kWrite);
  if (status_ == Acad::eOk) doc_ = doc;
}

AcAxDocLock::~AcAxDocLock() {
  if (doc_ != nullptr && acDocManager->document(doc_->database())) acDocManager->unlockDocument(doc_);
  if (previous_ != nullptr && acDocManager->document(previous_->database())) acDocManager->setCurDocument(previous_);
}
