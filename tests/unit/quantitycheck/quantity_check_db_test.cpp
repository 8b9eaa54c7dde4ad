// The region-check work database: the three tables from a fresh template
// copy, the split of handle lists, and the refusals.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "suite/qztables/CSqliteDBStmt.h"
#include "suite/qztables/CSqliteDataBase.h"
#include "suite/qztables/SqliteTable.h"
#include "tools/QuantityCheckDb.h"

namespace fs = std::filesystem;

namespace {

using Rows = std::vector<std::string>;

// Every test gets its own template and project database and calls WriteQuantityCheckDb with a list
// of picks, each a floor, component type, name and handle. The work database it produces is then
// read back as sorted rows.
class QuantityCheckDbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep runs side by side apart. Removing the directory first
    // clears what an earlier run with the same id may have left.
    dir_ = fs::temp_directory_path() / ("qc_test_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    paths_.work = CString((dir_ / "quantitycheck.qzdb").string());
    paths_.templ = CString((dir_ / "template.qzdb").string());
    paths_.project = CString((dir_ / "project.qzdb").string());
    MakeDb(paths_.templ, L"CREATE TABLE ReportInfo(name TEXT)");
    // Components 10 and 11 are on floor 3 and component 12 is on floor 4. A result row with
    // floorid 0 takes its component's floor, while any other floorid counts as it stands: row 6
    // belongs to floor 4 although its component 10 is on floor 3.
    MakeDb(paths_.project,
           L"CREATE TABLE Components(id INTEGER, floorid INTEGER);"
           L"INSERT INTO Components VALUES(10,3),(11,3),(12,4);"
           L"CREATE TABLE Result(id INTEGER, comid INTEGER, floorid INTEGER, cadhandle TEXT, fjhandle TEXT);"
           L"CREATE TABLE swlresult(id INTEGER, comid INTEGER, floorid INTEGER, cadhandle TEXT, fjhandle TEXT);"
           L"INSERT INTO Result VALUES(1,10,0,'1A|2B|3C',''),(2,10,0,'2B',''),(3,11,3,'4D','2B|5E'),(4,10,0,'12B','');"
           L"INSERT INTO swlresult VALUES(1,10,3,'3C|2B',''),(2,10,3,'9Z','');"
           // Another floor's drawing numbers its own entities: 2B there is another entity.
           L"INSERT INTO Result VALUES(5,12,0,'2B|6F',''),(6,10,4,'2B|7G','');");
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Running it on an existing file adds to that database, which later tests use to change the
  // project after a check. A failed assertion here ends the helper and not the calling test.
  static void MakeDb(const CString& path, const wchar_t* sql) {
    CSqliteDataBase db;
    ASSERT_TRUE(db.Open(path));
    ASSERT_TRUE(db.Exec(sql)) << db.GetLastError().ToUtf8();
  }

  // "floorid|comtype|comname|handle" rows of a work-database table, sorted.
  std::vector<std::string> Read(const wchar_t* table) {
    CSqliteDataBase db;
    EXPECT_TRUE(db.Open(paths_.work, false));
    CSqliteDBStmt st(db);
    CString sql;
    // Sorting by all four columns makes the result independent of insertion order, so expected
    // rows must be listed in sorted order. The table name is pasted into the statement and has to
    // be a fixed name from the test.
    sql.Format(L"SELECT floorid,comtype,comname,handle FROM %s ORDER BY 1,2,3,4", table);
    EXPECT_TRUE(st.Prepare(sql)) << db.GetLastError().ToUtf8();
    std::vector<std::string> rows;
    // Handle lists contain the same separator as the joined row: 3|101|KL1|1A|2B|3C has the handle
    // text 1A|2B|3C.
    while (st.Step() == CSqliteDBStmt::eRow)
      rows.push_back(std::to_string(st.GetInt(0)) + "|" + std::to_string(st.GetInt(1)) + "|" +
                     st.GetText(2).ToUtf8() + "|" + st.GetText(3).ToUtf8());
    return rows;
  }

  fs::path dir_;
  QuantityCheckPaths paths_;
};

TEST_F(QuantityCheckDbTest, EachFullListHoldingAPickedHandleOnce) {
  CString message;
  ASSERT_TRUE(WriteQuantityCheckDb(paths_, {{3, 101, L"KL1", L"2B"}, {3, 201, L"KZ1", L"7F"}}, message))
      << message.ToUtf8();
  // Picks are stored as they are, even 7F, which occurs in no result list and therefore adds
  // nothing to the other two tables.
  EXPECT_EQ(Read(L"choosed"), (Rows{"3|101|KL1|2B", "3|201|KZ1|7F"}));
  // 2B in the middle of 1A|2B|3C, alone, in a fjhandle list; never inside
  // 12B, nor in the lists of floor 4 (by the component's floor or the row's).
  EXPECT_EQ(Read(L"choosed_sl"), (Rows{"3|101|KL1|1A|2B|3C", "3|101|KL1|2B", "3|101|KL1|2B|5E"}));
  // The list keeps its stored order, 3C before 2B. The other swlresult row holds just 9Z and stays
  // out.
  EXPECT_EQ(Read(L"choosed_swl"), (Rows{"3|101|KL1|3C|2B"}));
  // The template's own table is kept.
  CSqliteDataBase db;
  ASSERT_TRUE(db.Open(paths_.work, false));
  EXPECT_TRUE(qztables::TableExists(db, L"ReportInfo"));
}

TEST_F(QuantityCheckDbTest, TheHandleIndexFollowsTheResultRowsWrittenAfterACheck) {
  CString message;
  // This first run matters although its tables are not read: it puts the tracking into the project
  // before the rows change.
  ASSERT_TRUE(WriteQuantityCheckDb(paths_, {{3, 101, L"KL1", L"2B"}}, message)) << message.ToUtf8();
  // The check left its index and triggers in the project: later writes are
  // queued and the next check sees them.
  MakeDb(paths_.project, L"INSERT INTO Result VALUES(7,10,3,'9A|2B','');"
                         L"UPDATE Result SET cadhandle = '1A|3C' WHERE id = 1;"
                         L"DELETE FROM Result WHERE id = 3;"
                         L"UPDATE swlresult SET fjhandle = '2B' WHERE id = 2;");
  ASSERT_TRUE(WriteQuantityCheckDb(paths_, {{3, 101, L"KL1", L"2B"}}, message)) << message.ToUtf8();
  // Row 7 brings 9A|2B, row 1 no longer holds 2B, and row 3 with 2B|5E is gone. Row 2, which was
  // not touched, still gives the plain 2B.
  EXPECT_EQ(Read(L"choosed_sl"), (Rows{"3|101|KL1|2B", "3|101|KL1|9A|2B"}));
  // The second row now has 2B in its fjhandle column, so that list joins the unchanged 3C|2B.
  EXPECT_EQ(Read(L"choosed_swl"), (Rows{"3|101|KL1|2B", "3|101|KL1|3C|2B"}));
  CSqliteDataBase db;
  ASSERT_TRUE(db.Open(paths_.project, false));
  CSqliteDBStmt st(db);
  ASSERT_TRUE(st.Prepare(L"SELECT count(*) FROM ResultHandleQueue"));
  ASSERT_EQ(st.Step(), CSqliteDBStmt::eRow);
  EXPECT_EQ(st.GetInt(0), 0) << "the queue is caught up";
}

// The work database starts as a copy of the template and so brings its own Result table. SQLite
// resolves an unqualified name in the main database before an attached one, so the project's
// tables have to be named with their schema.
TEST_F(QuantityCheckDbTest, TemplateTablesOfTheSameNamesCannotTakeOver) {
  fs::remove(fs::path(paths_.templ.ToUtf8()));
  MakeDb(paths_.templ, L"CREATE TABLE Result(id INTEGER, comid INTEGER, floorid INTEGER, cadhandle TEXT, fjhandle TEXT);"
                       L"INSERT INTO Result VALUES(1,10,3,'2B|8H','');");
  CString message;
  ASSERT_TRUE(WriteQuantityCheckDb(paths_, {{3, 101, L"KL1", L"2B"}}, message)) << message.ToUtf8();
  const Rows rows = Read(L"choosed_sl");
  EXPECT_EQ(std::count(rows.begin(), rows.end(), "3|101|KL1|2B|8H"), 0);
  // The three rows are those of the project's own lists, as in the first test.
  EXPECT_EQ(rows.size(), 3u);
}

// Here Result has no handle columns and swlresult does not exist at all. The check still succeeds,
// stores the picks and creates both list tables empty.
TEST_F(QuantityCheckDbTest, AResultTableWithoutHandleListsGivesNoRows) {
  fs::remove(fs::path(paths_.project.ToUtf8()));
  MakeDb(paths_.project, L"CREATE TABLE Components(id INTEGER, floorid INTEGER);"
                         L"CREATE TABLE Result(id INTEGER, comid INTEGER, floorid INTEGER, quantity TEXT);");
  CString message;
  ASSERT_TRUE(WriteQuantityCheckDb(paths_, {{3, 101, L"KL1", L"2B"}}, message)) << message.ToUtf8();
  EXPECT_EQ(Read(L"choosed"), (Rows{"3|101|KL1|2B"}));
  EXPECT_TRUE(Read(L"choosed_sl").empty());
  EXPECT_TRUE(Read(L"choosed_swl").empty());
}

TEST_F(QuantityCheckDbTest, AnOldWorkDatabaseIsReplaced) {
  // The old table has a single column x, so rows could not simply be added to it; the whole file
  // gives way to a new copy.
  MakeDb(paths_.work, L"CREATE TABLE choosed(x); INSERT INTO choosed VALUES(1)");
  CString message;
  ASSERT_TRUE(WriteQuantityCheckDb(paths_, {{3, 101, L"KL1", L"9Z"}}, message)) << message.ToUtf8();
  EXPECT_EQ(Read(L"choosed"), (Rows{"3|101|KL1|9Z"}));
  EXPECT_TRUE(Read(L"choosed_sl").empty());
  // 9Z occurs only in swlresult, which is why the other list table stays empty.
  EXPECT_EQ(Read(L"choosed_swl"), (Rows{"3|101|KL1|9Z"}));
}

TEST_F(QuantityCheckDbTest, MissingTemplateIsReportedAndTouchesNothing) {
  // The keep table shows whether the old work database survived. The missing template must be
  // noticed before the old file is removed or overwritten.
  MakeDb(paths_.work, L"CREATE TABLE keep(x)");
  fs::remove(fs::path(paths_.templ.ToUtf8()));
  CString message;
  EXPECT_FALSE(WriteQuantityCheckDb(paths_, {{3, 101, L"KL1", L"2B"}}, message));
  // The searched word means template, so the message has to name what is missing.
  EXPECT_NE(message.Find(L"模板"), -1);
  CSqliteDataBase db;
  ASSERT_TRUE(db.Open(paths_.work, false));
  EXPECT_TRUE(qztables::TableExists(db, L"keep"));
}

TEST_F(QuantityCheckDbTest, AFailingStepIsReportedAndLeavesNoTables) {
  // A project database that is no database: the attach or the split fails.
  fs::remove(fs::path(paths_.project.ToUtf8()));
  { std::FILE* f = std::fopen(paths_.project.ToUtf8().c_str(), "wb"); std::fputs("not a database at all, not at all", f); std::fclose(f); }
  CString message;
  EXPECT_FALSE(WriteQuantityCheckDb(paths_, {{3, 101, L"KL1", L"2B"}}, message));
  EXPECT_NE(message.Find(L"失败"), -1) << message.ToUtf8();
  CSqliteDataBase db;
  ASSERT_TRUE(db.Open(paths_.work, false));
  // The picks themselves need nothing from the project, yet they must not stay behind when a later
  // step fails, or a partial result could pass for a finished one.
  EXPECT_FALSE(qztables::TableExists(db, L"choosed"));
}

TEST_F(QuantityCheckDbTest, QuotesInNamesAndPathsStayValues) {
  // The quote in the directory name would end an SQL string early if the path were pasted into a
  // statement.
  const fs::path odd = dir_ / "it's";
  fs::create_directories(odd);
  paths_.work = CString((odd / "quantitycheck.qzdb").string());
  CString message;
  // The name holds both kinds of quote and a semicolon, and must come back from the table
  // character for character.
  ASSERT_TRUE(WriteQuantityCheckDb(paths_, {{3, 101, L"K'L1\"; DROP TABLE x", L"2B"}}, message)) << message.ToUtf8();
  EXPECT_EQ(Read(L"choosed"), (Rows{"3|101|K'L1\"; DROP TABLE x|2B"}));
}

}  // namespace
