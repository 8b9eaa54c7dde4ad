/*
 * Pins down how a single cell of a data set behaves for the integer, float, string and BLOB field
 * types. The fixture gives the tests one fresh row, and they write through one setter and read
 * back through several getters to show the conversions between text, numbers and bytes. Refusals
 * are part of the contract: unknown fields, rows out of range and unfit types return false or an
 * empty value. The last tests add a field while a row is hidden and search rows by text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/text/crt.h"
#include "suite/qztables/NDataModelDataSet.h"
#include "tests/unit/qztables/dataset_fixtures.h"

namespace {

// One row under four fields, one of each type. Fields are numbered from 0 in the order added, rows
// from 1.
class CellsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qztest::AddFields(set, {{L"id", ftInteger}, {L"quantity", ftFloat}, {L"calItemName", ftString}, {L"itemcharacter", ftBlob}});
    // Row 0 asks InsertRow to append; the result is the number of the new row.
    row = set.InsertRow(0);
  }
  NDataModelDataSet set;
  int row = 0;
};

TEST_F(CellsTest, FieldNamesMatchRegardlessOfCase) {
  EXPECT_EQ(set.FindField(L"CALITEMNAME"), 2);
  EXPECT_EQ(set.FindField(L"calitemname"), 2);
  EXPECT_EQ(set.FindField(L"ID"), 0);
  EXPECT_FALSE(set.AddField(L"Id", ftString)) << "a name present in another case is refused";
  EXPECT_FALSE(set.AddField(L"", ftString));
  EXPECT_TRUE(set.SetAsString(L"CalItemName", row, L"挖土方"));
  EXPECT_EQ(set.GetAsString(L"calitemNAME", row), CString(L"挖土方"));
}

TEST_F(CellsTest, UnknownFieldsReadEmptyAndRefuseWrites) {
  EXPECT_EQ(set.FindField(L"variable"), -1);
  EXPECT_EQ(set.GetAsString(L"variable", row), CString(L""));
  EXPECT_EQ(set.GetAsInteger(L"variable", row), 0);
  EXPECT_EQ(set.GetAsFloat(L"variable", row), 0.0);
  EXPECT_TRUE(set.IsNull(L"variable", row));
  EXPECT_FALSE(set.SetAsString(L"variable", row, L"x"));
  EXPECT_FALSE(set.SetAsInteger(L"variable", row, 1));
  EXPECT_FALSE(set.SetBlob(L"variable", row, NBlob{1, 2}));
  // Setters also take a field number; 9 lies past the four fields and is refused like an unknown
  // name.
  EXPECT_FALSE(set.SetAsString(9, row, L"x"));
  // An accepted write would have moved the fresh row on to NewModified.
  EXPECT_EQ(set.GetRowStatus(row), NRowStatus::New) << "a refused write changes nothing";
}

TEST_F(CellsTest, BadRowsReadEmptyAndRefuseWrites) {
  // With a single row the valid number is 1, so these values lie just below it, below zero and
  // just past the end.
  for (int bad : {0, -1, 2}) {
    EXPECT_EQ(set.GetAsString(L"calitemname", bad), CString(L""));
    EXPECT_FALSE(set.SetAsString(L"calitemname", bad, L"x"));
    NBlob out;
    EXPECT_FALSE(set.GetBlob(L"itemcharacter", bad, out));
  }
}

TEST_F(CellsTest, FreshRowNumbersReadZeroAndTextsAreNull) {
  // Number cells of a fresh row start at zero and are not null, while text and BLOB cells start
  // null. A null text reads the same as an empty one, so IsNull is the way to tell them apart.
  EXPECT_EQ(set.GetAsString(L"id", row), CString(L"0"));
  EXPECT_EQ(set.GetAsInteger(L"id", row), 0);
  EXPECT_EQ(set.GetAsString(L"quantity", row), CString(L"0"));
  EXPECT_FALSE(set.IsNull(L"id", row));
  EXPECT_TRUE(set.IsNull(L"calitemname", row));
  EXPECT_EQ(set.GetAsString(L"calitemname", row), CString(L""));
  EXPECT_TRUE(set.IsNull(L"itemcharacter", row));
}

// One text written to a field and what the getters then return for it.
struct TextCase {
  const wchar_t* field;
  const wchar_t* written;
  const wchar_t* readBack;
  int asInt;
  double asFloat;
  bool null;
};

// The fixture already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class TextConversionTest : public CellsTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(TextConversionTest, TextWritesFollowTheRuntimeRules) {
  const TextCase& c = GetParam();
  ASSERT_TRUE(set.SetAsString(c.field, row, c.written));
  EXPECT_EQ(set.GetAsString(c.field, row), CString(c.readBack));
  EXPECT_EQ(set.GetAsInteger(c.field, row), c.asInt);
  EXPECT_DOUBLE_EQ(set.GetAsFloat(c.field, row), c.asFloat);
  EXPECT_EQ(set.IsNull(c.field, row), c.null);
}

// Numbers are read from the front and stop at the first character that does not fit: 12abc gives
// 12, 3.9 in an integer field gives 3, abc gives 0. An integer cell holds more than an int, so
// 99999999999 keeps its text while GetAsInteger stops at 2147483647. An empty text makes a number
// cell null but leaves a string cell not null.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextConversionTest,
    ::testing::Values(TextCase{L"id", L"12abc", L"12", 12, 12.0, false},
                      TextCase{L"id", L"  -7", L"-7", -7, -7.0, false},
                      TextCase{L"id", L"abc", L"0", 0, 0.0, false},
                      TextCase{L"id", L"3.9", L"3", 3, 3.0, false},
                      TextCase{L"id", L"", L"", 0, 0.0, true},
                      TextCase{L"id", L"99999999999", L"99999999999", 2147483647, 99999999999.0, false},
                      TextCase{L"quantity", L"1.5m2", L"1.5", 1, 1.5, false},
                      TextCase{L"quantity", L"0.1", L"0.1", 0, 0.1, false},
                      TextCase{L"quantity", L"1e20", L"1e+20", 2147483647, 1e20, false},
                      TextCase{L"quantity", L"100000", L"100000", 100000, 100000.0, false},
                      TextCase{L"quantity", L"0.00001", L"0.00001", 0, 0.00001, false},
                      TextCase{L"quantity", L"1.5e-7", L"1.5e-07", 0, 1.5e-7, false},
                      TextCase{L"quantity", L"-2.75", L"-2.75", -2, -2.75, false},
                      TextCase{L"quantity", L"", L"", 0, 0.0, true},
                      TextCase{L"calitemname", L"12abc", L"12abc", 12, 12.0, false},
                      TextCase{L"calitemname", L"", L"", 0, 0.0, false},
                      TextCase{L"itemcharacter", L"项目特征", L"项目特征", 0, 0.0, false}));

TEST_F(CellsTest, NumbersWriteAsDecimalAndShortestDoubleText) {
  ASSERT_TRUE(set.SetAsInteger(L"calitemname", row, -42));
  EXPECT_EQ(set.GetAsString(L"calitemname", row), CString(L"-42"));
  // In doubles 0.1 + 0.2 is not 0.3, so the text needs 17 digits to bring the same value back.
  ASSERT_TRUE(set.SetAsFloat(L"calitemname", row, 0.1 + 0.2));
  EXPECT_EQ(set.GetAsString(L"calitemname", row), CString(L"0.30000000000000004"));
  EXPECT_EQ(_wtof(set.GetAsString(L"calitemname", row)), 0.1 + 0.2) << "the text reads back to the same double";
  // The fraction is cut toward zero, so -3.99 becomes -3 and not -4.
  ASSERT_TRUE(set.SetAsFloat(L"id", row, -3.99));
  EXPECT_EQ(set.GetAsInteger(L"id", row), -3);
  EXPECT_FALSE(set.SetAsInteger(L"itemcharacter", row, 5)) << "a BLOB takes no number";
}

TEST_F(CellsTest, BlobFieldHoldsUtf8OfItsTextAndAnyBytes) {
  ASSERT_TRUE(set.SetAsString(L"itemcharacter", row, L"项目特征"));
  NBlob bytes;
  ASSERT_TRUE(set.GetBlob(L"itemcharacter", row, bytes));
  // Four characters of three UTF-8 bytes each, twelve bytes in all, with no terminator behind
  // them.
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), std::string("\xE9\xA1\xB9\xE7\x9B\xAE\xE7\x89\xB9\xE5\xBE\x81"));

  // The zeros would end a C string early and 255 never occurs in UTF-8, so this content survives
  // only if the bytes are kept without passing through text.
  const NBlob binary{0, 255, 7, 0, 128};
  ASSERT_TRUE(set.SetBlob(L"itemcharacter", row, binary));
  NDataModelDataSet other;
  other.AddField(L"ItemCharacter", ftBlob);
  const int r = other.InsertRow(0);
  NBlob copy;
  ASSERT_TRUE(set.GetBlob(L"itemcharacter", row, copy));
  ASSERT_TRUE(other.SetBlob(L"itemcharacter", r, copy)) << "one set takes another's buffer";
  NBlob back;
  ASSERT_TRUE(other.GetBlob(0, r, back));
  EXPECT_EQ(back, binary);

  // An empty buffer counts as a value; the cell of a fresh row, never written, is null instead.
  ASSERT_TRUE(set.SetBlob(L"itemcharacter", row, NBlob{}));
  EXPECT_FALSE(set.IsNull(L"itemcharacter", row)) << "an empty buffer is not null";
}

TEST_F(CellsTest, TextFieldsGiveAndTakeUtf8BytesNumbersRefuse) {
  // These three bytes are the UTF-8 form of the character expected below; the string field decodes
  // them on the way in.
  ASSERT_TRUE(set.SetBlob(L"calitemname", row, NBlob{0xE4, 0xB8, 0xAD}));
  EXPECT_EQ(set.GetAsString(L"calitemname", row), CString(L"中"));
  NBlob out;
  EXPECT_FALSE(set.GetBlob(L"id", row, out));
  EXPECT_FALSE(set.SetBlob(L"quantity", row, NBlob{1}));
}

TEST_F(CellsTest, SetNullClearsEveryKind) {
  ASSERT_TRUE(set.SetAsInteger(L"id", row, 5));
  // A nulled number reads as an empty text, whereas the untouched zero of a fresh row reads as
  // "0"; as an integer both give 0.
  ASSERT_TRUE(set.SetNull(L"id", row));
  EXPECT_TRUE(set.IsNull(L"id", row));
  EXPECT_EQ(set.GetAsString(L"id", row), CString(L""));
  EXPECT_EQ(set.GetAsInteger(L"id", row), 0);
}

TEST_F(CellsTest, AddingAFieldGrowsEveryRowInEveryBuffer) {
  set.SetAsInteger(L"id", row, 1);
  const int second = set.InsertRow(0);
  set.SetAsInteger(L"id", second, 2);
  // The filter hides the row with id 2 before the field is added, so the new cell must also reach
  // records outside the visible buffer.
  set.SetFilter(L"id", L"=", L"1");
  set.DoFilter();
  ASSERT_TRUE(set.AddField(L"floorid", ftString));
  ASSERT_TRUE(set.SetAsString(L"floorid", 1, L"3"));
  // Flag 1 drops the condition and brings the hidden row back as row 2, where a record one cell
  // short would come to light.
  set.ResetFilter(1);
  ASSERT_EQ(set.GetRowCount(), 2);
  EXPECT_EQ(set.GetAsString(L"floorid", 2), CString(L"")) << "the hidden row got the cell too";
}

TEST(DataSetFind, FindRowComparesAsText) {
  NDataModelDataSet set;
  qztest::AddFields(set, {{L"id", ftInteger}, {L"denumber", ftString}});
  qztest::AddRows(set, {{L"1", L"A-1"}, {L"2", L"B-2"}, {L"3", L"A-1"}});
  EXPECT_EQ(set.FindRow(L"DENUMBER", L"A-1"), 1);
  // The third argument is the row to start from, so the match in row 1 is passed over and row 3 is
  // found.
  EXPECT_EQ(set.FindRow(L"denumber", L"A-1", 2), 3);
  EXPECT_EQ(set.FindRow(L"denumber", L"a-1"), 0);
  EXPECT_EQ(set.FindRow(L"id", L"2"), 2);
  // Values are compared character by character even in an integer field, so 02 does not find 2.
  // Case counts in values, though not in field names, and 0 means no row was found.
  EXPECT_EQ(set.FindRow(L"id", L"02"), 0);
  EXPECT_EQ(set.FindRow(L"nothere", L"1"), 0);
}

}  // namespace
