/*
 * Exercises the SQLite wrapper on a real database file: statements with bound values, error
 * reporting, transactions, attached files and opening. The fixture opens a new file for each test
 * and creates one table with a column per value type. Statements work on the fixture's connection,
 * and their errors are read from that connection, not from the statement. Count looks at the table
 * through a statement of its own, so the tests see what was really stored.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "suite/qztables/CSqliteDBStmt.h"
#include "suite/qztables/CSqliteDataBase.h"
#include "tests/unit/qztables/sqlite_fixture.h"

namespace {

class SqliteAccessTest : public qztest::SqliteFileTest {
 protected:
  // The base opens the database, so it must run before the table can be created.
  void SetUp() override {
    SqliteFileTest::SetUp();
    Exec(L"CREATE TABLE t(i INTEGER, big INTEGER, d REAL, s TEXT, b BLOB, n TEXT)");
  }
  // Uses EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
  long long Count() {
    CSqliteDBStmt q(db);
    EXPECT_TRUE(q.Prepare(L"SELECT COUNT(*) FROM t"));
    EXPECT_EQ(q.Step(), CSqliteDBStmt::eRow);
    return q.GetInt64(0);
  }
};

TEST_F(SqliteAccessTest, BindsEveryTypeByIndexAndReadsByIndexAndName) {
  CSqliteDBStmt ins(db);
  ASSERT_TRUE(ins.Prepare(L"INSERT INTO t VALUES(?1, ?2, ?3, ?4, ?5, ?6);"));
  EXPECT_EQ(ins.GetParamCount(), 6);
  // Parameters count from 1, while the result columns below count from 0.
  ASSERT_TRUE(ins.Bind_Int(1, -7));
  // This is 2^53 + 1, which a double cannot hold, so a detour through floating point would change
  // it.
  ASSERT_TRUE(ins.Bind_Int64(2, 9007199254740993LL));
  ASSERT_TRUE(ins.Bind_Double(3, 0.1));
  // Bound text is data: the quote and the DROP must come back as written, and the table must still
  // be there.
  ASSERT_TRUE(ins.Bind_Text(4, L"首层'); DROP TABLE t; --"));
  ASSERT_TRUE(ins.Bind_Blob(5, std::vector<BYTE>{0, 1, 0}));
  ASSERT_TRUE(ins.Bind_Null(6));
  ASSERT_EQ(ins.Step(), CSqliteDBStmt::eDone);
  ASSERT_TRUE(ins.Reset());
  // Only the blob is bound again; the other five values carry over into the second row.
  ASSERT_TRUE(ins.Bind_Blob(5, std::vector<BYTE>{}));
  ASSERT_EQ(ins.Step(), CSqliteDBStmt::eDone) << "the bindings stayed after the reset";

  CSqliteDBStmt q(db);
  ASSERT_TRUE(q.Prepare(L"SELECT i, big, d, s, b, n, typeof(b) AS bt FROM t ORDER BY rowid"));
  ASSERT_EQ(q.Step(), CSqliteDBStmt::eRow);
  EXPECT_EQ(q.GetInt(0), -7);
  // Column names match without regard to case: BIG finds big.
  EXPECT_EQ(q.GetInt64(L"BIG"), 9007199254740993LL);
  EXPECT_EQ(q.GetDouble(2), 0.1);
  EXPECT_EQ(q.GetText(L"s"), CString(L"首层'); DROP TABLE t; --"));
  EXPECT_EQ(q.GetBlob(4), (std::vector<BYTE>{0, 1, 0}));
  EXPECT_TRUE(q.IsNull(L"n"));
  EXPECT_EQ(q.GetColumnType(3), CSqliteDBStmt::eText);
  EXPECT_EQ(q.GetColumnDeclType(1), CString(L"INTEGER"));
  EXPECT_EQ(q.GetColumnName(6), CString(L"bt"));
  ASSERT_EQ(q.Step(), CSqliteDBStmt::eRow);
  EXPECT_EQ(q.GetText(L"bt"), CString(L"blob")) << "an empty buffer is a zero-length BLOB, not NULL";
  EXPECT_EQ(q.Step(), CSqliteDBStmt::eDone);
  EXPECT_EQ(q.FindColumn(L"nothere"), -1);
  EXPECT_EQ(q.GetText(L"nothere"), CString(L""));
}

TEST_F(SqliteAccessTest, BindsByName) {
  CSqliteDBStmt ins(db);
  ASSERT_TRUE(ins.Prepare(L"INSERT INTO t(i, s) VALUES(:floorid, :comname)"));
  for (int k = 1; k <= 3; ++k) {
    // The parameter name includes its colon.
    ASSERT_TRUE(ins.Bind_Int(L":floorid", k));
    ASSERT_TRUE(ins.Bind_Text(L":comname", L"KZ-1"));
    ASSERT_EQ(ins.Step(), CSqliteDBStmt::eDone);
    // SQLite refuses new bindings on a statement that has been stepped and not reset, so the next
    // round depends on this.
    ins.Reset();
  }
  EXPECT_FALSE(ins.Bind_Int(L":missing", 1));
  EXPECT_NE(db.GetLastError().Find(L"no such parameter"), -1);
  EXPECT_EQ(Count(), 3);
}

TEST_F(SqliteAccessTest, FailuresGiveFalseAndAMessage) {
  CSqliteDBStmt s(db);
  EXPECT_FALSE(s.Prepare(L"SELEC nonsense"));
  EXPECT_FALSE(db.GetLastError().IsEmpty());
  // SQLite itself compiles the first statement and leaves the rest. The wrapper refuses the whole
  // text, so the DELETE cannot be silently dropped.
  EXPECT_FALSE(s.Prepare(L"SELECT 1; DELETE FROM t"));
  EXPECT_NE(db.GetLastError().Find(L"more than one"), -1);
  // A failed Prepare leaves nothing to run, so stepping and binding fail as well.
  EXPECT_FALSE(s.IsPrepared());
  EXPECT_EQ(s.Step(), CSqliteDBStmt::eError);
  EXPECT_FALSE(s.Bind_Int(1, 1));
  ASSERT_TRUE(s.Prepare(L"SELECT ?1"));
  EXPECT_FALSE(s.Bind_Int(2, 1));
  EXPECT_FALSE(db.Exec(L"INSERT INTO nothere VALUES(1)"));
  EXPECT_NE(db.GetLastError().Find(L"nothere"), -1);
  EXPECT_TRUE(db.Exec(L"SELECT 1"));
  // A successful call clears the message of the failure before it.
  EXPECT_TRUE(db.GetLastError().IsEmpty());
}

TEST_F(SqliteAccessTest, TransactionScopeRollsBackUnlessCommitted) {
  {
    // Leaving the block without Commit undoes the insert.
    CSqliteTransaction tx(db);
    ASSERT_TRUE(tx.IsActive());
    Exec(L"INSERT INTO t(i) VALUES(1)");
  }
  EXPECT_EQ(Count(), 0);
  EXPECT_FALSE(db.InTransaction());
  {
    CSqliteTransaction tx(db);
    Exec(L"INSERT INTO t(i) VALUES(1)");
    EXPECT_TRUE(tx.Commit());
  }
  EXPECT_EQ(Count(), 1);
  // Inside an open transaction the scope is a savepoint.
  ASSERT_TRUE(db.BeginTransaction());
  Exec(L"INSERT INTO t(i) VALUES(2)");
  {
    // SQLite cannot nest BEGIN, so this scope undoes only its own row: 3 goes, 2 stays, and the
    // outer commit leaves rows 1 and 2.
    CSqliteTransaction inner(db);
    Exec(L"INSERT INTO t(i) VALUES(3)");
  }
  EXPECT_TRUE(db.InTransaction());
  ASSERT_TRUE(db.Commit());
  EXPECT_EQ(Count(), 2);
  ASSERT_TRUE(db.BeginTransaction());
  Exec(L"DELETE FROM t");
  ASSERT_TRUE(db.Rollback());
  EXPECT_EQ(Count(), 2);
}

TEST_F(SqliteAccessTest, AttachBindsThePathAndQuotesTheAlias) {
  const std::wstring other = (dir_ / "quantitycheck.qzdb").wstring();
  CSqliteDBStmt s(db);
  ASSERT_TRUE(s.Attach(other.c_str(), L"QC")) << db.GetLastError().ToUtf8();
  // Creating a table makes SQLite write the attached file, which is looked for on disk below.
  ASSERT_TRUE(s.Exec(L"CREATE TABLE QC.choosed(floorid INTEGER,comtype INTEGER,comname TEXT,handle TEXT)"));
  ASSERT_TRUE(s.Detach(L"QC"));
  EXPECT_TRUE(std::filesystem::exists(dir_ / "quantitycheck.qzdb"));
  // An alias must be a plain identifier: a semicolon, a leading digit and a quote are each
  // refused.
  EXPECT_FALSE(db.Attach(other.c_str(), L"QC; DROP TABLE t"));
  EXPECT_FALSE(db.Attach(other.c_str(), L"1x"));
  EXPECT_FALSE(db.Detach(L"QC\""));
}

TEST_F(SqliteAccessTest, FileNamesAreNeverUris) {
  CSqliteDataBase mem;
  // As a URI this would be a shared in-memory database; it must be a file.
  const std::filesystem::path cwd = std::filesystem::current_path();
  // The name is relative, so the process moves into the test's directory first and goes back
  // before the checks.
  std::filesystem::current_path(dir_);
  ASSERT_TRUE(mem.Open(L"file:x?mode=memory&cache=shared"));
  ASSERT_TRUE(mem.Exec(L"CREATE TABLE k(a)"));
  mem.Close();
  std::filesystem::current_path(cwd);
  EXPECT_TRUE(std::filesystem::exists(dir_ / "file:x?mode=memory&cache=shared"));
}

TEST(SqliteOpen, MissingFileWithoutCreateAndEmptyNameFail) {
  CSqliteDataBase db;
  EXPECT_FALSE(db.Open(L"/nonexistent-dir/x.qzdb", false));
  EXPECT_FALSE(db.GetLastError().IsEmpty());
  EXPECT_FALSE(db.IsOpen());
  // SQLite would take an empty name as a temporary database; the wrapper refuses it.
  EXPECT_FALSE(db.Open(L""));
  EXPECT_FALSE(db.Exec(L"SELECT 1"));
  ASSERT_TRUE(db.Open(L":memory:"));
  // Unlike Prepare, Exec runs several statements; Changes then reports the one inserted row.
  EXPECT_TRUE(db.Exec(L"CREATE TABLE a(x); INSERT INTO a VALUES(1)"));
  EXPECT_EQ(db.Changes(), 1);
}

}  // namespace
