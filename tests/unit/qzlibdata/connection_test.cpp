// Opening the library files: lazily, again when the file changes, and a
// missing or broken file as a clear message with empty results.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "library_fixture.h"
#include "suite/qzlibdata/bill/CAccessQDData_RuleIndex_mTable.h"
#include "suite/qzlibdata/quota/CAccessDEData_RationTable.h"

namespace qzlibdata_test {
namespace {

using F = CDERationTable::CFieldInfo;

// Adds one ration through the accessor, so it lands in whichever quota library the current paths
// select. A failed assertion here is recorded but only leaves this helper; the calling test
// carries on.
void AddRation(int id, const wchar_t* number, const wchar_t* name) {
  CAccessDEData_RationTable table;
  auto set = table.GetEmptyDataSet();
  const int r = set->InsertRow(0);
  set->SetAsInteger(F::id, r, id);
  set->SetAsString(F::denumber, r, number);
  set->SetAsString(F::subname, r, name);
  ASSERT_TRUE(table.SaveDataSet(*set)) << Utf8(table.GetLastError());
}

// The fixture makes only the system data folder, so the library's own subfolder is created first.
// The stream is a temporary and closes at the end of its statement, so the bytes are on file when
// the function returns.
void WriteFile(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

struct BrokenCase {
  const char* name;
  std::function<void(const fs::path&)> make;  // makes the quota library's file
  const wchar_t* message;                     // part of the message
};

class BrokenLibrary : public LibraryTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenLibrary, GivesEmptyResultsAndSaysWhy) {
  // The file is put in place before the accessor first reads, so the failure comes from opening it
  // and not from a change under an open connection.
  GetParam().make(LibraryFile(LibraryKind::Quota));
  CAccessDEData_RationTable table;
  auto all = table.GetDataSet();
  ASSERT_NE(all, nullptr);
  EXPECT_EQ(all->GetRowCount(), 0);
  EXPECT_GE(all->FindField(F::denumber), 0) << "the empty set keeps the table's fields";
  EXPECT_NE(table.GetLastError().Find(GetParam().message), -1) << Utf8(table.GetLastError());
  EXPECT_EQ(table.GetDataSet_DENumber(L"1-1")->GetRowCount(), 0);

  // An empty set can be had even without a usable library, so a caller can fill in rows and learn
  // of the trouble only when saving.
  auto set = table.GetEmptyDataSet();
  set->SetAsInteger(F::id, set->InsertRow(0), 1);
  EXPECT_FALSE(table.SaveDataSet(*set));
  EXPECT_EQ(set->GetRowStatus(1), NRowStatus::NewModified) << "a failed save keeps the row to save";
}

// Each case makes the library unusable in a different way: absent, foreign content, cut short, the
// wrong kind, too new, or lacking a table. The name of the case becomes the last part of the
// test's name, so it must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenLibrary,
    ::testing::Values(
        BrokenCase{"Missing", [](const fs::path&) {}, L"定额库文件不存在"},
        BrokenCase{"NotSqlite", [](const fs::path& f) { WriteFile(f, std::string(4096, 'x')); }, L"不是定额库"},
        BrokenCase{"Empty", [](const fs::path& f) { WriteFile(f, ""); }, L"不是定额库"},
        BrokenCase{"TruncatedLibrary",
                   [](const fs::path& f) {
                     LibraryTest::CreateLibraryAt(LibraryKind::Quota, f);
                     // Only the first 100 bytes remain, which is the length of SQLite's file
                     // header. The expected text is just the library's name, so the exact wording
                     // is left open.
                     fs::resize_file(f, 100);
                   },
                   L"定额库"},
        BrokenCase{"BillLibraryInItsPlace",
                   [](const fs::path& f) { LibraryTest::CreateLibraryAt(LibraryKind::Bill, f); }, L"不是定额库"},
        BrokenCase{"NewerVersion",
                   [](const fs::path& f) {
                     LibraryTest::CreateLibraryAt(LibraryKind::Quota, f);
                     LibraryTest::Exec(f, L"PRAGMA user_version = 99");
                   },
                   L"版本(99)高于"},
        BrokenCase{"TableMissing",
                   [](const fs::path& f) {
                     LibraryTest::CreateLibraryAt(LibraryKind::Quota, f);
                     LibraryTest::Exec(f, L"DROP TABLE DERation");
                   },
                   L"缺少数据表 DERation"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LibraryTest, AnOpenFailureIsPrintedOnceUntilTheFileOpens) {
  CAccessDEData_RationTable table;
  // Two reads fail for the same reason, but the command line shows the message once.
  table.GetDataSet();
  table.GetDataSet_DENumber(L"1-1");
  EXPECT_EQ(Printed(L"定额库文件不存在"), 1);

  CreateLibrary(LibraryKind::Quota);
  AddRation(1, L"1-1", L"平整场地");
  EXPECT_EQ(table.GetDataSet_DENumber(L"1-1")->GetRowCount(), 1) << "a library that appears later is opened";
  EXPECT_TRUE(table.GetLastError().IsEmpty());

  // Closing drops the open connection, so the next read has to find the file by its path again and
  // meets the missing file.
  qzsuite::libdata::CloseLibraryConnections();
  fs::remove(LibraryFile(LibraryKind::Quota));
  table.GetDataSet();
  // The transcript is cleared only at set-up, so the count includes the first message: 1 + 1 = 2.
  EXPECT_EQ(Printed(L"定额库文件不存在"), 2) << "the same failure after a success is news again";
}

TEST_F(LibraryTest, AnotherSystemDataFolderOpensItsOwnLibrary) {
  CreateLibrary(LibraryKind::Quota);
  AddRation(1, L"1-1", L"平整场地");
  const fs::path other = root_ / "other";
  // Below the new folder the path repeats the default subfolder and file name, since that is where
  // the accessors look.
  CreateLibraryAt(LibraryKind::Quota, other / "定额库" / "quota.qzdb");
  // The paths change while the first library's connection may still be open. The next access must
  // follow the new folder without an explicit close.
  QzMfc::Fun::SetSuitePaths(Wide(other), CString());
  AddRation(7, L"7-7", L"其他");

  EXPECT_EQ(CAccessDEData_RationTable().GetDataSet_DENumber(L"1-1")->GetRowCount(), 0);
  EXPECT_EQ(CAccessDEData_RationTable().GetDataSet_DENumber(L"7-7")->GetRowCount(), 1);
  // LibraryFile still names the file under the first folder, so this shows that ration 7-7 was not
  // written there.
  EXPECT_EQ(Rows(LibraryFile(LibraryKind::Quota), L"SELECT denumber FROM DERation"), std::vector<std::string>{"1-1"});
}

TEST_F(LibraryTest, ARegisteredFileTakesThePlaceOfTheDefault) {
  // The default library exists but is empty, so the single row found later can only come from the
  // registered file.
  CreateLibrary(LibraryKind::Bill);
  const fs::path moved = root_ / "elsewhere" / "my bill library.qzdb";
  CreateLibraryAt(LibraryKind::Bill, moved);
  Exec(moved, L"INSERT INTO QDRuleIndex_m (id, nodeid, qdid) VALUES (1, '010101001', '010101001')");
  ASSERT_TRUE(CConnectManager::Instance()->RegisterFile(qzsuite::libdata::kBillConnection, Wide(moved)));
  EXPECT_EQ(CAccessQDData_RuleIndex_mTable().GetDataSet()->GetRowCount(), 1);
  EXPECT_EQ(qzsuite::libdata::LibraryFilePath(qzsuite::libdata::kBillConnection), Wide(moved));
}

TEST_F(LibraryTest, WithoutASystemDataFolderNothingIsOpened) {
  QzMfc::Fun::SetSuitePaths(CString(), CString());
  CAccessDEData_RationTable table;
  EXPECT_EQ(table.GetDataSet()->GetRowCount(), 0);
  EXPECT_NE(table.GetLastError().Find(L"系统数据目录未设置"), -1) << Utf8(table.GetLastError());
}

// A set that defines its own table, as the suite's item sets do.
class ModuleSet : public CSQLDataSet {
 public:
  ModuleSet() { SetTableName(L"CloudCheckModule"); }
  // Declares the fields in code; their names match the columns of the table that the test creates.
  int InitFieldStr() override {
    AddField(L"id", ftInteger, true);
    AddField(L"modulename", ftString);
    return GetFieldCount();
  }
};

TEST_F(LibraryTest, AnyRegisteredConnectionReadsAndSavesASetOfItsOwnTable) {
  const fs::path file = root_ / "sysdata" / "system.qzdb";
  {
    CSqliteDataBase db;
    // The file does not exist yet, and the second argument lets Open create it. The inner scope
    // closes this database before the library connection uses the file.
    ASSERT_TRUE(db.Open(Wide(file), true));
    ASSERT_TRUE(db.Exec(L"CREATE TABLE CloudCheckModule (id INTEGER PRIMARY KEY, modulename TEXT);"
                        L"INSERT INTO CloudCheckModule VALUES (1, '模板''一')"));
  }
  // The connection object is available before any file is registered for it; only reading fails.
  // Registering file 4 later makes the same object work, so pointers taken earlier stay usable.
  CConnect_sqlite* connection = qzsuite::libdata::ConnectCtrl(4);
  ASSERT_NE(connection, nullptr);
  ModuleSet unregistered;
  EXPECT_FALSE(connection->GetDataSet(&unregistered));
  EXPECT_NE(connection->GetLastError().Find(L"没有登记数据库文件"), -1) << Utf8(connection->GetLastError());
  ASSERT_TRUE(CConnectManager::Instance()->RegisterFile(4, Wide(file)));
  EXPECT_EQ(connection, qzsuite::libdata::ConnectCtrl(4));
  EXPECT_EQ(qzsuite::libdata::ConnectCtrl(0), nullptr) << "the project database is not a library connection";

  ModuleSet set;
  ASSERT_TRUE(connection->RegSQLCtrl(&set));
  ASSERT_TRUE(connection->GetDataSet(&set)) << Utf8(connection->GetLastError());
  ASSERT_EQ(set.GetRowCount(), 1);
  EXPECT_EQ(set.GetAsString(L"modulename", 1), CString(L"模板'一"));
  set.SetAsString(L"modulename", 1, L"改名");
  ASSERT_TRUE(connection->SaveDataSet(&set)) << Utf8(connection->GetLastError());
  EXPECT_EQ(Rows(file, L"SELECT modulename FROM CloudCheckModule"), std::vector<std::string>{"改名"});

  ModuleSet wrong;
  wrong.SetTableName(L"NoSuchTable");
  EXPECT_FALSE(connection->GetDataSet(&wrong));
  EXPECT_FALSE(connection->GetLastError().IsEmpty());
  // A table name cannot be bound as a value in SQL, so text that is not a plain name is already
  // refused when the set is registered.
  wrong.SetTableName(L"x; DROP TABLE CloudCheckModule");
  EXPECT_FALSE(connection->RegSQLCtrl(&wrong));
  EXPECT_FALSE(connection->GetDataSet(nullptr));
}

}  // namespace
}  // namespace qzlibdata_test
