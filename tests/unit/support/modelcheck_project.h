// A new project in a temporary folder for the model-check tests: rows put
// into its tables through the table layer, floors and components, floor
// drawings with one column entity per component. The caches the check keeps
// and the documents opened are cleared when the test ends. Header-only, like
// the rest of this folder.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "modelcheck/engine/ComponentCaches.h"
#include "platform/acad/db/database.h"
#include "platform/acad/docman/doc_manager.h"
#include "platform/acad/host_console.h"
#include "platform/text/cstring.h"
#include "platform/text/encoding.h"
#include "suite/qzarxcore/CGUtilDb.h"
#include "suite/qzentities/Qzentities.h"
#include "suite/qzlibdata/sqlite/LibraryConnections.h"
#include "suite/qzprojdb/CAccessProject_TableBase.h"
#include "suite/qzprojdb/CProjectVar.h"
#include "suite/qzprojdb/ProjectSession.h"
#include "suite/qzprojdb/detail/project_schema.h"
#include "tests/unit/support/test_project.h"

namespace qztest::support {

inline std::string Utf8(const CString& s) { return s.ToUtf8(); }

// Writes any table of the project through the table layer.
class TableAccess : public CAccessProject_TableBase {
 public:
  explicit TableAccess(const qzsuite::projdb::TableDef& def) : CAccessProject_TableBase(def) {}
};

// (field, value) pairs of a row.
using Row = std::vector<std::pair<const wchar_t*, CString>>;

// The project is folder/project, the system data folder/sysdata (with an
// empty sysdata/sysdata), the program folder folder/app.
class ModelCheckProjectFixture : public ::testing::Test {
 protected:
  explicit ModelCheckProjectFixture(std::string folderPrefix) : folderPrefix_(std::move(folderPrefix)) {}

  void SetUp() override {
    root_ = TestFolder(folderPrefix_);
    std::filesystem::create_directories(root_ / "sysdata" / "sysdata");
    CString error;
    ASSERT_TRUE(qzsuite::CreateProject(Wide(root_ / "project"), error)) << Utf8(error);
    ASSERT_TRUE(qzsuite::OpenProject({Wide(root_ / "project"), Wide(root_ / "sysdata"), Wide(root_ / "app")}, error))
        << Utf8(error);
    qzplat::HostConsole::Instance().Reset();
    CProjectVar::Instance()->SetRunMode(0);
  }
  void TearDown() override {
    acDocManager->closeAll();
    qzsuite::libdata::CloseLibraryConnections();
    qzsuite::CloseProject();
    g_comTypeCache.RemoveAll();
    g_comFloorCache.RemoveAll();
    CProjectVar::Instance()->SetRunMode(0);
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }

  std::filesystem::path ProjectDir() const { return root_ / "project"; }

  static void Insert(const qzsuite::projdb::TableDef& def, const std::vector<Row>& rows) {
    TableAccess access(def);
    auto set = access.GetEmptyDataSet();
    for (const Row& row : rows) {
      const int r = set->InsertRow(0);
      for (const auto& [field, value] : row) EXPECT_TRUE(set->SetAsString(field, r, value)) << Utf8(field);
    }
    ASSERT_TRUE(access.SaveDataSet(*set)) << Utf8(access.GetLastError());
  }
  static CString N(long long v) {
    CString t;
    t.Format(L"%lld", v);
    return t;
  }
  void AddFloor(int id, int showId, const CString& name) {
    Insert(qzsuite::projdb::FloorTableDef(), {{{L"id", N(id)}, {L"showid", N(showId)}, {L"lcmc", name}}});
  }
  void AddComponent(int id, int floorId, int comType, const CString& name) {
    Insert(qzsuite::projdb::ComponentsTableDef(), {{{L"id", N(id)},
                                                     {L"floorid", N(floorId)},
                                                     {L"comtype", N(comType)},
                                                     {L"comname", name},
                                                     {L"showid", N(id)}}});
  }
  // A floor drawing "floor_<id>.dwg" in the project folder with a column
  // entity per component id (-1: an entity without component), 1000 mm
  // apart from x0. The handles of the entities, in order.
  std::vector<AcDbHandle> WriteFloorDrawing(int floorId, const std::vector<int>& comIds, int comType = 201,
                                            double x0 = 0) {
    AcDbDatabase db(true, true);
    std::vector<AcDbHandle> handles;
    double x = x0;
    for (int comId : comIds) {
      auto* c = new CQzAcPole();
      c->SetInsertPt(AcGePoint3d(x, 0, 0));
      c->SetSize(500, 500);
      c->SetComType(comType);
      c->SetComId(comId);
      c->SetFloorId(floorId);
      c->SetBG(0, 3000);
      x += 1000;
      AcDbObjectId id;
      EXPECT_EQ(CGUtilDb::append(c, id, &db), 1);
      handles.push_back(id.handle());
    }
    const std::filesystem::path file = ProjectDir() / ("floor_" + std::to_string(floorId) + ".dwg");
    EXPECT_EQ(db.saveAs(Wide(file), false), Acad::eOk);
    return handles;
  }

  std::filesystem::path root_;

 private:
  std::string folderPrefix_;
};

}  // namespace qztest::support
