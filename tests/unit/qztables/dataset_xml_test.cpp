/*
 * Checks the data set's XML form in both directions. The round-trip fixture fills a set with
 * awkward values, saves it to a text, loads that into a second set and compares the two cell by
 * cell. Other tests load handwritten texts into sets that already have fields. A parameterised
 * group feeds in texts that must be refused, and the last tests cover the size bound and the
 * DOCTYPE message.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "suite/qztables/NDataModelDataSet.h"
#include "tests/unit/qztables/dataset_fixtures.h"

namespace {

// Every kind of value the XML must carry exactly.
class XmlRoundTripTest : public ::testing::Test {
 protected:
  // The last two names are part of the test: one holds quotes, markup characters and a tab, the
  // other a control character that XML 1.0 cannot carry even as a reference.
  void SetUp() override {
    set.AddField(L"id", ftInteger, true);
    set.AddField(L"quantity", ftFloat);
    set.AddField(L"positions", ftString);
    set.AddField(L"itemcharacter", ftBlob);
    set.AddField(L"a \"b\" <&>\t", ftString);
    set.AddField(std::wstring(L"ctl\x01name"), ftString);
  }
  // Appends a row and returns its number, which counts from 1.
  int AddRow(long long id, double q, const std::wstring& text, const NBlob& blob) {
    const int r = set.InsertRow(0);
    set.SetAsString(L"id", r, std::to_wstring(id).c_str());
    set.SetAsFloat(L"quantity", r, q);
    // Writing the cell directly keeps a text with an embedded nul whole; a c_str() would end at
    // the nul. The buffer counts rows from 0, hence r - 1, and index 2 is positions, the third
    // field SetUp adds.
    auto& cell = set.GetBuffer().rows[static_cast<std::size_t>(r - 1)]->values[2];
    cell.kind = NDataValue::Kind::Text;
    cell.text = CString(text);
    set.SetBlob(L"itemcharacter", r, blob);
    return r;
  }
  // Compares raw cells rather than formatted text, so a change of kind or a lost bit shows. The
  // count checks are ASSERTs because the loops index both sets by the sizes of the first.
  static void ExpectSameCells(const NDataModelDataSet& a, const NDataModelDataSet& b) {
    ASSERT_EQ(a.GetFieldCount(), b.GetFieldCount());
    for (int f = 0; f < a.GetFieldCount(); ++f) {
      EXPECT_EQ(a.GetFieldName(f), b.GetFieldName(f));
      EXPECT_EQ(a.GetField(f)->GetFieldType(), b.GetField(f)->GetFieldType());
      EXPECT_EQ(a.GetField(f)->IsKey(), b.GetField(f)->IsKey());
    }
    ASSERT_EQ(a.GetRowCount(), b.GetRowCount());
    for (int r = 0; r < a.GetRowCount(); ++r)
      for (int f = 0; f < a.GetFieldCount(); ++f) {
        const NDataValue& x = a.GetBuffer().rows[static_cast<std::size_t>(r)]->values[static_cast<std::size_t>(f)];
        const NDataValue& y = b.GetBuffer().rows[static_cast<std::size_t>(r)]->values[static_cast<std::size_t>(f)];
        SCOPED_TRACE(testing::Message() << "row " << r + 1 << " field " << f);
        // The number, text and blob members are compared whatever the kind is, so a null cell must
        // also match in what it holds besides.
        EXPECT_EQ(x.kind, y.kind);
        EXPECT_EQ(x.i, y.i);
        // NaN never equals itself, so it needs its own branch; signbit is needed because -0.0 ==
        // 0.0 would hide a lost sign.
        if (std::isnan(x.d)) {
          EXPECT_TRUE(std::isnan(y.d));
        } else {
          EXPECT_EQ(std::signbit(x.d), std::signbit(y.d));
          EXPECT_EQ(x.d, y.d);
        }
        EXPECT_EQ(x.text.str(), y.text.str());
        EXPECT_EQ(x.blob, y.blob);
      }
  }
  NDataModelDataSet set;
};

TEST_F(XmlRoundTripTest, EveryValueComesBackExactly) {
  AddRow(1, 0.1, L"首层 A 轴", NBlob{0, 1, 2, 255});
  // The smallest 64-bit integer is written as a subtraction because its digits without the sign do
  // not fit in a long long.
  AddRow(-9223372036854775807LL - 1, -0.0, L"", NBlob{});
  AddRow(9223372036854775807LL, 1e-300, L"  lead and trail  ", NBlob{'x'});
  // An XML parser turns a raw \r\n into \n, and ]]> may not stand in character data, so both come
  // back only if the writer escapes them.
  AddRow(0, std::numeric_limits<double>::infinity(), L"line\nbreak\r\ncr\ttab <b>&amp;</b> ]]>", NBlob{});
  // The explicit length 14 counts the nul and the two control characters; without it the text
  // would stop after "nul".
  AddRow(3, std::numeric_limits<double>::quiet_NaN(), std::wstring(L"nul\0bell\x07 esc\x1b", 14), NBlob{});
  // A lone surrogate and U+FFFE are not XML characters, so they need an encoding of their own.
  AddRow(4, -std::numeric_limits<double>::infinity(), std::wstring(L"lone \xD800 surrogate and \xFFFE"), NBlob{});
  AddRow(5, 123456.789, L"𠀀 emoji 😀", NBlob{});
  // The numbers are set to null by hand, while positions is left untouched and is expected to be
  // null already.
  const int nulls = set.InsertRow(0);
  set.SetNull(L"id", nulls);
  set.SetNull(L"quantity", nulls);
  set.SetAsString(L"a \"b\" <&>\t", nulls, L"\"quoted\" 'single'");

  const CString xml = set.SaveDataSetXMLBuf_NoDelete();
  NDataModelDataSet loaded;
  ASSERT_TRUE(loaded.LoadDataSetXMLBuf(xml, 0)) << loaded.GetLastError().ToUtf8();
  ExpectSameCells(set, loaded);
  EXPECT_TRUE(loaded.IsNull(L"positions", nulls));
  EXPECT_FALSE(loaded.IsNull(L"positions", 2)) << "an empty text is not null";
  EXPECT_EQ(loaded.GetRowStatus(1), NRowStatus::NotModified);
  // Saving the loaded set must give the same text again, so nothing drifts over repeated saves.
  EXPECT_EQ(loaded.SaveDataSetXMLBuf_NoDelete(), xml);
}

TEST_F(XmlRoundTripTest, OnlyVisibleRowsAreWritten) {
  AddRow(1, 1, L"a", {});
  AddRow(2, 2, L"b", {});
  set.SetFilter(L"id", L"=", L"2");
  // The filter takes effect here; the row with id 1 is then hidden and must be missing from the
  // saved text.
  set.DoFilter();
  NDataModelDataSet loaded;
  ASSERT_TRUE(loaded.LoadDataSetXMLBuf(set.SaveDataSetXMLBuf_NoDelete()));
  ASSERT_EQ(loaded.GetRowCount(), 1);
  EXPECT_EQ(loaded.GetAsString(L"positions", 1), CString(L"b"));
}

TEST(XmlLoad, IntoASetWithFieldsMatchesByNameAndKeepsItsLayout) {
  // The sub-item set comes with its fields; a stored text may lack one or carry another.
  const wchar_t* xml =
      L"<?xml version=\"1.0\" encoding=\"UTF-8\"?><DataSet version=\"1\"><Fields>"
      L"<Field name=\"TRANSFORMULA\" type=\"15\"/><Field name=\"id\" type=\"15\"/><Field name=\"note\" type=\"15\"/>"
      L"</Fields><Rows><Row><V>1+2</V><V>7</V><V>n</V></Row></Rows></DataSet>";
  // The text names its columns in the order TRANSFORMULA, id, note. The first two match the set's
  // fields regardless of case and order, and note is unknown, so it is appended as index 4 after
  // the set's own four.
  NDataModelDataSet detail;
  qztest::AddFields(detail, {{L"id", ftInteger}, {L"positions", ftString}, {L"quantity", ftString}, {L"transformula", ftString}});
  ASSERT_TRUE(detail.LoadDataSetXMLBuf(xml, 0)) << detail.GetLastError().ToUtf8();
  ASSERT_EQ(detail.GetFieldCount(), 5);
  EXPECT_EQ(detail.GetFieldName(4), CString(L"note"));
  // The set's own type wins over the type in the text, so the stored 7 is read as an integer.
  EXPECT_EQ(detail.GetField(L"id")->GetFieldType(), ftInteger);
  EXPECT_EQ(detail.GetAsInteger(L"id", 1), 7);
  EXPECT_EQ(detail.GetAsString(L"transformula", 1), CString(L"1+2"));
  EXPECT_EQ(detail.GetAsString(L"variable", 1), CString(L"")) << "an absent field reads empty";
  // Loading again replaces the rows.
  ASSERT_TRUE(detail.LoadDataSetXMLBuf(xml, 0));
  EXPECT_EQ(detail.GetRowCount(), 1);
}

// One text that must be refused, with the name that labels its test.
struct HostileCase {
  const char* name;
  std::wstring xml;
};

// Puts the given rows, unescaped, into a document with two fields, id and t. A well-formed row
// therefore needs exactly two cells, and broken markup passes through unchanged.
std::wstring Wrap(const std::wstring& rows) {
  return L"<DataSet version=\"1\"><Fields><Field name=\"id\" type=\"3\"/><Field name=\"t\" type=\"15\"/></Fields><Rows>" +
         rows + L"</Rows></DataSet>";
}

// Builds one row of V elements inside each other: depth 2 gives a cell within a cell, and a large
// depth would exhaust the stack of a reader that recurses without a limit.
std::wstring Nested(int depth) {
  std::wstring s;
  for (int i = 0; i < depth; ++i) s += L"<V>";
  for (int i = 0; i < depth; ++i) s += L"</V>";
  return Wrap(L"<Row>" + s + L"</Row>");
}

// Each level repeats the one before ten times, so lol3 stands for 10 * 10 * 10 = 1000 copies of a
// three-letter text.
const std::wstring kLaughs =
    L"<?xml version=\"1.0\"?><!DOCTYPE lolz [<!ENTITY lol \"lol\">"
    L"<!ENTITY lol1 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">"
    L"<!ENTITY lol2 \"&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;\">"
    L"<!ENTITY lol3 \"&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;\">]>" +
    Wrap(L"<Row><V>1</V><V>&lol3;</V></Row>");

class XmlHostileTest : public ::testing::TestWithParam<HostileCase> {};

// A refused text costs the set its old rows but not its fields, wherever in the text the error
// lies. Callers cannot count on the previous content after a false.
TEST_P(XmlHostileTest, IsRefusedAndLeavesTheSetEmpty) {
  NDataModelDataSet set;
  qztest::AddFields(set, {{L"id", ftInteger}, {L"t", ftString}});
  qztest::AddRows(set, {{L"1", L"kept?"}});
  EXPECT_FALSE(set.LoadDataSetXMLBuf(GetParam().xml.c_str(), 0));
  EXPECT_EQ(set.GetRowCount(), 0);
  EXPECT_EQ(set.GetFieldCount(), 2) << "its own fields stay";
  EXPECT_FALSE(set.GetLastError().IsEmpty());
}

// The header Wrap writes is 92 characters long, so Truncated, cut at 90, ends inside the closing
// Fields tag before any row. IntCellOutOfRange is one more than the largest 64-bit integer.
// DuplicateField differs only in case, because field names match without regard to it.
INSTANTIATE_TEST_SUITE_P(
    Cases, XmlHostileTest,
    ::testing::Values(
        HostileCase{"BillionLaughs", kLaughs},
        HostileCase{"InternalEntity", L"<!DOCTYPE d [<!ENTITY e \"x\">]>" + Wrap(L"<Row><V>1</V><V>&e;</V></Row>")},
        HostileCase{"ExternalEntity",
                    L"<!DOCTYPE d [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>" + Wrap(L"<Row><V>1</V><V>&e;</V></Row>")},
        HostileCase{"ExternalDtd", L"<!DOCTYPE DataSet SYSTEM \"http://127.0.0.1/x.dtd\">" + Wrap(L"")},
        HostileCase{"ParameterEntity", L"<!DOCTYPE d [<!ENTITY % p SYSTEM \"x\"> %p;]>" + Wrap(L"")},
        HostileCase{"UndefinedEntity", Wrap(L"<Row><V>1</V><V>&e;</V></Row>")},
        HostileCase{"DeeplyNested", Nested(100000)},
        HostileCase{"NestedCell", Nested(2)},
        HostileCase{"Malformed", Wrap(L"<Row><V>1</V><V>x</Row>")},
        HostileCase{"Truncated", Wrap(L"<Row><V>1</V><V>x</V></Row>").substr(0, 90)},
        HostileCase{"NotADataSet", L"<html><body/></html>"},
        HostileCase{"PlainText", L"项目特征"},
        HostileCase{"Empty", L""},
        HostileCase{"WrongVersion", L"<DataSet version=\"2\"><Fields/><Rows/></DataSet>"},
        HostileCase{"IntCellNotANumber", Wrap(L"<Row><V>12abc</V><V>x</V></Row>")},
        HostileCase{"IntCellOutOfRange", Wrap(L"<Row><V>9223372036854775808</V><V>x</V></Row>")},
        HostileCase{"UnknownFieldType",
                    L"<DataSet version=\"1\"><Fields><Field name=\"x\" type=\"99\"/></Fields><Rows/></DataSet>"},
        HostileCase{"DuplicateField",
                    L"<DataSet version=\"1\"><Fields><Field name=\"x\" type=\"3\"/><Field name=\"X\" type=\"15\"/>"
                    L"</Fields><Rows/></DataSet>"},
        HostileCase{"TooFewCells", Wrap(L"<Row><V>1</V></Row>")},
        HostileCase{"TooManyCells", Wrap(L"<Row><V>1</V><V>a</V><V>b</V></Row>")},
        HostileCase{"TextOutsideCells", Wrap(L"<Row>stray<V>1</V><V>a</V></Row>")},
        HostileCase{"NullWithText", Wrap(L"<Row><V null=\"1\">5</V><V>a</V></Row>")},
        HostileCase{"BadEncodedText", Wrap(L"<Row><V>1</V><V enc=\"u32\">abc</V></Row>")},
        HostileCase{"UnknownElement", Wrap(L"<Row><V>1</V><X/><V>a</V></Row>")},
        HostileCase{"SecondRoot", Wrap(L"") + L"<DataSet version=\"1\"/>"}),
    [](const ::testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

TEST(XmlLoad, TextOverTheBoundIsRefusedBeforeParsing) {
  std::wstring big = Wrap(L"<Row><V>1</V><V>");
  // The filler alone is as long as the bound, so the markup around it takes the text over.
  big.append(NDataModelDataSet::kMaxXmlBytes, L'x');
  big += L"</V></Row></Rows></DataSet>";
  NDataModelDataSet set;
  EXPECT_FALSE(set.LoadDataSetXMLBuf(big.c_str()));
  EXPECT_EQ(set.GetFieldCount(), 0);
  // The word in the message ties the refusal to the size rather than to a parse error.
  EXPECT_NE(set.GetLastError().Find(L"larger"), -1);
}

TEST(XmlLoad, MultiByteTextJustOverTheBoundIsRefused) {
  // Fewer characters than the bound, more UTF-8 bytes.
  std::wstring big = Wrap(L"<Row><V>1</V><V>");
  // This character takes three bytes in UTF-8, so a third of the bound plus 10 comes to at least
  // 28 bytes over it. A check that counted characters would let it pass.
  big.append(NDataModelDataSet::kMaxXmlBytes / 3 + 10, L'中');
  big += L"</V></Row></Rows></DataSet>";
  NDataModelDataSet set;
  EXPECT_FALSE(set.LoadDataSetXMLBuf(big.c_str()));
}

TEST(XmlLoad, ADoctypeIsNamedInTheError) {
  NDataModelDataSet set;
  EXPECT_FALSE(set.LoadDataSetXMLBuf(kLaughs.c_str()));
  EXPECT_NE(set.GetLastError().Find(L"DOCTYPE"), -1) << set.GetLastError().ToUtf8();
}

}  // namespace
