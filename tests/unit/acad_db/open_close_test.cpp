/*
 * Checks the rules for opening, closing, erasing and appending database objects. An object may be
 * open for several readers or for one writer, and each successful open must be matched by one
 * close, which qzNumOpenObjects lets the tests confirm. The tests work on one line in model space,
 * and the returned error code tells which rule refused a call. Refusals for locked layers, erased
 * objects and wrong classes are checked alongside the sharing rules.
 */
#include <gtest/gtest.h>

#include "tests/unit/acad_db/test_support.h"

using qztest::Append;

// gtest builds a new fixture for each test, so erasing or locking in one does not reach the next.
// db must be declared before line, because line's initializer appends to it and members are built
// in order of declaration.
class OpenClose : public ::testing::Test {
 protected:
  AcDbDatabase db;
  AcDbObjectId line = Append(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
};

TEST_F(OpenClose, ReadersShareAndBlockWriters) {
  AcDbLine* a = nullptr;
  AcDbLine* b = nullptr;
  ASSERT_EQ(acdbOpenObject(a, line, AcDb::kForRead), Acad::eOk);
  ASSERT_EQ(acdbOpenObject(b, line, AcDb::kForRead), Acad::eOk);
  AcDbLine* w = nullptr;
  // The code names the state that blocks the open, here the readers, and w is left null.
  EXPECT_EQ(acdbOpenObject(w, line, AcDb::kForWrite), Acad::eWasOpenForRead);
  EXPECT_EQ(w, nullptr);
  EXPECT_EQ(a->upgradeOpen(), Acad::eWasOpenForRead) << "two readers: no upgrade";
  b->close();
  // With b closed, a is the only reader and may become the writer without being closed first.
  EXPECT_EQ(a->upgradeOpen(), Acad::eOk);
  EXPECT_TRUE(a->isWriteEnabled());
  a->close();
  EXPECT_EQ(db.qzNumOpenObjects(), 0);
}

TEST_F(OpenClose, WriterExcludesEveryone) {
  AcDbLine* w = nullptr;
  ASSERT_EQ(acdbOpenObject(w, line, AcDb::kForWrite), Acad::eOk);
  AcDbLine* r = nullptr;
  EXPECT_EQ(acdbOpenObject(r, line, AcDb::kForRead), Acad::eWasOpenForWrite);
  EXPECT_EQ(acdbOpenObject(r, line, AcDb::kForWrite), Acad::eWasOpenForWrite);
  w->close();
  EXPECT_EQ(acdbOpenObject(r, line, AcDb::kForRead), Acad::eOk);
  r->close();
}

TEST_F(OpenClose, ReadOpenRefusesChanges) {
  AcDbLine* r = nullptr;
  ASSERT_EQ(acdbOpenObject(r, line, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(r->setEndPoint(AcGePoint3d(99, 0, 0)), Acad::eNotOpenForWrite);
  EXPECT_EQ(r->erase(), Acad::eNotOpenForWrite);
  // The refused calls left the end point where it was.
  EXPECT_TRUE(r->endPoint().isEqualTo(AcGePoint3d(10, 0, 0)));
  r->close();
}

TEST_F(OpenClose, ReadersStopAtTheHostsLimit) {
  AcDbObject* obj = nullptr;
  for (int i = 0; i < AcDbObject::kMaxReaders; ++i) ASSERT_EQ(acdbOpenAcDbObject(obj, line, AcDb::kForRead), Acad::eOk);
  // Starts as a valid pointer, so the null check below shows that a failed open clears it.
  AcDbObject* refused = obj;
  EXPECT_EQ(acdbOpenAcDbObject(refused, line, AcDb::kForRead), Acad::eAtMaxReaders);
  EXPECT_EQ(refused, nullptr);
  AcDbObject* held = obj;
  // Each open gave a pointer to the same object, so one pointer can be used to close them all.
  for (int i = 0; i < AcDbObject::kMaxReaders; ++i) EXPECT_EQ(held->close(), Acad::eOk);
  EXPECT_EQ(held->close(), Acad::eNotOpenForRead);
}

TEST_F(OpenClose, ErasedOpensOnlyWhenAsked) {
  AcDbEntity* ent = nullptr;
  ASSERT_EQ(acdbOpenAcDbEntity(ent, line, AcDb::kForWrite), Acad::eOk);
  ASSERT_EQ(ent->erase(), Acad::eOk);
  // Erasing twice is an error, as is restoring twice further down.
  EXPECT_EQ(ent->erase(), Acad::eWasErased);
  ent->close();
  EXPECT_TRUE(line.isErased());
  EXPECT_EQ(acdbOpenAcDbEntity(ent, line, AcDb::kForRead), Acad::eWasErased);
  EXPECT_EQ(ent, nullptr);
  // The last argument admits erased objects; without it the line could not be opened again to
  // restore it.
  ASSERT_EQ(acdbOpenAcDbEntity(ent, line, AcDb::kForWrite, true), Acad::eOk);
  EXPECT_EQ(ent->erase(false), Acad::eOk);
  EXPECT_EQ(ent->erase(false), Acad::eWasNotErased);
  ent->close();
  EXPECT_FALSE(line.isErased());
}

TEST_F(OpenClose, WrongClassAndNullIdAreRefused) {
  AcDbCircle* circle = nullptr;
  EXPECT_EQ(acdbOpenObject(circle, line, AcDb::kForRead), Acad::eNotThatKindOfClass);
  AcDbCurve* curve = nullptr;
  EXPECT_EQ(acdbOpenObject(curve, line, AcDb::kForRead), Acad::eOk) << "a line is a curve";
  curve->close();
  AcDbObject* obj = nullptr;
  EXPECT_EQ(acdbOpenAcDbObject(obj, AcDbObjectId::kNull, AcDb::kForRead), Acad::eNullObjectId);
  // The refused opens left nothing open behind them.
  EXPECT_EQ(db.qzNumOpenObjects(), 0);
}

TEST_F(OpenClose, LockedLayerRefusesWriteOnly) {
  const AcDbObjectId layer = qztest::AddLayer(db, L"Locked");
  AcDbEntity* ent = nullptr;
  ASSERT_EQ(acdbOpenAcDbEntity(ent, line, AcDb::kForWrite), Acad::eOk);
  ASSERT_EQ(ent->setLayer(L"locked"), Acad::eOk) << "layer names ignore case";
  // The entity reports the spelling of the layer's own record, not the one passed to setLayer.
  EXPECT_STREQ(ent->layer(), L"Locked");
  ent->close();
  AcDbLayerTableRecord* rec = nullptr;
  ASSERT_EQ(acdbOpenObject(rec, layer, AcDb::kForWrite), Acad::eOk);
  rec->setIsLocked(true);
  rec->close();
  // The lock is checked when the entity is opened, so the entity had to be put on the layer before
  // the lock was set.
  EXPECT_EQ(acdbOpenAcDbEntity(ent, line, AcDb::kForWrite), Acad::eOnLockedLayer);
  ASSERT_EQ(acdbOpenAcDbEntity(ent, line, AcDb::kForRead), Acad::eOk);
  ent->close();
}

TEST_F(OpenClose, AppendChecksItsInputs) {
  AcDbBlockTableRecord* model = nullptr;
  ASSERT_EQ(acdbOpenObject(model, qztest::ModelSpace(db), AcDb::kForRead), Acad::eOk);
  // May live on the stack only because the append is refused; an object that is appended belongs
  // to the database.
  AcDbLine fresh;
  EXPECT_EQ(model->appendAcDbEntity(&fresh), Acad::eNotOpenForWrite);
  model->close();
  ASSERT_EQ(acdbOpenObject(model, qztest::ModelSpace(db), AcDb::kForWrite), Acad::eOk);
  auto* onMissingLayer = new AcDbLine();
  // An entity outside a database accepts a layer name that does not exist; the name is looked up
  // when it is appended.
  onMissingLayer->setLayer(L"NoSuchLayer");
  EXPECT_EQ(model->appendAcDbEntity(onMissingLayer), Acad::eKeyNotFound);
  EXPECT_FALSE(onMissingLayer->isDatabaseResident());
  // A refused append leaves the entity with the caller, who must delete it.
  delete onMissingLayer;
  AcDbEntity* resident = nullptr;
  acdbOpenAcDbEntity(resident, line, AcDb::kForRead);
  EXPECT_EQ(model->appendAcDbEntity(resident), Acad::eAlreadyInDb);
  resident->close();
  model->close();
}

TEST_F(OpenClose, IdsKnowTheirObject) {
  EXPECT_TRUE(line.isValid());
  EXPECT_EQ(line.database(), &db);
  EXPECT_EQ(line.objectClass(), AcDbLine::desc());
  AcDbObjectId again;
  ASSERT_EQ(db.getAcDbObjectId(again, false, line.handle()), Acad::eOk);
  EXPECT_EQ(again, line);
  // Equal ids must have equal hashes, or unordered containers would not find them.
  EXPECT_EQ(std::hash<AcDbObjectId>()(again), std::hash<AcDbObjectId>()(line));
  AcDbObjectId none;
  EXPECT_EQ(db.getAcDbObjectId(none, false, AcDbHandle(0xFFFFFu)), Acad::eUnknownHandle);
  // Passing true reserves an unknown handle and gives it an id without an object.
  EXPECT_EQ(db.getAcDbObjectId(none, true, AcDbHandle(0xFFFFFu)), Acad::eOk);
  EXPECT_TRUE(none.isErased()) << "a reserved handle names no object";
  // The next handle moves past the reserved one, so a new object cannot take it.
  EXPECT_GT(db.handseed(), AcDbHandle(0xFFFFFu));
}
