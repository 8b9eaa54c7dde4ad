/*
 * Checks how a data set is filled from a SQLite query and how its changes go back to the table.
 * Load turns a statement's columns into typed fields and leaves the rows marked unmodified; edits,
 * inserts and deletes then change the row states, and Save turns those states into statements
 * under one transaction. The tests compare the table before and after through Dump, which reads it
 * without going through a data set. The last tests cover a set bound to one named table and the
 * mapping from declared types.
 */
#include <gtest/gtest.h>

#include "suite/qztables/CSqliteDBStmt.h"
#include "suite/qztables/CSqliteDataSetIO.h"
#include "tests/unit/qztables/dataset_fixtures.h"
#include "tests/unit/qztables/sqlite_fixture.h"

namespace {

using qztest::Column;
using V = std::vector<std::wstring>;

class DataSetIOTest : public qztest::SqliteFileTest {
 protected:
  void SetUp() override {
    SqliteFileTest::SetUp();
    // The declared types differ so that each field type turns up, and note has none at all. UNIQUE
    // on qdcode gives the tests a way to make a save fail partway.
    Exec(L"CREATE TABLE EditOtherItem(id INTEGER PRIMARY KEY, floorid VARCHAR(20), indexs INT, quantity REAL, "
         L"itemcharacter BLOB, qdcode TEXT UNIQUE, note)");
    Exec(L"INSERT INTO EditOtherItem VALUES(1, '1', 1, 2.5, x'0001', 'A', NULL),(2, '1', 2, NULL, NULL, 'B', 'n'),"
         L"(3, '2', 1, 0.5, NULL, 'C', NULL)");
  }
  // Loads the whole table in id order, so at first row number and id are the same.
  std::unique_ptr<NDataModelDataSet> Load() {
    auto set = std::make_unique<NDataModelDataSet>();
    CSqliteDBStmt q(db);
    EXPECT_TRUE(q.Prepare(L"SELECT * FROM EditOtherItem ORDER BY id"));
    CString error;
    EXPECT_TRUE(CSqliteDataSetIO::Load(q, *set, &error)) << error.ToUtf8();
    return set;
  }
  // The key is given as ID while the column is id, so these saves also depend on names matching
  // without regard to case.
  bool Save(NDataModelDataSet& set, CString& error) {
    return CSqliteDataSetIO::Save(db, set, L"EditOtherItem", L"ID", &error);
  }
  // The whole table as one text per row, to compare before and after.
  V Dump() {
    // quote() shows NULL, text and blobs differently, so an empty text cannot pass for a null. It
    // also keeps one NULL column from turning the whole concatenated line into NULL.
    V out;
    CSqliteDBStmt q(db);
    EXPECT_TRUE(q.Prepare(L"SELECT quote(id)||','||quote(floorid)||','||quote(indexs)||','||quote(quantity)||','||"
                          L"quote(itemcharacter)||','||quote(qdcode)||','||quote(note) FROM EditOtherItem ORDER BY id"));
    while (q.Step() == CSqliteDBStmt::eRow) out.push_back(q.GetText(0).str());
    return out;
  }
};

TEST_F(DataSetIOTest, LoadTypesFieldsByDeclaredTypeAndMarksTheKey) {
  auto owned = Load();
  NDataModelDataSet& set = *owned;
  ASSERT_EQ(set.GetFieldCount(), 7);
  EXPECT_EQ(set.GetField(L"id")->GetFieldType(), ftInteger);
  EXPECT_TRUE(set.GetField(L"id")->IsKey());
  // UNIQUE alone does not make a field a key; the primary key does.
  EXPECT_FALSE(set.GetField(L"qdcode")->IsKey());
  EXPECT_EQ(set.GetField(L"floorid")->GetFieldType(), ftString);
  EXPECT_EQ(set.GetField(L"indexs")->GetFieldType(), ftInteger);
  EXPECT_EQ(set.GetField(L"quantity")->GetFieldType(), ftFloat);
  EXPECT_EQ(set.GetField(L"itemcharacter")->GetFieldType(), ftBlob);
  EXPECT_EQ(set.GetField(L"note")->GetFieldType(), ftString);
  ASSERT_EQ(set.GetRowCount(), 3);
  EXPECT_EQ(Column(set, L"qdcode"), (V{L"A", L"B", L"C"}));
  EXPECT_TRUE(set.IsNull(L"quantity", 2));
  NBlob blob;
  ASSERT_TRUE(set.GetBlob(L"itemcharacter", 1, blob));
  EXPECT_EQ(blob, (NBlob{0, 1}));
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(set.GetRowStatus(r), NRowStatus::NotModified);
}

TEST_F(DataSetIOTest, LoadIntoPredefinedFieldsUsesTheirTypes) {
  Exec(L"UPDATE EditOtherItem SET floorid = '12abc' WHERE id = 1");
  NDataModelDataSet set;
  // The field exists before the load, so it keeps its spelling and its integer type although the
  // column is text: '12abc' is read as 12. The id column has no field yet and is appended.
  set.AddField(L"FLOORID", ftInteger);
  CSqliteDBStmt q(db);
  ASSERT_TRUE(q.Prepare(L"SELECT floorid, id FROM EditOtherItem WHERE floorid <> ?1 ORDER BY id"));
  ASSERT_TRUE(q.Bind_Text(1, L"2"));
  ASSERT_TRUE(CSqliteDataSetIO::Load(q, set));
  EXPECT_EQ(set.GetFieldName(0), CString(L"FLOORID"));
  EXPECT_EQ(Column(set, L"floorid"), (V{L"12", L"1"}));
  EXPECT_EQ(Column(set, L"id"), (V{L"1", L"2"}));
  // Loading again restarts the statement with its bound value and replaces the rows, so the count
  // stays 2 instead of growing to 4.
  ASSERT_TRUE(CSqliteDataSetIO::Load(q, set)) << "a second run starts from the beginning";
  EXPECT_EQ(set.GetRowCount(), 2);
}

TEST_F(DataSetIOTest, AFailedLoadLeavesTheSetAsItWas) {
  auto owned = Load();
  NDataModelDataSet& set = *owned;
  CSqliteDBStmt q(db);
  // The alias ID clashes with id once case is ignored, so the field list cannot be built. Unlike a
  // refused XML text, this failure keeps the set's three rows.
  ASSERT_TRUE(q.Prepare(L"SELECT id, qdcode AS ID FROM EditOtherItem"));
  CString error;
  EXPECT_FALSE(CSqliteDataSetIO::Load(q, set, &error));
  EXPECT_NE(error.Find(L"twice"), -1) << error.ToUtf8();
  EXPECT_EQ(set.GetRowCount(), 3);
  // A statement that was never prepared is refused as well.
  CSqliteDBStmt none(db);
  EXPECT_FALSE(CSqliteDataSetIO::Load(none, set, &error));
}

TEST_F(DataSetIOTest, RowStatesDriveTheSaveAndSurviveAReloadFromDisk) {
  auto owned = Load();
  NDataModelDataSet& set = *owned;
  set.SetAsString(L"quantity", 2, L"7.25");  // update
  // The set must remember the key it loaded, 1, because the stored row can no longer be found by
  // 10.
  set.SetAsInteger(L"id", 1, 10);           // key change: found by the old key
  // The row leaves the visible rows but is held among the deleted ones until a save succeeds.
  set.DeleteRow(3);                         // delete
  const int fresh = set.InsertRow(0);       // insert
  set.SetAsInteger(L"id", fresh, 4);
  set.SetAsString(L"qdcode", fresh, L"D'; DROP TABLE EditOtherItem; --");
  // The field is a blob, so the text is stored as its UTF-8 bytes: four characters of three bytes
  // each, the 12 bytes Dump shows below.
  set.SetAsString(L"itemcharacter", fresh, L"项目特征");
  set.InsertRow(0);
  set.DeleteRow(set.GetRowCount());  // a new row that vanishes: no statement at all
  // A hidden row is saved too.
  set.SetFilter(L"id", L"<>", L"4");
  // The filter moves the new row with id 4 out of the visible rows; a save that walked only those
  // would lose it.
  set.DoFilter();
  ASSERT_EQ(set.GetRowCount(NDataModelDataSet::eFilter), 1);

  CString error;
  ASSERT_TRUE(Save(set, error)) << error.ToUtf8();
  // A successful save empties the deleted rows and marks the rest unmodified, so a second save
  // would not repeat the work.
  EXPECT_EQ(set.GetRowCount(NDataModelDataSet::eDelete), 0);
  EXPECT_EQ(set.GetRowStatus(1, NDataModelDataSet::eFilter), NRowStatus::NotModified);
  for (int r = 1; r <= set.GetRowCount(); ++r) EXPECT_EQ(set.GetRowStatus(r), NRowStatus::NotModified);

  Reopen();
  // Row 4 shows what a new row writes for cells nobody set: 0 and 0.0 for the numbers, NULL for
  // the texts. Row 10 keeps its other columns through the key change.
  EXPECT_EQ(Dump(), (V{L"2,'1',2,7.25,NULL,'B','n'", L"4,NULL,0,0.0,X'E9A1B9E79BAEE789B9E5BE81','D''; DROP TABLE EditOtherItem; --',NULL",
                       L"10,'1',1,2.5,X'0001','A',NULL"}));
  auto again = Load();
  EXPECT_EQ(Column(*again, L"id"), (V{L"2", L"4", L"10"}));
  CString nothing;
  EXPECT_TRUE(Save(*again, nothing)) << "nothing to save is a success";
}

TEST_F(DataSetIOTest, AConstraintViolationRollsBackEverythingAndKeepsTheStates) {
  auto owned = Load();
  NDataModelDataSet& set = *owned;
  const V before = Dump();
  // Removes id 1, so row 1 is id 2 from here on and gets the changed note.
  set.DeleteRow(1);
  set.SetAsString(L"note", 1, L"changed");
  const int ok = set.InsertRow(0);
  set.SetAsInteger(L"id", ok, 20);
  set.SetAsString(L"qdcode", ok, L"E");
  const int bad = set.InsertRow(0);
  set.SetAsInteger(L"id", bad, 21);
  // The code C still belongs to id 3, which this save leaves alone.
  set.SetAsString(L"qdcode", bad, L"C");  // UNIQUE clash with row 3

  CString error;
  EXPECT_FALSE(Save(set, error));
  EXPECT_NE(error.Find(L"UNIQUE"), -1) << error.ToUtf8();
  EXPECT_EQ(Dump(), before) << "nothing of the save is left in the table";
  EXPECT_FALSE(db.InTransaction());
  // The states must outlast the failure: they are the only record of what is still to be written,
  // and the retry below depends on them.
  EXPECT_EQ(set.GetRowCount(NDataModelDataSet::eDelete), 1);
  EXPECT_EQ(set.GetRowStatus(1), NRowStatus::DataModified);
  EXPECT_EQ(set.GetRowStatus(ok), NRowStatus::NewModified);
  EXPECT_EQ(set.GetRowStatus(bad), NRowStatus::NewModified);

  set.SetAsString(L"qdcode", bad, L"F");
  ASSERT_TRUE(Save(set, error)) << error.ToUtf8();
  // Three rows, less the deleted one, plus the two new ones make four.
  EXPECT_EQ(Dump().size(), 4u);
}

TEST_F(DataSetIOTest, AChangedRowNoLongerStoredFailsTheSave) {
  auto owned = Load();
  NDataModelDataSet& set = *owned;
  set.SetAsString(L"note", 2, L"x");
  set.DeleteRow(1);
  // Removes the row behind the set's back. An UPDATE that matches no row is not an error to
  // SQLite, so Save has to notice it by itself.
  Exec(L"DELETE FROM EditOtherItem WHERE id = 2");
  const V before = Dump();
  CString error;
  EXPECT_FALSE(Save(set, error));
  EXPECT_NE(error.Find(L"no stored row"), -1) << error.ToUtf8();
  // The delete of id 1 belongs to the same save and must be undone with it.
  EXPECT_EQ(Dump(), before);
  EXPECT_EQ(set.GetRowCount(NDataModelDataSet::eDelete), 1);
}

TEST_F(DataSetIOTest, NamesThatAreNotPlainIdentifiersAreRefused) {
  auto owned = Load();
  NDataModelDataSet& set = *owned;
  set.SetAsString(L"note", 1, L"x");
  CString error;
  // A table name cannot be bound as a parameter and ends up in the SQL text, so only plain
  // identifiers pass; even a correctly quoted name is refused.
  EXPECT_FALSE(CSqliteDataSetIO::Save(db, set, L"EditOtherItem; DROP TABLE x", L"id", &error));
  EXPECT_FALSE(CSqliteDataSetIO::Save(db, set, L"\"EditOtherItem\"", L"id", &error));
  EXPECT_FALSE(CSqliteDataSetIO::Save(db, set, L"EditOtherItem", L"nokey", &error));
  EXPECT_NE(error.Find(L"key"), -1);
  // Field names go into the SQL as column names and follow the same rule; the message names the
  // offending one.
  set.AddField(L"bad name", ftString);
  EXPECT_FALSE(CSqliteDataSetIO::Save(db, set, L"EditOtherItem", L"id", &error));
  EXPECT_NE(error.Find(L"bad name"), -1);
  EXPECT_EQ(set.GetRowStatus(1), NRowStatus::DataModified);
  // The first set now carries the bad field, so the accepted case starts from a new load. A schema
  // prefix such as main. is allowed.
  auto fresh = Load();
  fresh->SetAsString(L"note", 1, L"via schema");
  EXPECT_TRUE(CSqliteDataSetIO::Save(db, *fresh, L"main.EditOtherItem", L"id", &error)) << error.ToUtf8();
  EXPECT_EQ(Dump().front(), L"1,'1',1,2.5,X'0001','A','via schema'");
}

TEST_F(DataSetIOTest, ANewRowWithANullIntKeyGetsTheKeySqliteGave) {
  auto owned = Load();
  NDataModelDataSet& set = *owned;
  const int fresh = set.InsertRow(0);
  // With a null key SQLite picks the next one, here 4 after the largest id 3.
  set.SetNull(L"id", fresh);
  set.SetAsString(L"qdcode", fresh, L"Z");
  CString error;
  ASSERT_TRUE(Save(set, error)) << error.ToUtf8();
  // The chosen key must be written back into the row; otherwise the second save could not find the
  // stored row to update.
  EXPECT_EQ(set.GetAsInteger(L"id", fresh), 4);
  set.SetAsString(L"note", fresh, L"later");
  ASSERT_TRUE(Save(set, error)) << error.ToUtf8();
  EXPECT_EQ(Dump().back(), L"4,NULL,0,0.0,NULL,'Z','later'");
}

TEST_F(DataSetIOTest, ASaveInsideAnOpenTransactionIsASavepoint) {
  ASSERT_TRUE(db.BeginTransaction());
  // The caller's own uncommitted row, which must outlive the failed save.
  Exec(L"INSERT INTO EditOtherItem(id, qdcode) VALUES(50, 'X')");
  auto owned = Load();
  NDataModelDataSet& set = *owned;
  const int bad = set.InsertRow(0);
  set.SetAsInteger(L"id", bad, 51);
  // Clashes with the code of id 1. Only the savepoint is rolled back, so the commit keeps the
  // three original rows and id 50.
  set.SetAsString(L"qdcode", bad, L"A");
  CString error;
  EXPECT_FALSE(Save(set, error));
  EXPECT_TRUE(db.InTransaction()) << "the caller's transaction stays open";
  ASSERT_TRUE(db.Commit());
  EXPECT_EQ(Dump().size(), 4u) << "the caller's own insert is kept";
}

// A set that knows its own table: the override supplies the fields, the key and the table name.
class CloudCheckSet : public CSQLDataSet {
 public:
  // The test never calls this itself, yet the fields and the table name are in place by the time
  // LoadFromTable reads.
  int InitFieldStr() override {
    AddField(L"id", ftInteger, true);
    AddField(L"name", ftString);
    AddField(L"enable", ftInteger);
    SetTableName(L"CloudCheckModule");
    return GetFieldCount();
  }
};

TEST_F(DataSetIOTest, ASqlDataSetReadsAndWritesItsTable) {
  Exec(L"CREATE TABLE CloudCheckModule(id INTEGER PRIMARY KEY, name TEXT, enable INTEGER, extra TEXT)");
  Exec(L"INSERT INTO CloudCheckModule VALUES(1, '构件', 1, 'e')");
  CloudCheckSet rows;
  CString error;
  ASSERT_TRUE(rows.LoadFromTable(db, &error)) << error.ToUtf8();
  EXPECT_EQ(rows.GetKeyFieldName(), CString(L"id"));
  EXPECT_EQ(rows.GetFieldCount(), 4) << "its own three, then the table's extra column";
  EXPECT_EQ(rows.GetAsString(L"name", 1), CString(L"构件"));
  // Only this column changes. The reload below also checks that extra, which the class does not
  // declare, keeps its value.
  rows.SetAsInteger(L"enable", 1, 0);
  ASSERT_TRUE(rows.SaveToTable(db, &error)) << error.ToUtf8();
  CloudCheckSet back;
  ASSERT_TRUE(back.LoadFromTable(db));
  EXPECT_EQ(back.GetAsInteger(L"enable", 1), 0);
  EXPECT_EQ(back.GetAsString(L"extra", 1), CString(L"e"));

  CSQLDataSet plain;
  // A set given its table name from outside is held to the same rule for names.
  plain.SetTableName(L"x; --");
  EXPECT_FALSE(plain.LoadFromTable(db, &error));
}

TEST(DeclaredTypes, MapToFieldTypes) {
  // Matching ignores case and a length such as (20). A missing or unknown type falls back to text,
  // and so does DATE, although SQLite itself gives that type numeric affinity.
  const std::pair<const wchar_t*, NFieldType> cases[] = {
      {L"INTEGER", ftInteger}, {L"bigint", ftInteger}, {L"VARCHAR(20)", ftString}, {L"TEXT", ftString},
      {L"CLOB", ftString},     {L"BLOB", ftBlob},      {L"REAL", ftFloat},       {L"DOUBLE", ftFloat},
      {L"NUMERIC", ftFloat},   {L"", ftString},        {L"DATE", ftString},      {nullptr, ftString}};
  // The message tests for null first, so that no string is built from a null pointer.
  for (const auto& [decl, type] : cases) EXPECT_EQ(CSqliteDataSetIO::FieldTypeOf(decl), type) << (decl ? CString(decl).ToUtf8() : "null");
}

}  // namespace
