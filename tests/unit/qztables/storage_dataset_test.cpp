/*
 * Checks that a data set written to bytes by DataSet2Buffer comes back the same through
 * Buffer2DataSet, and that bytes which are no such buffer are refused. The StorageTest fixture
 * builds one two-row set and its buffer, which its tests read back whole, pass through a blob
 * cell, cut short and corrupt. ForeignBufferTest feeds hand-made byte strings from Header and
 * WithTail to a set that already has a field and a row. A refused read must leave no rows, keep
 * the set's own fields and give an error text.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "suite/qztables/NDataModelDataSet.h"
#include "tests/unit/qztables/dataset_fixtures.h"

namespace {

// One byte per char of s. A literal ends at its closing zero, which is not copied: Bytes("QZSD")
// has four bytes.
NBlob Bytes(const std::string& s) { return NBlob(s.begin(), s.end()); }

class StorageTest : public ::testing::Test {
 protected:
  // Row 1 has a value in all five fields, row 2 has empty texts and no blob, so one buffer holds
  // both full and null cells.
  void SetUp() override {
    set.AddField(L"m_parmname", ftString, true);
    set.AddField(L"m_parmvalue", ftString);
    set.AddField(L"n", ftInteger);
    set.AddField(L"q", ftFloat);
    set.AddField(L"m_listdata", ftBlob);
    qztest::AddRows(set, {{L"名称", L"C30 混凝土", L"-5", L"0.1"}, {L"", L"x", L"", L""}});
    set.SetBlob(L"m_listdata", 1, NBlob{0, 1, 0xFF});
    // Has to come before the next line: it clears the marks left by filling the set, so that the
    // later change marks row 2 alone and the buffer holds two different row states.
    set.ResetUpdate();
    set.SetAsString(L"m_parmvalue", 2, L"changed");
    ASSERT_TRUE(set.DataSet2Buffer(buffer));
  }
  CQZ_StorageDataSet set;
  NBlob buffer;
};

TEST_F(StorageTest, RoundTripKeepsFieldsValuesNullsAndStates) {
  CQZ_StorageDataSet back;
  ASSERT_TRUE(back.Buffer2DataSet(buffer)) << back.GetLastError().ToUtf8();
  ASSERT_EQ(back.GetFieldCount(), 5);
  EXPECT_TRUE(back.GetField(0)->IsKey());
  EXPECT_EQ(back.GetField(L"m_listdata")->GetFieldType(), ftBlob);
  ASSERT_EQ(back.GetRowCount(), 2);
  EXPECT_EQ(back.GetAsString(L"m_parmname", 1), CString(L"名称"));
  EXPECT_EQ(back.GetAsString(L"m_parmvalue", 1), CString(L"C30 混凝土"));
  EXPECT_EQ(back.GetAsInteger(L"n", 1), -5);
  // Compared without a tolerance: 0.1 must come back as the very same double, which a rounded text
  // form would not promise.
  EXPECT_EQ(back.GetAsFloat(L"q", 1), 0.1);
  NBlob blob;
  ASSERT_TRUE(back.GetBlob(L"m_listdata", 1, blob));
  EXPECT_EQ(blob, (NBlob{0, 1, 0xFF}));
  EXPECT_FALSE(back.IsNull(L"m_parmname", 2)) << "an empty text stays a text";
  // Row 2 was given an empty text for n as well, but in an integer field that is null, while in
  // m_parmname it is a value. The buffer has to keep the two apart.
  EXPECT_TRUE(back.IsNull(L"n", 2));
  EXPECT_TRUE(back.IsNull(L"m_listdata", 2));
  EXPECT_EQ(back.GetRowStatus(1), NRowStatus::NotModified);
  EXPECT_EQ(back.GetRowStatus(2), NRowStatus::DataModified);
  NBlob again;
  ASSERT_TRUE(back.DataSet2Buffer(again));
  // Writing the set that was read must give the same bytes, which also covers what the getters
  // above do not ask for, such as the types of the other fields.
  EXPECT_EQ(again, buffer);
}

TEST_F(StorageTest, ABufferTravelsThroughABlobCell) {
  NDataModelDataSet row;
  row.AddField(L"itemcharacter", ftBlob);
  row.InsertRow(0);
  ASSERT_TRUE(row.SetBlob(L"itemcharacter", 1, buffer));
  NBlob stored;
  ASSERT_TRUE(row.GetBlob(L"itemcharacter", 1, stored));
  CQZ_StorageDataSet back;
  EXPECT_TRUE(back.Buffer2DataSet(stored));
  EXPECT_EQ(back.GetRowCount(), 2);
}

TEST_F(StorageTest, EveryCutOfAValidBufferIsRefused) {
  // n stops one short of the full size, so each proper prefix is tried, from no bytes at all to
  // one byte missing, and the whole buffer is not.
  for (std::size_t n = 0; n < buffer.size(); ++n) {
    CQZ_StorageDataSet back;
    EXPECT_FALSE(back.Buffer2DataSet(NBlob(buffer.begin(), buffer.begin() + static_cast<long>(n)))) << n;
    EXPECT_EQ(back.GetRowCount(), 0);
  }
}

TEST_F(StorageTest, EveryOneByteCorruptionIsReadOrRefusedWithoutHarm) {
  // Under the sanitizers this shows no read goes past the buffer.
  for (std::size_t at = 0; at < buffer.size(); ++at)
    for (BYTE value : {BYTE{0}, BYTE{0xFF}, BYTE{0x7F}}) {
      // A fresh copy each time, so at most one byte differs from the valid buffer. Where the byte
      // already had that value the copy is unchanged and reads normally.
      NBlob bad = buffer;
      bad[at] = value;
      CQZ_StorageDataSet back;
      // Success is allowed, since a changed byte inside a text or a number can still make a valid
      // buffer. Only a refusal has a fixed result: no rows.
      if (!back.Buffer2DataSet(bad)) {
        EXPECT_EQ(back.GetRowCount(), 0);
      }
    }
}

NBlob Header(std::uint32_t fields) {
  NBlob b = Bytes("QZSD");
  b.insert(b.end(), {1, 0, 0, 0});
  // The count goes in low byte first: Header(1) ends in 1, 0, 0, 0 and Header(0xFFFFFFFFu) in four
  // bytes of 0xFF.
  for (int k = 0; k < 4; ++k) b.push_back(static_cast<BYTE>(fields >> (8 * k)));
  return b;
}

// b is taken by value, so the tail goes onto a copy and the result can be used directly in the
// table of cases.
NBlob WithTail(NBlob b, std::initializer_list<BYTE> tail) {
  b.insert(b.end(), tail);
  return b;
}

struct ForeignCase {
  const char* name;
  NBlob buffer;
};

class ForeignBufferTest : public ::testing::TestWithParam<ForeignCase> {};

// The set starts with one row, which the failed read must drop, and one field, which it must keep.
// A caller can go on using the set with its own fields.
TEST_P(ForeignBufferTest, IsRefusedAndKeepsTheSetsOwnFields) {
  CQZ_StorageDataSet set;
  set.AddField(L"m_parmname", ftString);
  set.InsertRow(0);
  EXPECT_FALSE(set.Buffer2DataSet(GetParam().buffer));
  EXPECT_EQ(set.GetRowCount(), 0);
  EXPECT_EQ(set.GetFieldCount(), 1);
  EXPECT_FALSE(set.GetLastError().IsEmpty());
}

// The lambda at the end makes each case's name part of the test name, so names must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ForeignBufferTest,
    ::testing::Values(
        ForeignCase{"PlainTextUtf8", Bytes("\xE9\xA1\xB9\xE7\x9B\xAE\xE7\x89\xB9\xE5\xBE\x81")},
        ForeignCase{"PlainTextUtf16", NBlob{0x79, 0x98, 0xEE, 0x76, 0x79, 0x72, 0x81, 0x5F}},
        ForeignCase{"Empty", NBlob{}},
        ForeignCase{"MagicOnly", Bytes("QZSD")},
        ForeignCase{"UnknownVersion", WithTail(Bytes("QZSD"), {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
        ForeignCase{"HugeFieldCount", WithTail(Header(0xFFFFFFFFu), {3, 0, 1, 0, 0, 0, 'x'})},
        ForeignCase{"NameLongerThanBuffer", WithTail(Header(1), {3, 0, 0xFF, 0xFF, 0xFF, 0x7F, 'x', 0, 0, 0, 0})},
        ForeignCase{"UnknownFieldType", WithTail(Header(1), {99, 0, 1, 0, 0, 0, 'x', 0, 0, 0, 0})},
        ForeignCase{"EmptyFieldName", WithTail(Header(1), {3, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
        ForeignCase{"DuplicateName", WithTail(Header(2), {3, 0, 1, 0, 0, 0, 'x', 15, 0, 1, 0, 0, 0, 'X', 0, 0, 0, 0})},
        ForeignCase{"NameNotUtf8", WithTail(Header(1), {3, 0, 1, 0, 0, 0, 0xC0, 0, 0, 0, 0})},
        ForeignCase{"HugeRowCount", WithTail(Header(1), {3, 0, 1, 0, 0, 0, 'x', 0xFF, 0xFF, 0xFF, 0xFF, 0, 0})},
        ForeignCase{"TextTagInIntField", WithTail(Header(1), {3, 0, 1, 0, 0, 0, 'x', 1, 0, 0, 0, 0, 3, 0, 0, 0, 0})},
        ForeignCase{"BadRowState", WithTail(Header(1), {3, 0, 1, 0, 0, 0, 'x', 1, 0, 0, 0, 9, 0})},
        ForeignCase{"TextNotUtf8", WithTail(Header(1), {15, 0, 1, 0, 0, 0, 'x', 1, 0, 0, 0, 0, 3, 1, 0, 0, 0, 0xFF})},
        ForeignCase{"SurrogateInUtf8", WithTail(Header(1), {15, 0, 1, 0, 0, 0, 'x', 1, 0, 0, 0, 0, 3, 3, 0, 0, 0, 0xED, 0xA0, 0x80})},
        ForeignCase{"TrailingByte", WithTail(Header(1), {3, 0, 1, 0, 0, 0, 'x', 0, 0, 0, 0, 0})}),
    [](const ::testing::TestParamInfo<ForeignCase>& info) { return std::string(info.param.name); });

TEST(StorageMinimal, AnEmptySetRoundTrips) {
  CQZ_StorageDataSet empty, back;
  NBlob b;
  ASSERT_TRUE(empty.DataSet2Buffer(b));
  EXPECT_TRUE(back.Buffer2DataSet(b));
  EXPECT_EQ(back.GetFieldCount(), 0);
  // back has just read a buffer without fields. This second read must replace that result, so a
  // set can be read into more than once.
  EXPECT_TRUE(back.Buffer2DataSet(WithTail(Header(1), {3, 1, 1, 0, 0, 0, 'x', 1, 0, 0, 0, 2, 1, 7, 0, 0, 0, 0, 0, 0, 0})));
  EXPECT_EQ(back.GetAsInteger(L"x", 1), 7);
  EXPECT_EQ(back.GetRowStatus(1), NRowStatus::New);
}

}  // namespace
