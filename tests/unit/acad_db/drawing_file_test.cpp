/*
 * Saves drawings built in memory to a temporary folder, reads them into fresh databases and
 * compares the two sides. Objects are matched by handle, because an AcDbObjectId belongs to one
 * database while the handle is what the file keeps. Fields are compared through the items each
 * object files out, and whole drawings through their text form. The sample comes from
 * SampleDrawing, whose ids also give the handles to look up after reading.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/acad/db/atomic_file.h"
#include "platform/acad/db/drawing_file.h"
#include "tests/unit/acad_db/sample_drawing.h"

using qztest::ReadBytes;
using qztest::TempDir;
using qztest::WriteBytes;

namespace {

// Compares with == and no tolerance, so a number rounded on its way through the file counts as a
// difference.
bool SameItem(const AcDbFilerItem& a, const AcDbFilerItem& b) {
  return a.kind == b.kind && a.i == b.i && a.v[0] == b.v[0] && a.v[1] == b.v[1] && a.v[2] == b.v[2] &&
         a.text == b.text && a.bytes == b.bytes && a.handle == b.handle;
}

// A failed conversion is reported here, but the text is still returned and the caller goes on to
// compare it.
std::string Text(const AcDbDatabase& db) {
  std::string text;
  std::wstring message;
  EXPECT_EQ(qzDrawingToText(db, text, message), Acad::eOk) << message;
  return text;
}

// Every live object of a, by handle, has the same class and fields in b.
void ExpectSameContent(AcDbDatabase& a, AcDbDatabase& b) {
  // Counted so that a drawing with few or no live objects cannot pass by comparing nothing.
  int compared = 0;
  for (const AcDbStub* stub : a.qzStubsByHandle()) {
    // A stub without an object is a handle that was only reserved, and erased objects are not
    // saved, so neither has a partner in b.
    if (!stub->object || stub->object->isErased()) continue;
    AcDbObjectId other;
    // A failed ASSERT leaves this helper only; the calling test runs on.
    ASSERT_EQ(b.getAcDbObjectId(other, false, stub->handle), Acad::eOk) << stub->handle.ascii();
    ASSERT_EQ(other.objectClass(), stub->object->isA());
    const AcDbFilerItems x = qztest::Fields(AcDbObjectId(const_cast<AcDbStub*>(stub)));
    const AcDbFilerItems y = qztest::Fields(other);
    // The sizes must agree before the loop, which indexes y by the length of x.
    ASSERT_EQ(x.size(), y.size()) << stub->object->isA()->name();
    for (std::size_t i = 0; i < x.size(); ++i)
      EXPECT_TRUE(SameItem(x[i], y[i])) << stub->object->isA()->name() << " item " << i;
    ++compared;
  }
  EXPECT_GT(compared, 20);
}

}  // namespace

TEST(DrawingFile, SaveAndReadKeepEveryClassAsItWas) {
  TempDir dir;
  AcDbDatabase db;
  qztest::SampleDrawing s(db);
  ASSERT_EQ(db.saveAs(dir.file("every.dwg").c_str()), Acad::eOk) << db.lastFilerMessage();

  // Starts without default contents, as readDwgFile accepts only an empty database.
  AcDbDatabase loaded(false, true);
  ASSERT_EQ(loaded.readDwgFile(dir.file("every.dwg").c_str()), Acad::eOk) << loaded.lastFilerMessage();
  ExpectSameContent(db, loaded);
  // Also catches objects that exist only in the read drawing, which the walk over db's handles
  // cannot see.
  EXPECT_EQ(Text(db), Text(loaded)) << "writing the read drawing gives the same file";

  // The classes of the sample, built-in and custom, all came back.
  std::set<std::wstring> classes;
  for (const AcDbStub* st : loaded.qzStubsByHandle())
    if (st->object) classes.insert(st->object->isA()->name());
  for (const wchar_t* name :
       {L"AcDbLine", L"AcDbArc", L"AcDbCircle", L"AcDbPolyline", L"AcDbEllipse", L"AcDb3dSolid", L"AcDbText",
        L"AcDbPoint", L"AcDbBlockReference", L"AcDbGroup", L"AcDbXrecord", L"AcDbDictionary", L"AcDbLayerTableRecord",
        L"AcDbViewportTableRecord", L"CQzAcWall", L"CQzAcDwhEnt", L"CQzAcLiangZZ", L"CQzAcLiang", L"CQzAcPole",
        L"CQzAcBan", L"CQzAcBanJin", L"CQzAcFloor", L"CQzDbVertex", L"CQzAcGjczEntContainer"})
    EXPECT_TRUE(classes.count(name)) << name;
  EXPECT_EQ(loaded.qzNumOpenObjects(), 0);
}

TEST(DrawingFile, ReadDrawingBehavesLikeTheOriginal) {
  TempDir dir;
  AcDbDatabase db;
  qztest::SampleDrawing s(db);
  ASSERT_EQ(db.saveAs(dir.file("a").c_str()), Acad::eOk);
  const ACHAR* name = nullptr;
  ASSERT_EQ(db.getFilename(name), Acad::eOk);
  EXPECT_EQ(std::wstring(name), dir.file("a.dwg")) << "\".dwg\" is added to a bare name";

  AcDbDatabase loaded(false, true);
  ASSERT_EQ(loaded.readDwgFile(dir.file("a.dwg").c_str()), Acad::eOk);
  AcDbObjectId beam;
  // s.beam is an id of db, so its handle is looked up again to get the id in loaded.
  ASSERT_EQ(loaded.getAcDbObjectId(beam, false, s.beam.handle()), Acad::eOk);
  CQzAcLiangZZ* zz = nullptr;
  ASSERT_EQ(acdbOpenObject(zz, beam, AcDb::kForRead), Acad::eOk);
  ASSERT_EQ(zz->GetKuaCount(), 2);
  CString kj;
  // The sample stored this value under "kj", so the lookup ignores case.
  EXPECT_EQ(zz->GetKua(0)->GetValue(L"KJ", kj), 1);
  EXPECT_EQ(kj, L"A8@100/200(2)");
  // The result 1 with an empty text means the key is present; a key that was never set gives 0, as
  // the next lookup on this span shows.
  EXPECT_EQ(zz->GetKua(1)->GetValue(L"xbgj", kj), 1);
  EXPECT_TRUE(kj.IsEmpty());
  EXPECT_EQ(zz->GetKua(1)->GetValue(L"kj", kj), 0);
  EXPECT_EQ(zz->GetName(), L"KL1(2)");
  // Its group came back with it, as a reactor and in the group dictionary.
  ASSERT_EQ(zz->reactors()->length(), 1);
  AcDbGroup* group = nullptr;
  ASSERT_EQ(acdbOpenObject(group, acdbPersistentReactorObjectId(zz->reactors()->at(0)), AcDb::kForRead), Acad::eOk);
  EXPECT_STREQ(group->name(), L"GJSL_LIANG_207");
  EXPECT_EQ(group->numEntities(), 2u);
  group->close();
  zz->close();

  // New objects get handles after the saved ones.
  const AcDbObjectId fresh = qztest::Append(loaded, new AcDbPoint());
  // A handle counter that was not restored could give the point a handle already in use.
  EXPECT_GT(fresh.handle(), s.blockRef.handle());
  EXPECT_EQ(loaded.readDwgFile(dir.file("a.dwg").c_str()), Acad::eInvalidInput) << "only into an empty database";
}

TEST(DrawingFile, ErasedObjectsAreNotSaved) {
  TempDir dir;
  AcDbDatabase db;
  const AcDbObjectId keep = qztest::Append(db, new AcDbPoint(AcGePoint3d(1, 0, 0)));
  const AcDbObjectId gone = qztest::Append(db, new AcDbPoint(AcGePoint3d(2, 0, 0)));
  AcDbEntity* ent = nullptr;
  ASSERT_EQ(acdbOpenAcDbEntity(ent, gone, AcDb::kForWrite), Acad::eOk);
  ent->erase();
  ent->close();
  ASSERT_EQ(db.saveAs(dir.file("e.dwg").c_str()), Acad::eOk);
  AcDbDatabase loaded(false, true);
  ASSERT_EQ(loaded.readDwgFile(dir.file("e.dwg").c_str()), Acad::eOk);
  AcDbObjectId id;
  EXPECT_EQ(loaded.getAcDbObjectId(id, false, keep.handle()), Acad::eOk);
  // The erased point has no entry at all in the read database, not even one marked as erased.
  EXPECT_EQ(loaded.getAcDbObjectId(id, false, gone.handle()), Acad::eUnknownHandle);
}
