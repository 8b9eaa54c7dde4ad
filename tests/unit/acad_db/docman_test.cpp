/*
 * Checks the document manager: opening, activating and closing drawings, counted locks, and the
 * stack of resource handles. The tests share one acDocManager, so the fixture closes all documents
 * afterwards, and totals that outlive a test are compared with a value read at its start. The
 * host's working database is expected to follow the current document. Locks are scope objects,
 * taken on construction and given back on destruction.
 */
#include <gtest/gtest.h>

#include "platform/acad/docman/doc_lock.h"
#include "suite/qzarxcore/QzClsCad.h"
#include "tests/unit/acad_db/test_support.h"

using qztest::TempDir;

namespace {
class Documents : public ::testing::Test {
 protected:
  void TearDown() override { acDocManager->closeAll(); }
};

// Writes a drawing with a single point and returns its full path. The database ends with the call,
// so only the file is left for the tests to open.
std::wstring SaveEmptyDrawing(const TempDir& dir, const std::string& name) {
  AcDbDatabase db;
  qztest::Append(db, new AcDbPoint());
  EXPECT_EQ(db.saveAs(dir.file(name).c_str()), Acad::eOk);
  return dir.file(name);
}
}  // namespace

TEST_F(Documents, OpeningMakesTheDrawingCurrentAndWorking) {
  TempDir dir;
  const std::wstring a = SaveEmptyDrawing(dir, "floor_1.dwg");
  const std::wstring b = SaveEmptyDrawing(dir, "floor_2.dwg");
  ASSERT_EQ(acDocManager->appContextOpenDocument(a.c_str()), Acad::eOk);
  AcApDocument* docA = acDocManager->curDocument();
  // The second argument asks for a read-only document.
  ASSERT_EQ(acDocManager->appContextOpenDocument(b.c_str(), true), Acad::eOk);
  AcApDocument* docB = curDoc();
  EXPECT_EQ(acDocManager->documentCount(), 2);
  EXPECT_EQ(acDocManager->mdiActiveDocument(), docB);
  EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), docB->database());
  EXPECT_STREQ(docB->docTitle(), L"floor_2.dwg");
  EXPECT_TRUE(docB->isReadOnly());
  // A document is found by its database even when it is not the current one.
  EXPECT_EQ(acDocManager->document(docA->database()), docA);

  // Opening an open file again only activates it.
  ASSERT_EQ(acDocManager->appContextOpenDocument(a.c_str()), Acad::eOk);
  EXPECT_EQ(acDocManager->documentCount(), 2);
  EXPECT_EQ(curDoc(), docA);

  ASSERT_EQ(acDocManager->closeDocument(docA), Acad::eOk);
  // Closing the current document makes the remaining one current, and the working database moves
  // with it.
  EXPECT_EQ(curDoc(), docB);
  EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), docB->database());
  EXPECT_EQ(acDocManager->closeDocument(docA), Acad::eDocumentNotFound);
}

TEST_F(Documents, AFileThatDoesNotReadOpensNoDocument) {
  TempDir dir;
  qztest::WriteBytes(dir.path() / "junk.dwg", "not a drawing\n");
  // A file that exists but is no drawing and a file that is missing give different errors, and
  // neither leaves a document behind.
  EXPECT_EQ(acDocManager->appContextOpenDocument(dir.file("junk.dwg").c_str()), Acad::eBadDwgHeader);
  EXPECT_EQ(acDocManager->appContextOpenDocument(dir.file("none.dwg").c_str()), Acad::eFileNotFound);
  EXPECT_EQ(acDocManager->documentCount(), 0);
  // With no document open curDoc() is null, so callers have to check it before they ask for the
  // database.
  EXPECT_EQ(curDoc(), nullptr);
}

TEST_F(Documents, LocksAreCountedAndBlockClosing) {
  ASSERT_EQ(acDocManager->appContextNewDocument(), Acad::eOk);
  AcApDocument* doc = curDoc();
  // This total only grows as locks are taken, so the test looks at the difference: two locks later
  // it is before + 2, though none is held any more.
  const int before = acDocManager->qzLocksTaken();
  {
    // Without arguments the lock takes the current document.
    AcAxDocLock lock;
    EXPECT_EQ(lock.lockStatus(), Acad::eOk);
    EXPECT_EQ(doc->lockMode(), AcAp::kWrite);
    // A second lock on the same document, found through its database, raises the count to 2
    // instead of failing.
    QzCls::cad::CDocLock inner(doc->database());
    EXPECT_TRUE(inner.IsLocked());
    EXPECT_EQ(doc->qzLockCount(), 2);
    // Closing is refused while a lock is held, since the holder may still be using the document.
    EXPECT_EQ(acDocManager->closeDocument(doc), Acad::eLockViolation);
  }
  EXPECT_EQ(doc->qzLockCount(), 0);
  EXPECT_EQ(doc->lockMode(), AcAp::kNotLocked);
  EXPECT_EQ(acDocManager->qzLocksTaken(), before + 2);
  EXPECT_EQ(acDocManager->unlockDocument(doc), Acad::eNotApplicable);
}

TEST_F(Documents, LockWithoutADocumentSaysSo) {
  AcAxDocLock lock;
  // The constructor does not report a failure by itself, so the status has to be asked for.
  EXPECT_EQ(lock.lockStatus(), Acad::eNoDocument);
  QzCls::cad::CDocLock none;
  EXPECT_FALSE(none.IsLocked());
}

TEST_F(Documents, LockOfAnotherDocumentCanSwitchToItAndBack) {
  ASSERT_EQ(acDocManager->appContextNewDocument(), Acad::eOk);
  AcApDocument* first = curDoc();
  ASSERT_EQ(acDocManager->appContextNewDocument(), Acad::eOk);
  AcApDocument* second = curDoc();
  // Put into the first document while the second is current, so the lock below has to find its
  // document from the id.
  const AcDbObjectId inFirst = qztest::Append(*first->database(), new AcDbPoint());
  {
    AcAxDocLock lock(inFirst, AcAxDocLock::kCurDocSwitch);
    EXPECT_EQ(lock.document(), first);
    EXPECT_EQ(curDoc(), first);
  }
  // The destructor made the former document current again.
  EXPECT_EQ(curDoc(), second);
}

TEST(ResourceStack, PushPopDepthAndUnmatchedPops) {
  AcApDocManager* dm = acDocManager;
  // Other code may have pushed handles before, so depth and errors are compared with these
  // starting values.
  const int depth = dm->qzResourceDepth();
  const int errors = dm->qzResourcePopErrors();
  int module = 0;
  // The address of a local variable serves as a handle value that differs from the host's own.
  const HINSTANCE mine = reinterpret_cast<HINSTANCE>(&module);
  dm->pushResourceHandle(mine);
  dm->pushAcadResourceHandle();
  EXPECT_EQ(dm->qzResourceDepth(), depth + 2);
  EXPECT_EQ(dm->qzCurrentResourceHandle(), AcApDocManager::qzAcadResourceHandle());
  dm->popResourceHandle();
  // The last handle pushed goes first, so the module's handle is current again.
  EXPECT_EQ(dm->qzCurrentResourceHandle(), mine);
  dm->popResourceHandle();
  EXPECT_EQ(dm->qzResourceDepth(), depth);
  EXPECT_EQ(dm->qzResourcePopErrors(), errors);
  // One pop more than there are handles: with a depth of 2, two pops match and the third is
  // counted as an error. The depth stays at 0 and does not go negative.
  for (int i = 0; i < depth + 1; ++i) dm->popResourceHandle();
  EXPECT_EQ(dm->qzResourceDepth(), 0);
  EXPECT_EQ(dm->qzResourcePopErrors(), errors + 1) << "a pop with nothing pushed is counted";
}
