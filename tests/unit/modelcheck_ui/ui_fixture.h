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
#include "tests/unit/support/modelcheck_project.h"

namespace mcui {

namespace fs = std::filesystem;

using qztest::support::Row;
using qztest::support::TableAccess;
using qztest::support::Utf8;
using qztest::support::Wide;

// One row to be written into CloudCheckModule. It is a plain aggregate, so the tests list values
// in this order and may leave off the last one.
struct ModuleRow {
  int id;
  const wchar_t* name;
  int catagory;
  int level;
  int slmode;
  int enable;
  // Module 109 of the window tests sets 0 here; the other rows leave it out and get 3.
  int showstyle = 3;
};

class ProjectFixture : public qztest::support::ModelCheckProjectFixture {
 protected:
  ProjectFixture() : ModelCheckProjectFixture("mcui_") {}

  fs::path SysData() const { return root_ / "sysdata"; }
  // Replaces the whole module table with the given rows. A failed ASSERT leaves only this method,
  // so a caller that depends on the table has to notice the failure itself.
  void WriteModuleTable(const std::vector<ModuleRow>& rows) {
    const fs::path file = SysData() / "sysdata" / "system.qzdb";
    std::error_code ec;
    // The error code overload keeps a missing file from throwing; the first call in a fresh folder
    // may find nothing to remove.
    fs::remove(file, ec);
    CString error;
    ASSERT_TRUE(qzsuite::libdata::CreateSystemTablesFile(Wide(file), error)) << Utf8(error);
    CSqliteDataBase db;
    ASSERT_TRUE(db.Open(Wide(file), false));
    for (const ModuleRow& m : rows) {
      CString sql;
      // The texts and the sort order derive from the id: module 108 gets 依据108, 方法108 and sortid
      // 108, which the rule text test reads back. The name is put between single quotes as it is,
      // so it must not contain one.
      sql.Format(L"INSERT INTO CloudCheckModule (id, catagory, name, source, method, level, progress, enable, slmode, "
                 L"sortid, showstyle) VALUES (%d, %d, '%s', '依据%d', '方法%d', %d, 10, %d, %d, %d, %d)",
                 m.id, m.catagory, m.name, m.id, m.id, m.level, m.enable, m.slmode, m.id, m.showstyle);
      ASSERT_TRUE(db.Exec(sql)) << Utf8(db.GetLastError());
    }
    // Connections kept by the library are dropped, so that later reads open the file written here.
    qzsuite::libdata::CloseLibraryConnections();
  }
};

}  // namespace mcui
