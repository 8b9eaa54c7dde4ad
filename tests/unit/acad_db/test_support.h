// Shared pieces of the drawing-database tests.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/acad/db/acdb.h"

namespace qztest {

// A fresh folder per test, removed afterwards.
class TempDir {
 public:
  // The folder name joins the suite name, the test name and the process id, so two test processes
  // running at once don't share a folder. Construct it inside a running test: elsewhere gtest has
  // no current test info and the names can't be read.
  TempDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = std::filesystem::temp_directory_path() /
            ("qz_acad_db_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" +
             std::to_string(::getpid()));
    // A folder left by an earlier process with the same id would bring its files into this test,
    // so it is cleared before the folder is created.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }
  std::wstring file(const std::string& name) const { return (path_ / name).wstring(); }

 private:
  std::filesystem::path path_;
};

inline std::string ReadBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void WriteBytes(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Looks the id up through the block table and closes the table before returning, so the caller
// gets an id and no open object.
inline AcDbObjectId ModelSpace(AcDbDatabase& db) {
  AcDbBlockTable* table = nullptr;
  EXPECT_EQ(db.getBlockTable(table), Acad::eOk);
  AcDbObjectId id;
  table->getAt(ACDB_MODEL_SPACE, id);
  table->close();
  return id;
}

// Appends to model space and closes the entity.
inline AcDbObjectId Append(AcDbDatabase& db, AcDbEntity* ent) {
  AcDbBlockTableRecord* model = nullptr;
  EXPECT_EQ(acdbOpenObject(model, ModelSpace(db), AcDb::kForWrite), Acad::eOk);
  AcDbObjectId id;
  EXPECT_EQ(model->appendAcDbEntity(id, ent), Acad::eOk);
  model->close();
  // The append leaves the entity open and owned by the database. After this close the caller
  // reaches it through the returned id and no longer through ent.
  ent->close();
  return id;
}

// The record is closed after the add and before the table, which leaves the new layer free to be
// opened by id.
inline AcDbObjectId AddLayer(AcDbDatabase& db, const wchar_t* name, int color = 7) {
  AcDbLayerTable* layers = nullptr;
  EXPECT_EQ(db.getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
  auto* rec = new AcDbLayerTableRecord();
  rec->setName(name);
  rec->setColor(AcCmColor(static_cast<Adesk::UInt16>(color)));
  AcDbObjectId id;
  EXPECT_EQ(layers->add(id, rec), Acad::eOk);
  rec->close();
  layers->close();
  return id;
}

// An object's filed fields, for comparing two objects' content.
inline AcDbFilerItems Fields(const AcDbObjectId& id) {
  AcDbObject* obj = nullptr;
  // The last argument lets an erased object be opened too, so its fields can still be compared. If
  // the open fails, the expectation reports it and the result is what an unused filer holds.
  EXPECT_EQ(acdbOpenAcDbObject(obj, id, AcDb::kForRead, true), Acad::eOk);
  AcDbDwgFiler filer(AcDb::kCopyFiler, id.database());
  if (obj) {
    obj->dwgOutFields(&filer);
    obj->close();
  }
  return filer.takeItems();
}

}  // namespace qztest
