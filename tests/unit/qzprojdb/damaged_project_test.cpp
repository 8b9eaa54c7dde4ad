// Damaged projects: a damaged page opens read-only and nothing is saved
// into it; a floor table that cannot tell orphans keeps every other-items
// row; orphans of a sound floor table are kept in a table of removed rows;
// a saved row writes back only the cells that changed.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "project_fixture.h"
#include "suite/qzprojdb/CAccessProject_EditOtherItemTable.h"
#include "suite/qzprojdb/CAccessProject_FloorTable.h"

namespace qzprojdb_test {
namespace {

namespace fs = std::filesystem;
using F = CProject_EditOtherItemTable::CFieldInfo;

void RunSql(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

long long QueryInt(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  sqlite3_open(file.string().c_str(), &db);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
  const long long v = st && sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int64(st, 0) : -1;
  sqlite3_finalize(st);
  sqlite3_close(db);
  return v;
}

std::string Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Overwrites the b-tree page header of a table's root page, as a damaged
// disk or a cut copy leaves it.
void DamageRootPage(const fs::path& file, const std::string& table) {
  const long long root = QueryInt(file, "SELECT rootpage FROM sqlite_master WHERE name = '" + table + "'");
  const long long pageSize = QueryInt(file, "PRAGMA page_size");
  ASSERT_GT(root, 1);
  std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
  f.seekp((root - 1) * pageSize);
  const char junk[8] = {'\x7f', '\x7f', '\x7f', '\x7f', '\x7f', '\x7f', '\x7f', '\x7f'};
  f.write(junk, sizeof junk);
}

// A project with floors 2 and 3 and five other items: three on floor 2,
// one on floor 3, one on the deleted floor 9. Closed, so that a test can
// change the file before it opens it.
class DamagedProject : public ::testing::Test {
 protected:
  void SetUp() override {
    CString error;
    ASSERT_TRUE(qzsuite::CreateProject(Dir(), error)) << error.ToUtf8();
    RunSql(File(),
           "INSERT INTO \"Floor\" (id, showid, lcmc) VALUES (2, 1, '首层'), (3, 2, '二层');"
           "INSERT INTO \"EditOtherItem\" (id, floorid, variable, transformula, quantity, unit) VALUES "
           "(1, '2', 'A', '1', '1', 'm2'), (2, '2', 'B', '2', '2', 'm2'), (3, '2', 'C', '3', '3', 'm2'),"
           "(4, '3', 'D', '4', '4', 'm2'), (5, '9', 'E', '5', '5', 'm2');");
  }
  void TearDown() override { qzsuite::CloseProject(); }

  bool Open(CString& error) { return qzsuite::OpenProject({Dir(), {}, {}}, error); }
  CString Dir() const { return Wide(dir_.path() / "p"); }
  fs::path File() const { return dir_.path() / "p" / "project.qzdb"; }
  long long Rows(const std::string& table) { return QueryInt(File(), "SELECT count(*) FROM \"" + table + "\""); }

  TempDir dir_;
};

TEST_F(DamagedProject, ADamagedPageOpensReadOnlyAndNothingIsSaved) {
  DamageRootPage(File(), "Components");
  const std::string before = Bytes(File());
  CString error;
  ASSERT_TRUE(Open(error)) << error.ToUtf8();
  EXPECT_TRUE(qzsuite::IsProjectReadOnly());
  const CString warning = qzsuite::ProjectOpenWarning();
  EXPECT_NE(warning.Find(L"已损坏"), -1) << warning.ToUtf8();
  EXPECT_NE(warning.Find(L"只读"), -1) << warning.ToUtf8();
  EXPECT_NE(warning.Find(L"project.qzdb"), -1) << warning.ToUtf8();

  CAccessProject_EditOtherItemTable items;
  auto set = items.GetDataSet();
  ASSERT_NE(set, nullptr) << "the sound tables still read";
  EXPECT_EQ(set->GetRowCount(), 5);
  set->SetAsString(F::quantity, 1, L"99");
  EXPECT_FALSE(items.SaveDataSet(*set));
  EXPECT_NE(items.GetLastError().Find(L"只读"), -1) << items.GetLastError().ToUtf8();
  CString report;
  EXPECT_FALSE(items.RemoveDirtyData(report));
  EXPECT_FALSE(CAccessProject_FloorTable().SetFloorText(2, CProject_FloorTable::CFieldInfo::lcmc, L"x"));
  qzsuite::CloseProject();
  EXPECT_EQ(Bytes(File()), before) << "not a byte of the damaged file changes";
}

TEST_F(DamagedProject, ASoundProjectOpensWithoutWarning) {
  CString error;
  ASSERT_TRUE(Open(error)) << error.ToUtf8();
  EXPECT_FALSE(qzsuite::IsProjectReadOnly());
  EXPECT_TRUE(qzsuite::ProjectOpenWarning().IsEmpty());
}

struct FloorDamage {
  const char* name;
  std::function<void(const fs::path&)> damage;
  const wchar_t* why;  // part of the report
};

class UnreliableFloors : public DamagedProject, public ::testing::WithParamInterface<FloorDamage> {};

// A floor table that is empty, damaged or of another column type cannot tell
// an orphan: every row stays, and the report says why.
TEST_P(UnreliableFloors, KeepEveryRowAndSayWhy) {
  GetParam().damage(File());
  CString error;
  ASSERT_TRUE(Open(error)) << error.ToUtf8();
  CString report;
  EXPECT_FALSE(CAccessProject_EditOtherItemTable().RemoveDirtyData(report));
  EXPECT_NE(report.Find(L"所有行均保留"), -1) << report.ToUtf8();
  EXPECT_NE(report.Find(GetParam().why), -1) << report.ToUtf8();
  qzsuite::CloseProject();
  EXPECT_EQ(Rows("EditOtherItem"), 5);
}

INSTANTIATE_TEST_SUITE_P(
    Floors, UnreliableFloors,
    ::testing::Values(
        FloorDamage{"Emptied", [](const fs::path& f) { RunSql(f, "DELETE FROM \"Floor\""); }, L"没有楼层"},
        FloorDamage{"TextIds",
                    [](const fs::path& f) {
                      RunSql(f,
                             "CREATE TABLE f2 AS SELECT CAST(id AS TEXT) || '.0' AS id, showid, lcmc, cg, ldmbg, "
                             "ztjzmj, ytjzmj FROM \"Floor\"; DROP TABLE \"Floor\"; ALTER TABLE f2 RENAME TO \"Floor\"");
                    },
                    L"不是整数"},
        FloorDamage{"DamagedPage", [](const fs::path& f) { DamageRootPage(f, "Floor"); }, L"只读"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DamagedProject, OrphansOfASoundFloorTableAreKeptInTheRemovedRows) {
  CString error;
  ASSERT_TRUE(Open(error)) << error.ToUtf8();
  CString report;
  ASSERT_TRUE(CAccessProject_EditOtherItemTable().RemoveDirtyData(report));
  EXPECT_NE(report.Find(L"1 行"), -1) << report.ToUtf8();
  EXPECT_NE(report.Find(L"EditOtherItem_Removed"), -1) << report.ToUtf8();
  // Nothing more to remove: no word the second time.
  ASSERT_TRUE(CAccessProject_EditOtherItemTable().RemoveDirtyData(report));
  EXPECT_TRUE(report.IsEmpty()) << report.ToUtf8();
  qzsuite::CloseProject();
  EXPECT_EQ(Rows("EditOtherItem"), 4);
  EXPECT_EQ(QueryInt(File(), "SELECT id FROM \"EditOtherItem_Removed\" WHERE floorid = '9' AND variable = 'E' AND "
                             "transformula = '5' AND unit = 'm2' AND removed_at IS NOT NULL"),
            5);
  // The schema check still takes the project.
  ASSERT_TRUE(Open(error)) << error.ToUtf8();
}

// A cell that was not edited is written back byte for byte, even when its
// bytes are not valid UTF-8.
TEST_F(DamagedProject, ASavedRowKeepsTheBytesOfCellsNotEdited) {
  RunSql(File(), "UPDATE \"EditOtherItem\" SET unit = CAST(X'6D32FF' AS TEXT) WHERE id = 1");
  CString error;
  ASSERT_TRUE(Open(error)) << error.ToUtf8();
  CAccessProject_EditOtherItemTable items;
  auto set = items.GetDataSet();
  ASSERT_NE(set, nullptr);
  set->SetAsString(F::quantity, 1, L"42");
  ASSERT_TRUE(items.SaveDataSet(*set)) << items.GetLastError().ToUtf8();
  qzsuite::CloseProject();
  EXPECT_EQ(QueryInt(File(), "SELECT count(*) FROM \"EditOtherItem\" WHERE id = 1 AND hex(unit) = '6D32FF' AND "
                             "quantity = '42'"),
            1);
}

}  // namespace
}  // namespace qzprojdb_test
