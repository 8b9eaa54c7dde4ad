#include "platform/acad/docman/doc_manager.h"

#include <algorithm>

#include "platform/acad/db/host_services.h"
#include "platform/acad/db/symbol_table.h"

AcApDocManager::AcApDocManager() = default;

AcApDocManager::~AcApDocManager() { closeAll(); }

AcApDocManager* acDocManagerPtr() {
  static AcApDocManager manager;
  return &manager;
}

AcApDocumentIterator* AcApDocManager::newAcApDocumentIterator() const {
  std::vector<AcApDocument*> docs;
  for (const auto& d : docs_) docs.push_back(d.get());
  return new AcApDocumentIterator(std::move(docs));
}

AcApDocument* AcApDocManager::document(const AcDbDatabase* db) const {
  if (db == nullptr) return nullptr;
  for (const auto& d : docs_)
    if (d->database() == db) return d.get();
  return nullptr;
}

void AcApDocManager::makeCurrent(AcApDocument* doc, bool activate) {
  current_ = doc;
  if (activate) active_ = doc;
  acdbHostApplicationServices()->setWorkingDatabase(doc ? doc->database() : nullptr);
  for (AcApDocManagerReactor* r : reactors_) r->documentBecameCurrent(doc);
  if (activate)
    for (AcApDocManagerReactor* r : reactors_) r->documentActivated(doc);
}

AcApDocument* AcApDocManager::qzAdoptDatabase(std::unique_ptr<AcDbDatabase> db, const std::wstring& fileName,
                                              bool readOnly) {
  if (!db) return nullptr;
  docs_.push_back(std::make_unique<AcApDocument>(std::move(db), fileName, readOnly));
  AcApDocument* doc = docs_.back().get();
  for (AcApDocManagerReactor* r : reactors_) r->documentCreated(doc);
  makeCurrent(doc, true);
  return doc;
}

Acad::ErrorStatus AcApDocManager::appContextOpenDocument(const ACHAR* fileName, bool readOnly) {
  if (fileName == nullptr || *fileName == L'\0') return Acad::eNoFileName;
  for (const auto& d : docs_)
    if (qzSameKey(d->fileName(), fileName)) return activateDocument(d.get());
  auto db = std::make_unique<AcDbDatabase>(false, false);
  const Acad::ErrorStatus es = db->readDwgFile(fileName);
  if (es != Acad::eOk) return es;
  qzAdoptDatabase(std::move(db), fileName, readOnly);
  return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::appContextNewDocument(const ACHAR* templateName) {
  std::unique_ptr<AcDbDatabase> db;
  if (templateName != nullptr && *templateName != L'\0') {
    db = std::make_unique<AcDbDatabase>(false, false);
    const Acad::ErrorStatus es = db->readDwgFile(templateName);
    if (es != Acad::eOk) return es;
  } else {
    db = std::make_unique<AcDbDatabase>(true, false);
  }
  const std::wstring name = L"Drawing" + std::to_wstring(++newCount_) + L".dwg";
  qzAdoptDatabase(std::move(db), name);
  return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::closeDocument(AcApDocument* doc) {
  auto it = std::find_if(docs_.begin(), docs_.end(), [doc](const auto& d) { return d.get() == doc; });
  if (it == docs_.end()) return Acad::eDocumentNotFound;
  if (doc->qzLockCount() > 0) return Acad::eLockViolation;
  for (AcApDocManagerReactor* r : reactors_) r->documentToBeDestroyed(doc);
  std::unique_ptr<AcApDocument> gone = std::move(*it);
  docs_.erase(it);
  if (current_ == doc || active_ == doc) {
    AcApDocument* next = docs_.empty() ? nullptr : docs_.back().get();
    if (active_ == doc) active_ = nullptr;
    makeCurrent(next, true);
  }
  return Acad::eOk;
}

void AcApDocManager::closeAll() {
  while (!docs_.empty()) {
    AcApDocument* doc = docs_.back().get();
    while (doc->qzUnlock()) {
    }
    closeDocument(doc);
  }
}

Acad::ErrorStatus AcApDocManager::activateDocument(AcApDocument* doc, bool) {
  if (doc == nullptr) return Acad::eNullObjectPointer;
  if (!document(doc->database())) return Acad::eDocumentNotFound;
  makeCurrent(doc, true);
  return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::setCurDocument(AcApDocument* doc, AcAp::DocLockMode mode, bool activate) {
  if (doc == nullptr) return Acad::eNullObjectPointer;
  if (!document(doc->database())) return Acad::eDocumentNotFound;
  makeCurrent(doc, activate);
  if (mode != AcAp::kNone) return lockDocument(doc, mode);
  return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::lockDocument(AcApDocument* doc, AcAp::DocLockMode mode, const ACHAR*,
                                               const ACHAR*, bool) {
  if (doc == nullptr) return Acad::eNoDocument;
  if (!document(doc->database())) return Acad::eDocumentNotFound;
  if ((mode == AcAp::kWrite || mode == AcAp::kXWrite) && doc->isReadOnly()) return Acad::eLockViolation;
  doc->qzLock(mode);
  ++locksTaken_;
  return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::unlockDocument(AcApDocument* doc) {
  if (doc == nullptr) return Acad::eNoDocument;
  if (!document(doc->database())) return Acad::eDocumentNotFound;
  return doc->qzUnlock() ? Acad::eOk : Acad::eNotApplicable;
}

HINSTANCE AcApDocManager::qzAcadResourceHandle() {
  static int marker = 0;
  return reinterpret_cast<HINSTANCE>(&marker);
}

void AcApDocManager::pushResourceHandle(HINSTANCE handle) { resources_.push_back(handle); }

void AcApDocManager::pushAcadResourceHandle() { resources_.push_back(qzAcadResourceHandle()); }

void AcApDocManager::popResourceHandle() {
  if (resources_.empty()) {
    ++popErrors_;
    return;
  }
  resources_.pop_back();
}

HINSTANCE AcApDocManager::qzCurrentResourceHandle() const {
  return resources_.empty() ? qzAcadResourceHandle() : resources_.back();
}

void AcApDocManager::addReactor(AcApDocManagerReactor* reactor) {
  if (reactor && std::find(reactors_.begin(), reactors_.end(), reactor) == reactors_.end()) reactors_.push_back(reactor);
}

void AcApDocManager::removeReactor(AcApDocManagerReactor* reactor) {
  reactors_.erase(std::remove(reactors_.begin(), reactors_.end(), reactor), reactors_.end());
}
