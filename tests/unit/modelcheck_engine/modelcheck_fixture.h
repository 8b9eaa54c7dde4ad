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
#include "tests/unit/support/modelcheck_project.h"

namespace mctest {

namespace fs = std::filesystem;

using qztest::support::Row;
using qztest::support::TableAccess;
using qztest::support::Utf8;
using qztest::support::Wide;

// Adds to the shared project fixture the rows and files the model-check tests need. The Add
// methods each insert one row into a project table and number it from a counter of their own, so a
// test names only the values it cares about. The configuration and the module table are written as
// files below the temporary root, next to the project folder that receives the floor copies. A
// test has to write its data before it starts the run or refreshes the caches that read it.
class ProjectFixture : public qztest::support::ModelCheckProjectFixture {
 protected:
  ProjectFixture() : ModelCheckProjectFixture("modelcheck_") {}

  void TearDown() override {
    // The copy hook is global and may hold a lambda that captured the running test, so it is
    // removed first; left in place, it would also disturb the copies of the next test.
    QzMfc::Fun::SetCopySimFileFault(nullptr);
    ModelCheckProjectFixture::TearDown();
  }

  // The engine puts its working copies here, named like the drawings, for example floor_1.dwg. The
  // path is only computed, so the folder need not exist before a run.
  fs::path CopyDir() const { return root_ / "project" / "cloudcheck"; }

  void AddParm(int comId, const CString& name, const CString& value, const CString& display = L"",
               int parmType = 1, const CString& subType = L"") {
    // The counter is raised in the first cell and read again in the last. Braced lists are
    // evaluated from left to right, so both cells get the same number: the first call writes id 1
    // and SortID 1.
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
    // An empty value leaves the column out of the row instead of storing an empty text, so a test
    // can produce a row that has no bhc at all.
    if (!bhc.IsEmpty()) row.push_back({L"bhc", bhc});
    Insert(qzsuite::projdb::FloorGJXXInfoTableDef(), {row});
  }
  void AddQdde(int comId, const CString& sortqdid) {
    // Here too id and SortID share one number, because the cells of a braced list are evaluated in
    // order.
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
    // The parameter name is fixed to e; rows for the same component differ by mode and value, and
    // SortID follows the order of the calls.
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
    // Opening the stream replaces an earlier file, so the last call decides the content. Binary
    // mode writes the bytes as given, line ends included. The stream creates no folders, so the
    // directory must already be there.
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
  // Builds the table anew on each call instead of adding to it. The ASSERT macros leave only this
  // helper when they fail, so the calling test goes on unless it checks for a fatal failure
  // itself.
  void WriteModuleTable(const std::vector<ModuleRow>& rows) {
    const fs::path file = root_ / "sysdata" / "sysdata" / "system.qzdb";
    std::error_code ec;
    // The error code overload keeps a missing file from throwing, which matters when there is
    // nothing to replace yet.
    fs::remove(file, ec);
    CString error;
    ASSERT_TRUE(qzsuite::libdata::CreateSystemTablesFile(Wide(file), error)) << Utf8(error);
    CSqliteDataBase db;
    ASSERT_TRUE(db.Open(Wide(file), false));
    for (const ModuleRow& m : rows) {
      CString sql;
      // The columns take enable before slmode, the reverse of the struct, so the arguments below
      // are in column order. The id also serves as sortid, which makes the rows sort by id.
      sql.Format(L"INSERT INTO CloudCheckModule (id, catagory, name, level, progress, enable, slmode, sortid, showstyle) "
                 L"VALUES (%d, 1, '%s', 2, %d, %d, %d, %d, 0)",
                 m.id, m.name, m.progress, m.enable, m.slmode, m.id);
      ASSERT_TRUE(db.Exec(sql)) << Utf8(db.GetLastError());
    }
    // Closed last, so that the next lookup opens the new file and does not go on reading through a
    // connection to the one that was removed.
    qzsuite::libdata::CloseLibraryConnections();
  }

  // One counter per table, raised before use, so ids start at 1. The test framework builds a new
  // fixture object for each test, which starts the numbers again.
  int parmId_ = 0, rebarId_ = 0, qddeId_ = 0, graphicId_ = 0, resultId_ = 0, vectorId_ = 0;
};

}  // namespace mctest
