// A small project in a temporary folder for the model-check tests: floors,
// components and their parameters, the tables the data checks read, floor
// drawings with one entity per component, the configuration file and the
// module table.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "modelcheck/engine/ComponentCaches.h"
#include "platform/acad/db/database.h"
#include "platform/acad/docman/doc_manager.h"
#include "platform/acad/host_console.h"
#include "platform/text/cstring.h"
#include "platform/text/encoding.h"
#include "suite/qzarxcore/CGUtilDb.h"
#include "suite/qzentities/Qzentities.h"
#include "suite/qzlibdata/connect/CConnectManager.h"
#include "suite/qzlogic/SLPubFun.h"
#include "suite/qzlibdata/schema/system_tables.h"
#include "suite/qzlibdata/sqlite/LibraryConnections.h"
#include "suite/qzprojdb/CAccessProject_TableBase.h"
#include "suite/qzprojdb/CProjectVar.h"
#include "suite/qzprojdb/ProjectSession.h"
#include "suite/qzprojdb/detail/project_schema.h"
#include "suite/qzshared/paths/qzmfc_files.h"

namespace mctest {

namespace fs = std::filesystem;

inline CString Wide(const fs::path& p) { return CString(qzplat::Utf8ToWide(p.string())); }
inline std::string Utf8(const CString& s) { return s.ToUtf8(); }

// Writes any table of the project through the table layer.
class TableAccess : public CAccessProject_TableBase {
 public:
  explicit TableAccess(const qzsuite::projdb::TableDef& def) : CAccessProject_TableBase(def) {}
};

using Row = std::vector<std::pair<const wchar_t*, CString>>;

class ProjectFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "modelcheck_";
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
    QzMfc::Fun::SetCopySimFileFault(nullptr);
    acDocManager->closeAll();
    qzsuite::libdata::CloseLibraryConnections();
    qzsuite::CloseProject();
    g_comTypeCache.RemoveAll();
    g_comFloorCache.RemoveAll();
    CProjectVar::Instance()->SetRunMode(0);
    std::error_code ec;
    fs::remove_all(root_, ec);
  }

  fs::path ProjectDir() const { return root_ / "project"; }
  fs::path CopyDir() const { return root_ / "project" / "cloudcheck"; }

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
  void AddParm(int comId, const CString& name, const CString& value, const CString& display = L"",
               int parmType = 1, const CString& subType = L"") {
    Insert(qzsuite::projdb::ComParmsTableDef(), {{{L"id", N(++parmId_)},
                                                   {L"comid", N(comId)},
                                                   {L"parmname", name},
                                                   {L"parmvalue", value},
                                                   {L"parmdisplayname", display},
                                                   {L"parmtype", N(parmType)},
                                                   {L"SubComType", subType},
                                                   {L"SortID", N(parmId_)}}});
  }
  void AddFloorRebar(int floorId, int kind, const CString& component, const CString& tqd, const CString& bhc = L"") {
    Row row{{L"id", N(++rebarId_)}, {L"floorid", N(floorId)}, {L"comtype", N(kind)}, {L"component", component},
            {L"tqd", tqd}};
    if (!bhc.IsEmpty()) row.push_back({L"bhc", bhc});
    Insert(qzsuite::projdb::FloorGJXXInfoTableDef(), {row});
  }
  void AddQdde(int comId, const CString& sortqdid) {
    Insert(qzsuite::projdb::ComponentQDDETableDef(),
           {{{L"id", N(++qddeId_)}, {L"comid", N(comId)}, {L"sortqdid", sortqdid}, {L"SortID", N(qddeId_)}}});
  }
  void AddGraphicResult(int comId, const CString& handle, const CString& cd, const CString& gs, const CString& zz) {
    Insert(qzsuite::projdb::GraphicsResultV2TableDef(), {{{L"id", N(++graphicId_)},
                                                           {L"comid", N(comId)},
                                                           {L"cadhandle", handle},
                                                           {L"cd", cd},
                                                           {L"gs", gs},
                                                           {L"zz", zz}}});
  }
  void AddResult(int comId, const CString& handle, const CString& item, const CString& quantity,
                 const CString& unit) {
    Insert(qzsuite::projdb::ResultTableDef(), {{{L"id", N(++resultId_)},
                                                {L"comid", N(comId)},
                                                {L"cadhandle", handle},
                                                {L"calitemname", item},
                                                {L"quantity", quantity},
                                                {L"unit", unit}}});
  }
  void AddVectorParm(int comId, const CString& mode, const CString& value) {
    Insert(qzsuite::projdb::VectorParmsTableDef(), {{{L"id", N(++vectorId_)},
                                                     {L"comid", N(comId)},
                                                     {L"parmname", L"e"},
                                                     {L"parmmode", mode},
                                                     {L"parmvalue", value},
                                                     {L"SortID", N(vectorId_)}}});
  }
  void SetProjectInfo(const CString& name, const CString& value) {
    Insert(qzsuite::projdb::ProjectInfoTableDef(), {{{L"parmname", name}, {L"parmvalue", value}}});
  }

  // The configuration file, as UTF-8 text.
  void WriteConfig(const std::string& text) {
    std::ofstream out(root_ / "sysdata" / "sysdata" / "CloudCheckConfig.ini", std::ios::binary);
    out << text;
  }

  // The module table: (id, name, progress, slmode, enable) rows.
  struct ModuleRow {
    int id;
    const wchar_t* name;
    int progress;
    int slmode;
    int enable;
  };
  void WriteModuleTable(const std::vector<ModuleRow>& rows) {
    const fs::path file = root_ / "sysdata" / "sysdata" / "system.qzdb";
    std::error_code ec;
    fs::remove(file, ec);
    CString error;
    ASSERT_TRUE(qzsuite::libdata::CreateSystemTablesFile(Wide(file), error)) << Utf8(error);
    CSqliteDataBase db;
    ASSERT_TRUE(db.Open(Wide(file), false));
    for (const ModuleRow& m : rows) {
      CString sql;
      sql.Format(L"INSERT INTO CloudCheckModule (id, catagory, name, level, progress, enable, slmode, sortid, showstyle) "
                 L"VALUES (%d, 1, '%s', 2, %d, %d, %d, %d, 0)",
                 m.id, m.name, m.progress, m.enable, m.slmode, m.id);
      ASSERT_TRUE(db.Exec(sql)) << Utf8(db.GetLastError());
    }
    qzsuite::libdata::CloseLibraryConnections();
  }

  // A floor drawing "floor_<id>.dwg" in the project folder with a column
  // entity per component id (-1: an entity without component). The handles
  // of the entities, in order.
  std::vector<AcDbHandle> WriteFloorDrawing(int floorId, const std::vector<int>& comIds, int comType = 201) {
    AcDbDatabase db(true, true);
    std::vector<AcDbHandle> handles;
    double x = 0;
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
    const fs::path file = ProjectDir() / ("floor_" + std::to_string(floorId) + ".dwg");
    EXPECT_EQ(db.saveAs(Wide(file), false), Acad::eOk);
    return handles;
  }

  fs::path root_;
  int parmId_ = 0, rebarId_ = 0, qddeId_ = 0, graphicId_ = 0, resultId_ = 0, vectorId_ = 0;
};

}  // namespace mctest
