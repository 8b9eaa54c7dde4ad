/*
 * Checks the life of a project session: creating the file, opening it, refusing files that are no
 * usable project, and closing. Some tests use SQLite directly to damage a project file or to read
 * its version without the code under test. The session and the connection manager are shared by
 * the whole process, so a test that opens a project also has to close it.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>

#include "project_fixture.h"
#include "suite/qzlibdata/connect/CConnectManager.h"
#include "suite/qzprojdb/CAccessProject_FloorTable.h"
#include "suite/qzprojdb/ProjectSession.h"
#include "suite/qzprojdb/detail/project_schema.h"
#include "suite/qzshared/paths/qzmfc_paths.h"

namespace qzprojdb_test {
namespace {

namespace fs = std::filesystem;

// The ASSERT macros return from this helper only, so the caller continues after a failure. The
// connection is closed at the end, before the project code opens the same file.
void RunSql(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// Returns -1 when the query gives no row, a value that cannot be mistaken for the schema version
// the test expects.
int UserVersion(const fs::path& file) {
  sqlite3* db = nullptr;
  sqlite3_open(file.string().c_str(), &db);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &st, nullptr);
  const int v = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
  sqlite3_finalize(st);
  sqlite3_close(db);
  return v;
}

// One way to spoil a project folder, with the text that the refusal must contain. prepare gets a
// folder that exists and is empty, so doing nothing in it already makes the case of the missing
// file.
struct RefusalCase {
  const char* name;
  std::function<void(const fs::path& projectDir)> prepare;
  const wchar_t* expected;  // part of the message
};

class SessionRefusal : public ::testing::TestWithParam<RefusalCase> {
 protected:
  void TearDown() override { qzsuite::CloseProject(); }
  TempDir dir_;
};

TEST_P(SessionRefusal, RefusesWithAClearMessage) {
  const fs::path projectDir = dir_.path() / "p";
  fs::create_directories(projectDir);
  GetParam().prepare(projectDir);
  CString error;
  EXPECT_FALSE(qzsuite::OpenProject({Wide(projectDir), {}, {}}, error));
  EXPECT_FALSE(qzsuite::IsProjectOpen());
  // Find returns -1 when the text is absent. Only part of the message is compared, so its
  // remaining wording may change without breaking the test.
  EXPECT_NE(error.Find(GetParam().expected), -1) << error.ToUtf8();
  EXPECT_NE(error.Find(L"project.qzdb"), -1) << "the message names the file: " << error.ToUtf8();
}

INSTANTIATE_TEST_SUITE_P(
    Open, SessionRefusal,
    ::testing::Values(
        RefusalCase{"MissingFile", [](const fs::path&) {}, L"不存在"},
        // SQLite takes an empty file for a new database; a project file is never empty.
        RefusalCase{"EmptyFile", [](const fs::path& d) { std::ofstream(d / "project.qzdb").close(); },
                    L"不是工程数据库"},
        RefusalCase{"TextFile",
                    [](const fs::path& d) { std::ofstream(d / "project.qzdb") << "this is not a database\n"; },
                    L"不是工程数据库"},
        RefusalCase{"ForeignDatabase",
                    [](const fs::path& d) { RunSql(d / "project.qzdb", "CREATE TABLE other (x)"); },
                    L"不是工程数据库"},
        RefusalCase{"NewerSchema",
                    [](const fs::path& d) {
                      CString e;
                      ASSERT_TRUE(qzsuite::CreateProject(Wide(d), e));
                      // One above the supported version is the smallest value that must be
                      // refused; the tables stay intact, so the version alone can cause the
                      // refusal.
                      RunSql(d / "project.qzdb",
                             "PRAGMA user_version = " + std::to_string(qzsuite::projdb::kSchemaVersion + 1));
                    },
                    L"高于本程序支持的版本"},
        RefusalCase{"MissingTable",
                    [](const fs::path& d) {
                      CString e;
                      ASSERT_TRUE(qzsuite::CreateProject(Wide(d), e));
                      // The version still matches after the drop, so the refusal has to come from
                      // checking the tables, and it must name the one that is gone.
                      RunSql(d / "project.qzdb", "DROP TABLE \"Floor\"");
                    },
                    L"缺少数据表 Floor"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Session, CreatesTheSchemaAtTheCurrentVersion) {
  TempDir dir;
  CString error;
  ASSERT_TRUE(qzsuite::CreateProject(Wide(dir.path() / "new"), error)) << error.ToUtf8();
  // The version is read from the file itself, which shows that it was stored and not just held in
  // memory.
  EXPECT_EQ(UserVersion(dir.path() / "new" / "project.qzdb"), qzsuite::projdb::kSchemaVersion);
  // A second creation must not overwrite the project.
  EXPECT_FALSE(qzsuite::CreateProject(Wide(dir.path() / "new"), error));
  EXPECT_NE(error.Find(L"已存在"), -1);
}

TEST(Session, OpenSetsThePathsAndCloseForgetsTheProject) {
  TempDir dir;
  CString error;
  ASSERT_TRUE(qzsuite::CreateProject(Wide(dir.path() / "p"), error));
  // Two of the paths end in "/" and must be read back without it, so "p/" becomes "p". Callers can
  // then append a separator of their own.
  ASSERT_TRUE(qzsuite::OpenProject({Wide(dir.path() / "p") + L"/", Wide(dir.path() / "sys") + L"/", L"/opt/qz"}, error))
      << error.ToUtf8();
  EXPECT_TRUE(qzsuite::IsProjectOpen());
  EXPECT_EQ(CConnectManager::Instance()->GetFileDir(0), Wide(dir.path() / "p"));
  EXPECT_EQ(CConnectManager::Instance()->GetFilePath(0), Wide(dir.path() / "p" / "project.qzdb"));
  EXPECT_EQ(QzMfc::Fun::GetSysDataPath(), Wide(dir.path() / "sys"));
  // A null argument must give the same path as leaving the argument out.
  EXPECT_EQ(QzMfc::Fun::GetSysDataPath(nullptr), Wide(dir.path() / "sys"));
  EXPECT_EQ(QzMfc::Fun::GetAppPath_v2(), CString(L"/opt/qz"));

  qzsuite::CloseProject();
  EXPECT_FALSE(qzsuite::IsProjectOpen());
  EXPECT_TRUE(CConnectManager::Instance()->GetFileDir(0).IsEmpty());
  CAccessProject_FloorTable floors;
  // Without a project the access class returns a null set and explains it through GetLastError, so
  // callers have to check the pointer before using it.
  EXPECT_EQ(floors.GetDataSet(), nullptr);
  EXPECT_NE(floors.GetLastError().Find(L"没有打开的工程"), -1);
}

TEST(Session, AFailedOpenKeepsTheOpenProject) {
  TempDir dir;
  CString error;
  ASSERT_TRUE(qzsuite::CreateProject(Wide(dir.path() / "good"), error));
  ASSERT_TRUE(qzsuite::OpenProject({Wide(dir.path() / "good"), {}, {}}, error));
  // The new project has to be checked before the old one is let go; closing first would leave the
  // user with no project after a failed open.
  EXPECT_FALSE(qzsuite::OpenProject({Wide(dir.path() / "missing"), {}, {}}, error));
  EXPECT_TRUE(qzsuite::IsProjectOpen());
  EXPECT_EQ(qzsuite::ProjectDirectory(), Wide(dir.path() / "good"));
  qzsuite::CloseProject();
}

TEST(ConnectManager, LibraryConnectionsAreRegisteredByNumber) {
  auto* cm = CConnectManager::Instance();
  // Number 0 is reserved, so a library registered under it must be refused and cannot displace the
  // project's connection.
  EXPECT_FALSE(cm->RegisterFile(0, L"/x/y.db"));  // 0 is the project's
  ASSERT_TRUE(cm->RegisterFile(2, L"/lib/dir/library.qzdb"));
  // The directory is the registered path up to its last slash: "/lib/dir/library.qzdb" gives
  // "/lib/dir".
  EXPECT_EQ(cm->GetFileDir(2), CString(L"/lib/dir"));
  // Also frees number 2 again, since the manager outlives this test.
  cm->UnregisterFile(2);
  EXPECT_TRUE(cm->GetFilePath(2).IsEmpty());
}

}  // namespace
}  // namespace qzprojdb_test
