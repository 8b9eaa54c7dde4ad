/*
 * Follows whole rows through a data set: inserting, editing, deleting, copying, pasting and
 * loading from another set. Each row carries a state that tells new, changed and stored rows
 * apart, and that state decides whether a deleted row is kept in the delete buffer or dropped.
 * ResetUpdate turns the present content into the stored baseline, and the fixture calls it so that
 * the tests start from unmodified rows. Records handed out by CloneRecord belong to the caller
 * until InsertBuff takes them over.
 */
#include <gtest/gtest.h>

#include <memory>

#include "suite/qztables/NDataModelDataSet.h"
#include "tests/unit/qztables/dataset_fixtures.h"

namespace {

using qztest::Column;
using V = std::vector<std::wstring>;

class RowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qztest::AddFields(set, {{L"id", ftInteger}, {L"name", ftString}, {L"itemcharacter", ftBlob}});
    // Two texts for three fields leave itemcharacter null in these rows.
    qztest::AddRows(set, {{L"1", L"a"}, {L"2", L"b"}, {L"3", L"c"}});
    set.ResetUpdate();  // as if just loaded
  }
  NDataModelDataSet set;
};

TEST_F(RowsTest, InsertRowAppendsOrInsertsBeforeAndReturnsTheNumber) {
  EXPECT_EQ(set.InsertRow(0), 4);
  // The numbers shift with each insert: first goes to the top and pushes a to 2 and b to 3, so
  // mid, put before row 3, lands between a and b.
  EXPECT_EQ(set.InsertRow(1), 1);
  set.SetAsString(L"name", 1, L"first");
  EXPECT_EQ(set.InsertRow(3), 3);
  set.SetAsString(L"name", 3, L"mid");
  EXPECT_EQ(set.InsertRow(set.GetRowCount() + 1), 7) << "one past the end appends";
  EXPECT_EQ(Column(set, L"name"), (V{L"first", L"a", L"mid", L"b", L"c", L"", L""}));
  // With seven rows, 8 would still append; 9 leaves a gap, so it is refused with 0 and adds
  // nothing.
  EXPECT_EQ(set.InsertRow(9), 0);
  EXPECT_EQ(set.InsertRow(-1), 0);
  EXPECT_EQ(set.GetRowCount(), 7);
}

TEST_F(RowsTest, RowStatesFollowEdits) {
  EXPECT_EQ(set.GetRowStatus(1), NRowStatus::NotModified);
  set.SetAsString(L"name", 1, L"A");
  EXPECT_EQ(set.GetRowStatus(1), NRowStatus::DataModified);
  const int fresh = set.InsertRow(0);
  EXPECT_EQ(set.GetRowStatus(fresh), NRowStatus::New);
  // A row not yet stored becomes NewModified on its first write, while a stored row becomes
  // DataModified.
  set.SetAsInteger(L"id", fresh, 9);
  EXPECT_EQ(set.GetRowStatus(fresh), NRowStatus::NewModified);
  set.ResetUpdate();
  EXPECT_EQ(set.GetRowStatus(1), NRowStatus::NotModified);
  EXPECT_EQ(set.GetRowStatus(fresh), NRowStatus::NotModified);
}

TEST_F(RowsTest, AChangedRowKeepsItsStoredValues) {
  set.SetAsInteger(L"id", 2, 20);
  set.SetAsInteger(L"id", 2, 21);
  // The vector counts from 0 while row numbers count from 1, so rows[1] is row 2; cell 0 of the
  // copy is its id.
  const auto& rec = *set.GetBuffer().rows[1];
  ASSERT_TRUE(rec.original);
  EXPECT_EQ((*rec.original)[0].i, 2) << "the values before the first change";
}

TEST_F(RowsTest, DeleteMovesStoredRowsToTheDeleteBufferAndDropsNewOnes) {
  const int fresh = set.InsertRow(0);
  EXPECT_TRUE(set.DeleteRow(fresh));
  EXPECT_EQ(set.GetRowCount(NDataModelDataSet::eDelete), 0) << "a new row simply vanishes";
  set.SetAsString(L"name", 1, L"edited");
  EXPECT_TRUE(set.DeleteRow(1));
  // After the first delete the remaining rows move up, so this second call removes the record with
  // id 2.
  EXPECT_TRUE(set.DeleteRow(1));
  EXPECT_FALSE(set.DeleteRow(5));
  EXPECT_EQ(Column(set, L"name"), (V{L"c"}));
  ASSERT_EQ(set.GetRowCount(NDataModelDataSet::eDelete), 2);
  // The edited row keeps its DataModified state in the delete buffer.
  EXPECT_EQ(set.GetRowStatus(1, NDataModelDataSet::eDelete), NRowStatus::DataModified);
  // Once the content counts as stored, the pending deletes have no further use and are cleared as
  // well.
  set.ResetUpdate();
  EXPECT_EQ(set.GetRowCount(NDataModelDataSet::eDelete), 0);
}

TEST_F(RowsTest, ResetEmptiesEveryBufferAndKeepsFields) {
  // Before the reset id 1 sits in the delete buffer, id 3 in the filter buffer and id 2 is
  // visible, so all three buffers have something to lose.
  set.DeleteRow(1);
  set.SetFilter(L"id", L"=", L"2");
  set.DoFilter();
  set.Reset();
  EXPECT_EQ(set.GetRowCount(), 0);
  EXPECT_EQ(set.GetRowCount(NDataModelDataSet::eDelete), 0);
  EXPECT_EQ(set.GetRowCount(NDataModelDataSet::eFilter), 0);
  EXPECT_EQ(set.GetFieldCount(), 3);
}

TEST_F(RowsTest, CutAndPasteThroughCloneRecordAndInsertBuff) {
  set.SetBlob(L"itemcharacter", 1, NBlob{1, 2, 3});
  // The clone is a new record owned by the caller; unique_ptr holds it until the paste releases
  // it.
  std::unique_ptr<NDataModelRecord> cut(set.CloneRecord(1, 0));
  ASSERT_TRUE(cut);
  EXPECT_EQ(cut->status, NRowStatus::DataModified) << "flag 0 keeps the state";
  // A row number past the end yields a null pointer instead of a record.
  EXPECT_EQ(set.CloneRecord(4, 0), nullptr);

  // Paste below row 2, as the editor does; the set takes ownership.
  EXPECT_EQ(set.GetBuffer().InsertBuff(2, cut.release()), 3);
  EXPECT_EQ(Column(set, L"name"), (V{L"a", L"b", L"a", L"c"}));
  NBlob blob;
  ASSERT_TRUE(set.GetBlob(L"itemcharacter", 3, blob));
  EXPECT_EQ(blob, (NBlob{1, 2, 3}));
  EXPECT_EQ(set.GetRowStatus(3), NRowStatus::NewModified) << "the copy is saved as a new row";
  EXPECT_EQ(set.GetRowStatus(1), NRowStatus::DataModified) << "the source is untouched";

  // InsertBuff inserts after the given row, so 0 means before the first one, unlike InsertRow,
  // where 0 appends. Row 4 is c since the paste above.
  EXPECT_EQ(set.GetBuffer().InsertBuff(0, set.CloneRecord(4, 1)), 1) << "row 0 puts it first";
  EXPECT_EQ(set.GetAsString(L"name", 1), CString(L"c"));
}

TEST_F(RowsTest, InsertBuffRefusesARecordOfAnotherLayout) {
  NDataModelDataSet other;
  other.AddField(L"id", ftString);
  other.InsertRow(0);
  other.SetAsString(L"id", 1, L"x");
  EXPECT_EQ(set.GetBuffer().InsertBuff(0, other.CloneRecord(1)), 0) << "a text where an int belongs";
  // A record without cells cannot match a set of three fields.
  auto* shortRecord = new NDataModelRecord;
  EXPECT_EQ(set.GetBuffer().InsertBuff(0, shortRecord), 0);
  EXPECT_EQ(set.GetBuffer().InsertBuff(7, set.CloneRecord(1)), 0);
  EXPECT_EQ(set.GetBuffer().InsertBuff(0, nullptr), 0);
  EXPECT_EQ(set.GetRowCount(), 3);
}

TEST_F(RowsTest, CloneStructureCopiesFieldsAndOptionallyRows) {
  set.SetFilter(L"id", L">", L"1");
  // The filter hides id 1, so a clone with rows must contain b and c alone.
  set.DoFilter();
  auto empty = set.CloneStructure(false);
  EXPECT_EQ(empty->GetFieldCount(), 3);
  EXPECT_EQ(empty->GetRowCount(), 0);
  auto full = set.CloneStructure(true);
  EXPECT_EQ(Column(*full, L"name"), (V{L"b", L"c"})) << "visible rows only";
  full->SetAsString(L"name", 1, L"changed");
  EXPECT_EQ(set.GetAsString(L"name", 1), CString(L"b")) << "a deep copy";
}

TEST_F(RowsTest, LoadRowsFromAddsMissingFieldsAndConvertsTypes) {
  NDataModelDataSet source;
  // NAME differs from the target's name in case, id comes as text instead of an integer, and extra
  // does not exist there yet.
  qztest::AddFields(source, {{L"NAME", ftString}, {L"id", ftString}, {L"extra", ftFloat}});
  qztest::AddRows(source, {{L"x", L"7z", L"1.25"}});
  set.LoadRowsFrom(source);
  // The source is left without rows after the call, so a caller that still needs them must clone
  // it first.
  EXPECT_EQ(source.GetRowCount(), 0);
  ASSERT_EQ(set.GetFieldCount(), 4);
  EXPECT_EQ(set.GetFieldName(3), CString(L"extra"));
  // The three rows the set held before are replaced, not added to.
  ASSERT_EQ(set.GetRowCount(), 1);
  // The text 7z passes through the usual conversion into the integer field, which keeps the
  // leading 7.
  EXPECT_EQ(set.GetAsInteger(L"id", 1), 7);
  EXPECT_EQ(set.GetAsString(L"name", 1), CString(L"x"));
  EXPECT_DOUBLE_EQ(set.GetAsFloat(L"extra", 1), 1.25);
  // The source has no such field, so the cell is null.
  EXPECT_TRUE(set.IsNull(L"itemcharacter", 1));
}

// Counts how often the field setup runs, so that a repeated call can be noticed.
class ItemSet : public NDbDataSet {
 public:
  int calls = 0;
  int InitFieldStr() override {
    ++calls;
    AddField(L"indexs", ftInteger);
    AddField(L"code", ftString);
    return GetFieldCount();
  }
};

TEST(NDbDataSetTest, EnsureFieldsDefinesTheFieldsOnce) {
  ItemSet items;
  items.EnsureFields();
  // A second run would also try to add the same names again; the counter shows that it does not
  // happen.
  items.EnsureFields();
  EXPECT_EQ(items.calls, 1);
  EXPECT_EQ(items.GetFieldCount(), 2);
  // Fields defined by the derived class work through the base pointer too, and a fresh integer
  // cell reads "0" there.
  NDataModelDataSet* base = &items;
  EXPECT_EQ(base->InsertRow(0), 1);
  EXPECT_EQ(base->GetAsString(L"INDEXS", 1), CString(L"0"));
}

}  // namespace
