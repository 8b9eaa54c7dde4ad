/*
 * Changes document and layer state on construction and restores it on destruction. Each guard
 * remembers only what it changed itself: the document it locked, or the ids of the layers it
 * unlocked. When nothing could be changed, the destructor has nothing to undo.
 */
#include "suite/qzarxcore/QzClsCad.h"

#include "platform/acad/db/layer_table.h"
#include "platform/acad/db/open_object.h"

namespace QzCls::cad {

CDocLock::CDocLock() { Take(acDocManager->curDocument()); }
CDocLock::CDocLock(AcApDocument* doc) { Take(doc); }
CDocLock::CDocLock(AcDbDatabase* db) { Take(acDocManager->document(db)); }

void CDocLock::Take(AcApDocument* doc) {
  if (doc != nullptr && acDocManager->lockDocument(doc) == Acad::eOk) doc_ = doc;
}

CDocLock::~CDocLock() {
  if (doc_ != nullptr && acDocManager->document(doc_->database())) acDocManager->unlockDocument(doc_);
}

}  // namespace QzCls::cad

namespace QzCls::ent {

CUnLockLayer::CUnLockLayer(AcDbDatabase* db) {
  AcDbLayerTable* table = nullptr;
  if (db == nullptr || db->getLayerTable(table, AcDb::kForRead) != Acad::eOk) return;
  for (const AcDbObjectId& id : table->qzRecords()) {
    AcDbLayerTableRecord* rec = nullptr;
    if (acdbOpenObject(rec, id, AcDb::kForWrite) != Acad::eOk) continue;
    // Layers that were already unlocked are not recorded, so the destructor does not lock them.
    if (rec->isLocked() && rec->setIsLocked(false) == Acad::eOk) unlocked_.push_back(id);
    rec->close();
  }
  table->close();
}

CUnLockLayer::~CUnLockLayer() {
  for (const AcDbObjectId& id : unlocked_) {
    AcDbLayerTableRecord* rec = nullptr;
    // A layer that can no longer be opened is skipped and the rest are still locked again.
    if (acdbOpenObject(rec, id, AcDb::kForWrite) != Acad::eOk) continue;
    rec->setIsLocked(true);
    rec->close();
  }
}

}  // namespace QzCls::ent
