// Statements kept for reuse: the same text gets the same statement back,
// clean, and never one of another text or of a database closed since.
#include <gtest/gtest.h>

#include "suite/qztables/CSqliteDBStmt.h"
#include "suite/qztables/SqliteTable.h"
#include "tests/unit/qztables/sqlite_fixture.h"

namespace {

class KeptStatementTest : public qztest::SqliteFileTest {
 protected:
  // Three rows with ids 1 to 3, so each bound passed to NamesAfter picks a result that is easy to
  // tell apart: past 1 gives b and c, past 2 gives c only.
  void SetUp() override {
    qztest::SqliteFileTest::SetUp();
    Exec(L"CREATE TABLE t(id INTEGER PRIMARY KEY, name TEXT); INSERT INTO t VALUES(1, 'a'), (2, 'b'), (3, 'c');");
  }
  // The names of the rows past id, read through a kept statement; its handle out.
  std::vector<CString> NamesAfter(const wchar_t* sql, long long id, sqlite3_stmt** handle = nullptr) {
    std::vector<CString> names;
    // st lives only as long as this call. Its end at the return ends the use, so that a later call
    // with the same text can be given the same handle.
    CSqliteDBStmt st(db);
    EXPECT_TRUE(st.PrepareKept(sql)) << db.GetLastError().ToUtf8();
    if (handle) *handle = st.Handle();
    // A negative id skips the bind and leaves ?1 as PrepareKept hands it over. With NULL there, id
    // > NULL is never true and no row comes back; a value left by an earlier use would show up as
    // rows.
    if (id >= 0) st.Bind_Int64(1, id);
    while (st.Step() == CSqliteDBStmt::eRow) names.push_back(st.GetText(0));
    return names;
  }
};

constexpr const wchar_t* kAfter = L"SELECT name FROM t WHERE id > ?1 ORDER BY id";

TEST_F(KeptStatementTest, TheSameTextGetsItsStatementBackResetAndUnbound) {
  sqlite3_stmt* first = nullptr;
  sqlite3_stmt* again = nullptr;
  EXPECT_EQ(NamesAfter(kAfter, 1, &first), (std::vector<CString>{L"b", L"c"}));
  // Stopped half way: the next use still starts from the first row.
  {
    CSqliteDBStmt st(db);
    ASSERT_TRUE(st.PrepareKept(kAfter));
    st.Bind_Int64(1, 0);
    ASSERT_EQ(st.Step(), CSqliteDBStmt::eRow);
  }
  EXPECT_EQ(NamesAfter(kAfter, 0, &again), (std::vector<CString>{L"a", L"b", L"c"}));
  EXPECT_EQ(again, first) << "prepared once";
  EXPECT_TRUE(NamesAfter(kAfter, -1).empty()) << "no binding is left over: NULL matches nothing";
  sqlite3_stmt* other = nullptr;
  EXPECT_EQ(NamesAfter(L"SELECT name FROM t WHERE id < ?1 ORDER BY id", 3, &other), (std::vector<CString>{L"a", L"b"}));
  EXPECT_NE(other, first);
}

TEST_F(KeptStatementTest, TwoUsesAtOnceGetTwoStatements) {
  // outer stays on its first row while the inner use runs. Sharing one statement would rebind it
  // to 2 and move it, and the checks on a and b below would fail.
  CSqliteDBStmt outer(db);
  ASSERT_TRUE(outer.PrepareKept(kAfter));
  outer.Bind_Int64(1, 0);
  ASSERT_EQ(outer.Step(), CSqliteDBStmt::eRow);
  sqlite3_stmt* inner = nullptr;
  EXPECT_EQ(NamesAfter(kAfter, 2, &inner), (std::vector<CString>{L"c"}));
  EXPECT_NE(inner, outer.Handle());
  EXPECT_EQ(outer.GetText(0), CString(L"a")) << "the outer use goes on undisturbed";
  EXPECT_EQ(outer.Step(), CSqliteDBStmt::eRow);
  EXPECT_EQ(outer.GetText(0), CString(L"b"));
}

TEST_F(KeptStatementTest, AReopenedDatabaseAndAChangedTableAreSeen) {
  EXPECT_EQ(NamesAfter(kAfter, 2), (std::vector<CString>{L"c"}));
  Exec(L"INSERT INTO t VALUES(4, 'd')");
  EXPECT_EQ(NamesAfter(kAfter, 2), (std::vector<CString>{L"c", L"d"}));
  // The same text has been used on the old connection, so a statement still kept from there would
  // be the wrong one here. The ALTER TABLE then changes the table before the text is used again.
  Reopen();
  Exec(L"ALTER TABLE t ADD COLUMN extra TEXT");
  EXPECT_EQ(NamesAfter(kAfter, 3), (std::vector<CString>{L"d"}));
  // The text was in use a moment ago, so this fails if a kept statement is handed out without
  // regard to the closed database.
  db.Close();
  CSqliteDBStmt st(db);
  EXPECT_FALSE(st.PrepareKept(kAfter)) << "a closed database prepares nothing";
}

}  // namespace
