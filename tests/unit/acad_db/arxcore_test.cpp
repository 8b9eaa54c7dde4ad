/*
 * Exercises the helper layer above the drawing database: recovery copies, scoped open actions,
 * conversion between ids, handles and text, and bulk operations on entities. Some tests open
 * documents through the shared acDocManager, whose state outlives a test, so the fixture closes
 * them all afterwards. Others work on a local database that ends with its scope. The number of
 * open objects is checked against zero after the helpers have run, because an object left open
 * would block later writes to it.
 */
#include <gtest/gtest.h>

#include "platform/acad/docman/doc_manager.h"
#include "suite/qzarxcore/CGUtilDb.h"
#include "suite/qzarxcore/CQzAcDbOpenAction.h"
#include "suite/qzarxcore/QzFunCad.h"
#include "suite/qzarxcore/QzFunEnt.h"
#include "tests/unit/acad_db/sample_drawing.h"

using qztest::ReadBytes;
using qztest::TempDir;

namespace {
class ArxCore : public ::testing::Test {
 protected:
  void TearDown() override { acDocManager->closeAll(); }
};
}  // namespace

TEST_F(ArxCore, SaveCurDbWritesARecoveryCopyAndLeavesTheDrawingAlone) {
  TempDir dir;
  {
    // This database is gone before the document opens the file, so the document works from what is
    // on disk alone.
    AcDbDatabase db;
    qztest::SampleDrawing s(db);
    ASSERT_EQ(db.saveAs(dir.file("floor_2.dwg").c_str()), Acad::eOk);
  }
  // Read before the document opens the file, so the later comparison covers the opening as well as
  // SaveCurDb.
  const std::string saved = ReadBytes(dir.path() / "floor_2.dwg");
  ASSERT_EQ(acDocManager->appContextOpenDocument(dir.file("floor_2.dwg").c_str()), Acad::eOk);
  AcDbDatabase* db = curDoc()->database();
  AcDbObjectId added;
  // The return value is the number of entities appended. No database is passed, and the last check
  // of the test finds this line in the copy of the current drawing.
  ASSERT_EQ(CGUtilDb::append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 5, 0)), added), 1);

  CGUtilDb::SaveCurDb();

  EXPECT_EQ(ReadBytes(dir.path() / "floor_2.dwg"), saved) << "the user's file is untouched";
  ASSERT_TRUE(std::filesystem::exists(dir.path() / "floor_2.recover.dwg"));
  const ACHAR* name = nullptr;
  db->getFilename(name);
  EXPECT_EQ(std::wstring(name), dir.file("floor_2.dwg")) << "the drawing keeps its own file name";
  // Built without default contents, as readDwgFile needs a database that holds nothing yet.
  AcDbDatabase copy(false, true);
  ASSERT_EQ(copy.readDwgFile(dir.file("floor_2.recover.dwg").c_str()), Acad::eOk);
  AcDbObjectId line;
  // Handles survive a save, so the handle from the open drawing finds the same line in the copy.
  // The false asks for no new id, so a missing line gives an error instead of a fresh empty entry.
  EXPECT_EQ(copy.getAcDbObjectId(line, false, added.handle()), Acad::eOk) << "the copy holds the unsaved work";
}

TEST(ArxCoreNames, RecoveryPathSitsBesideTheDrawing) {
  EXPECT_EQ(CGUtilDb::RecoveryPathFor(L"D:\\proj\\floor_1.dwg"), L"D:\\proj\\floor_1.recover.dwg");
  // Only a dot in the last path component starts an extension. Here a.b is a folder and floor has
  // no extension, so the whole suffix is appended.
  EXPECT_EQ(CGUtilDb::RecoveryPathFor(L"/p/a.b/floor"), L"/p/a.b/floor.recover.dwg");
}

TEST_F(ArxCore, OpenActionChecksTheClassAndClosesOnScopeExit) {
  AcDbDatabase db;
  qztest::SampleDrawing s(db);
  {
    // The constructor opens the object, so the status has to be checked before the arrow operator
    // is used. File and line are kept for the failure text.
    TQzAcDbOpenAcTion<CQzAcWall> wall(s.wall, AcDb::kForWrite, false, __FILE__, __LINE__);
    ASSERT_EQ(wall.GetStatus(), Acad::eOk);
    EXPECT_DOUBLE_EQ(wall->GetQH(), 300.0);
    EXPECT_EQ(db.qzNumOpenObjects(), 1);
  }
  EXPECT_EQ(db.qzNumOpenObjects(), 0);
  {
    // The id is valid but names a wall, so the open fails on the class. The failure text joins the
    // place and the status, giving .\Check(42): eNotThatKindOfClass.
    TQzAcDbOpenAcTion<CQzAcLiangZZ> notBeam(s.wall, AcDb::kForRead, false, ".\\Check", 42);
    EXPECT_EQ(notBeam.GetStatus(), Acad::eNotThatKindOfClass);
    EXPECT_FALSE(notBeam);
    EXPECT_EQ(CQzAcDbOpenAction::LastFailure(), L".\\Check(42): eNotThatKindOfClass");
  }
  ASSERT_TRUE(QzFun::ent::Erase(s.wall));
  CQzAcDbOpenAction open;
  EXPECT_EQ(open.OpenEntity(s.wall), Acad::eWasErased);
  // With true as the third argument an erased object can still be opened. The same action object
  // is used again after its failed open.
  EXPECT_EQ(open.OpenEntity(s.wall, AcDb::kForRead, true), Acad::eOk);
  // Closed by hand because the action lives until the test ends, and the count below would still
  // be 1.
  open.Close();
  EXPECT_EQ(db.qzNumOpenObjects(), 0);
}

TEST_F(ArxCore, HandleTextLeadsBackToTheEntity) {
  ASSERT_EQ(acDocManager->appContextNewDocument(), Acad::eOk);
  AcDbDatabase* db = curDoc()->database();
  // Handle2Id is given no database, so the point is put into the current document's drawing.
  const AcDbObjectId id = qztest::Append(*db, new AcDbPoint());
  const CString text = QzFun::cad::Handle2Str(QzFun::cad::Id2Handle(id));
  EXPECT_EQ(text, CString(id.handle().ascii()));
  AcDbObjectId back;
  ASSERT_TRUE(QzFun::cad::Handle2Id(QzFun::cad::Str2Handle(text), back));
  EXPECT_EQ(back, id);
  // Text that is not hexadecimal yields a null handle, which the caller has to test for.
  EXPECT_TRUE(QzFun::cad::Str2Handle(L"not hex").isNull());
  EXPECT_FALSE(QzFun::cad::Handle2Id(AcDbHandle(0xFFFFFFu), back));
  QzFun::ent::Erase(id);
  EXPECT_FALSE(QzFun::cad::Handle2Id(id.handle(), back)) << "an erased entity is not found";
}

TEST_F(ArxCore, EntityHelpers) {
  AcDbDatabase db;
  qztest::SampleDrawing s(db);
  EXPECT_TRUE(QzFun::ent::IsLine(s.line));
  EXPECT_TRUE(QzFun::ent::IsArc(s.arc));
  EXPECT_FALSE(QzFun::ent::IsArc(s.circle));
  EXPECT_TRUE(QzFun::ent::IsKindOf(s.beam, CQzAcEntity::desc()));
  EXPECT_FALSE(QzFun::ent::IsKindOf(AcDbObjectId::kNull, CQzAcEntity::desc()));

  // The shift is the second point minus the first, here (10, 20, 0), which takes the column from
  // (6000, 0, 0) to (6010, 20, 0). The result counts the entities moved.
  ASSERT_EQ(QzFun::ent::Move(AcDbObjectIdArray{s.column, s.point}, AcGePoint3d(0, 0, 0), AcGePoint3d(10, 20, 0)), 2);
  TQzAcDbOpenAcTion<CQzAcPole> pole(s.column);
  EXPECT_TRUE(pole->GetInsertPt().isEqualTo(AcGePoint3d(6010, 20, 0)));
  // The action stays in scope to the end of the test, so without this the final count of open
  // objects would not be zero.
  pole.Close();

  EXPECT_EQ(QzFun::ent::HighLight(AcDbObjectIdArray{s.wall, s.slab}), 2);
  TQzAcDbOpenAcTion<CQzAcWall> wall(s.wall);
  EXPECT_TRUE(wall->isHighlighted());
  wall.Close();
  QzFun::ent::UnHighLight(s.wall);
  TQzAcDbOpenAcTion<CQzAcWall> again(s.wall);
  EXPECT_FALSE(again->isHighlighted());
  again.Close();

  AcDbObjectIdArray a{s.wall, s.slab, s.beam}, common;
  // The result follows the order of the first array: wall, slab, beam against beam, wall gives
  // wall, beam.
  QzFun::ent::GetObjIdSame(a, AcDbObjectIdArray{s.beam, s.wall}, common);
  EXPECT_EQ(common, (AcDbObjectIdArray{s.wall, s.beam}));
  // The first array is changed in place and keeps the order of what remains.
  QzFun::ent::RemoveObjIdArray(a, AcDbObjectIdArray{s.slab});
  EXPECT_EQ(a, (AcDbObjectIdArray{s.wall, s.beam}));

  AcDbObjectId vertex;
  ASSERT_TRUE(QzFun::ent::CreateQzDbVertex(AcGePoint3d(1, 2, 3), vertex, &db));
  EXPECT_TRUE(QzFun::ent::IsKindOf(vertex, CQzDbVertex::desc()));
  double len = 0.0;
  ASSERT_EQ(QzFun::geo::GetLenth(s.line, len), 1);
  EXPECT_DOUBLE_EQ(len, 5.0);
  EXPECT_EQ(db.qzNumOpenObjects(), 0);

  // The caller owns the iterator, hence the unique_ptr.
  std::unique_ptr<AcDbBlockTableRecordIterator> it(CGUtilDb::GetModelSpaceRecordIterator(&db));
  ASSERT_NE(it, nullptr);
  int n = 0;
  for (; !it->done(); it->step()) ++n;
  EXPECT_GT(n, 15);
}
