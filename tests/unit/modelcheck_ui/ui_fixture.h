// A small project in a temporary folder for the model-check window tests:
// floors, components, the module table with its categories, levels and
// show styles, floor drawings with one column entity per component.
#pragma once
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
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
#include "suite/qzlibdata/schema/system_tables.h"
#include "suite/qzlibdata/sqlite/LibraryConnections.h"
#include "suite/qzprojdb/CAccessProject_TableBase.h"
#include "suite/qzprojdb/CProjectVar.h"
#include "suite/qzprojdb/ProjectSession.h"
#include "suite/qzprojdb/detail/project_schema.h"

namespace mcui {

namespace fs = std::filesystem;

inline CString Wide(const fs::path& p) { return CString(qzplat::Utf8ToWide(p.string())); }
inline std::string Utf8(const CString& s) { return s.ToUtf8(); }

class TableAccess : public CAccessProject_TableBase {
 public:
  explicit TableAccess(const qzsuite::projdb::TableDef& def) : CAccessProject_TableBase(def) {}
};

using Row = std::vector<std::pair<const wchar_t*, CString>>;

struct ModuleRow {
  int id;
  const wchar_t* name;
  int catagory;
  int level;
  int slmode;
  int enable;
  int showstyle = 3;
};

class ProjectFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "mcui_";
    if (info) name += std::string(info->test_suite_name()) + "_" + info->name();
    for (auto& c : name)
      if (c == '/') c = '_';
    root_ = fs::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "sysdata" / "sysdata");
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
    fs::remove_all(root_, ec);
  }

  fs::path SysData() const { return root_ / "sysdata"; }
  fs::path ProjectDir() const { return root_ / "project"; }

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
  // Its drawing is "floor_<id>.dwg" in the project folder.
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
  void WriteModuleTable(const std::vector<ModuleRow>& rows) {
    const fs::path file = SysData() / "sysdata" / "system.qzdb";
    std::error_code ec;
    fs::remove(file, ec);
    CString error;
    ASSERT_TRUE(qzsuite::libdata::CreateSystemTablesFile(Wide(file), error)) << Utf8(error);
    CSqliteDataBase db;
    ASSERT_TRUE(db.Open(Wide(file), false));
    for (const ModuleRow& m : rows) {
      CString sql;
      sql.Format(L"INSERT INTO CloudCheckModule (id, catagory, name, source, method, level, progress, enable, slmode, "
                 L"sortid, showstyle) VALUES (%d, %d, '%s', '依据%d', '方法%d', %d, 10, %d, %d, %d, %d)",
                 m.id, m.catagory, m.name, m.id, m.id, m.level, m.enable, m.slmode, m.id, m.showstyle);
      ASSERT_TRUE(db.Exec(sql)) << Utf8(db.GetLastError());
    }
    qzsuite::libdata::CloseLibraryConnections();
  }
  // A floor drawing in the project folder with a column entity per
  // component id, 1000 mm apart from x0; the handles in order.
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
    const std::string file = "floor_" + std::to_string(floorId) + ".dwg";
    EXPECT_EQ(db.saveAs(Wide(ProjectDir() / file), false), Acad::eOk);
    return handles;
  }

  fs::path root_;
};

}  // namespace mcui
