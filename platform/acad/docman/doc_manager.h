// The document manager: the open documents, the current one (whose
// database is the working database), document locks and the stack of
// resource handles that modal dialogs load from.
//
// It belongs to the user-interface thread; a worker may ask for the working
// database (acdbHostApplicationServices) but not change documents.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/acad/docman/document.h"
#include "platform/win/windef.h"

class AcApDocManagerReactor {
 public:
  virtual ~AcApDocManagerReactor() = default;
  virtual void documentCreated(AcApDocument* doc) {}
  virtual void documentToBeDestroyed(AcApDocument* doc) {}
  virtual void documentBecameCurrent(AcApDocument* doc) {}
  virtual void documentActivated(AcApDocument* doc) {}
};

class AcApDocumentIterator {
 public:
  explicit AcApDocumentIterator(std::vector<AcApDocument*> docs) : docs_(std::move(docs)) {}
  bool done() const { return index_ >= docs_.size(); }
  void step() { if (!done()) ++index_; }
  AcApDocument* document() const { return done() ? nullptr : docs_[index_]; }

 private:
  std::vector<AcApDocument*> docs_;
  std::size_t index_ = 0;
};

class AcApDocManager {
 public:
  AcApDocManager();
  ~AcApDocManager();

  AcApDocument* curDocument() const { return current_; }
  AcApDocument* mdiActiveDocument() const { return active_; }
  int documentCount() const { return static_cast<int>(docs_.size()); }
  // The caller deletes the iterator.
  AcApDocumentIterator* newAcApDocumentIterator() const;
  // The document whose database this is, or nullptr.
  AcApDocument* document(const AcDbDatabase* db) const;

  // Opens a drawing file as a new document and makes it current and active.
  // A file already open is only activated. A file that does not read is
  // refused with the reader's status.
  Acad::ErrorStatus appContextOpenDocument(const ACHAR* fileName, bool readOnly = false);
  // A new empty drawing ("DrawingN.dwg"), current and active.
  Acad::ErrorStatus appContextNewDocument(const ACHAR* templateName = nullptr);
  // Closes a document and deletes its database; a locked document is refused.
  Acad::ErrorStatus closeDocument(AcApDocument* doc);
  // Closes every document (the host at exit, and tests).
  void closeAll();
  Acad::ErrorStatus activateDocument(AcApDocument* doc, bool passScript = false);
  Acad::ErrorStatus setCurDocument(AcApDocument* doc, AcAp::DocLockMode mode = AcAp::kNone, bool activate = false);

  Acad::ErrorStatus lockDocument(AcApDocument* doc, AcAp::DocLockMode mode = AcAp::kWrite,
                                 const ACHAR* globalCmdName = nullptr, const ACHAR* localCmdName = nullptr,
                                 bool prompt = true);
  Acad::ErrorStatus unlockDocument(AcApDocument* doc);
  // Locks taken so far in all (tests check that code locked at all).
  int qzLocksTaken() const { return locksTaken_; }

  // The resource stack: the handle on top is where dialogs load from.
  void pushResourceHandle(HINSTANCE handle);
  void pushAcadResourceHandle();
  // A pop with nothing pushed is an error: it does nothing and is counted.
  void popResourceHandle();
  int qzResourceDepth() const { return static_cast<int>(resources_.size()); }
  HINSTANCE qzCurrentResourceHandle() const;
  int qzResourcePopErrors() const { return popErrors_; }
  // The host's own resources.
  static HINSTANCE qzAcadResourceHandle();

  void addReactor(AcApDocManagerReactor* reactor);
  void removeReactor(AcApDocManagerReactor* reactor);

  // Takes a database in as a document (the host and tests make drawings in
  // memory this way); it becomes current and active.
  AcApDocument* qzAdoptDatabase(std::unique_ptr<AcDbDatabase> db, const std::wstring& fileName,
                                bool readOnly = false);

 private:
  void makeCurrent(AcApDocument* doc, bool activate);

  std::vector<std::unique_ptr<AcApDocument>> docs_;
  AcApDocument* current_ = nullptr;
  AcApDocument* active_ = nullptr;
  std::vector<HINSTANCE> resources_;
  std::vector<AcApDocManagerReactor*> reactors_;
  int popErrors_ = 0;
  int locksTaken_ = 0;
  int newCount_ = 0;
};

AcApDocManager* acDocManagerPtr();
#define acDocManager acDocManagerPtr()

inline AcApDocument* curDoc() { return acDocManager->curDocument(); }
