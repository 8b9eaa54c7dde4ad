// The rules' parsers as pure functions: name keys, door and window names
// against sizes, unset section sizes, stirrup and bar texts, pile-cap
// widths and the configuration tables.
#include <gtest/gtest.h>

#include "modelcheck/engine/CloudCheckConfig.h"
#include "modelcheck/detailing/CheckGJNameANDType.h"
#include "modelcheck/detailing/CheckJMCC.h"
#include "modelcheck/detailing/CheckMCNameADNSize.h"
#include "modelcheck/detailing/CheckZhuGJError.h"
#include "modelcheck/detailing/ConfigEntryMessage.h"
#include "modelcheck/detailing/GJCCError.h"

namespace {

using CheckEntAttr::CCheckGJNameANDType;
using CheckEntAttr::CCheckJMCC;
using CheckEntAttr::CCheckMCNameADNSize;
using CheckEntAttr::CCheckZhuGJError;
using CheckEntAttr::CGJCCError;

// The type decides which letter marks the key: a KZ name under beam type 101 and a KL name under
// column type 201 both give 0 and no key. Digits and signs separate the groups, so "WKL2(3)" has
// the single group WKL.
TEST(NameKeyTest, TheLetterGroupOfABeamOrColumnName) {
  const struct {
    const wchar_t* name;
    int type;
    int result;
    const wchar_t* key;
  } cases[] = {
      {L"KL1", 101, 1, L"KL"},        {L"KL12", 102, 1, L"KL"},      {L"L3", 102, 1, L"L"},
      {L"WKL2(3)", 101, 1, L"WKL"},   {L"KZ1", 201, 1, L"KZ"},      {L"GZ2", 202, 1, L"GZ"},
      // Two groups holding "L": not checked.
      {L"KL2-L1", 101, 0, L""},       {L"KZ1", 101, 0, L""},        {L"KL1", 201, 0, L""},
      // A prefix before the key: the group with the letter is the key.
      {L"B1KL2", 101, 1, L"KL"},      {L"", 101, 0, L""},           {L"123", 101, 0, L""},
      // Other categories: accepted with no key.
      {L"QTQ1", 304, 1, L""},         {L"B1", 401, 1, L""},
  };
  for (const auto& c : cases) {
    // The stale text shows that GetNameKey clears its output, even when it returns 0. A result of
    // 1 does not promise a key either: types 304 and 401 return 1 with an empty one.
    CString key = L"old";
    EXPECT_EQ(CCheckGJNameANDType::GetNameKey(c.name, c.type, key), c.result) << CString(c.name).ToUtf8();
    EXPECT_EQ(key, CString(c.key)) << CString(c.name).ToUtf8();
  }
}

// "M1021" stands for 10 by 21 hundreds, so it fits 1000*2100 but not 1000*2400. Where there is
// nothing to compare, the answer is 1: a name without four digits in a row, or a size that is not
// two numbers around one "*". "M1021A0921" passes because its second group fits 900*2100.
TEST(NameMatchesSizeTest, FourDigitGroupsAgainstTheSizeInHundreds) {
  const struct {
    const wchar_t* name;
    const wchar_t* size;
    int matches;
  } cases[] = {
      {L"M1021", L"1000*2100", 1},  {L"M1021", L"1000*2400", 0}, {L"C1515", L"1500*1500", 1},
      // 950 is 9 hundreds: "09" matches it.
      {L"M0921", L"950*2100", 1},   {L"M1021", L"950*2100", 0},  {L"MC-1524-1", L"1500*2400", 1},
      {L"M1", L"1000*2100", 1},     {L"门", L"1000*2100", 1},    {L"M1021", L"10002100", 1},
      {L"M1021", L"1000*2100*3", 1}, {L"", L"1000*2100", 1},     {L"M1021A0921", L"900*2100", 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CCheckMCNameADNSize::NameMatchesSize(c.name, c.size), c.matches)
        << CString(c.name).ToUtf8() << " " << CString(c.size).ToUtf8();
}

// Two tests run on the size text. It has to agree with the parameters, B and H for 601 and 602, W
// and H1 for 604: text 2100 against H 2400 offends although the name fits. It also has to agree
// with the name: "C1518" against 1500*1500 offends although the parameters fit. A name may carry
// the full size, as "M1000*2100" does.
TEST(NameMatchesSizeTest, SizeTextAgainstParametersAndName) {
  // type, name, size text, B, H, W, H1 -> offends
  const struct {
    int type;
    const wchar_t *name, *size, *b, *h, *w, *h1;
    bool offends;
  } cases[] = {
      {601, L"M1021", L"1000*2100", L"1000", L"2100", L"", L"", false},
      {601, L"M1021", L"1000*2100", L"1000", L"2400", L"", L"", true},
      {602, L"C1515", L"1500*1500", L"1500", L"1500", L"", L"", false},
      {602, L"C1518", L"1500*1500", L"1500", L"1500", L"", L"", true},
      {601, L"M1000*2100", L"1000*2100", L"1000", L"2100", L"", L"", false},
      {601, L"M900*2100", L"1000*2100", L"1000", L"2100", L"", L"", true},
      {601, L"M1021", L"无", L"1000", L"2400", L"", L"", false},
      {604, L"MLC2421", L"梯形2400*2100", L"", L"", L"2400", L"2100", false},
      {604, L"MLC2421", L"矩形2400*2100", L"", L"", L"2400", L"2100", false},
      {604, L"MLC2421", L"圆形2400*2100", L"", L"", L"2400", L"2100", true},
      {604, L"MLC2021", L"矩形2400*2100", L"", L"", L"2400", L"2100", true},
      {603, L"D1", L"1000*2100", L"", L"", L"", L"", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CCheckMCNameADNSize::Offends(c.type, c.name, c.size, c.b, c.h, c.w, c.h1), c.offends)
        << CString(c.name).ToUtf8() << " " << CString(c.size).ToUtf8();
}

// The text has to consist of digits and read as 0 or 1, so "01" and "001" count. The point, the
// sign and the leading blank keep "0.5", "-1" and " 1" out.
TEST(UnsetSizeTest, NumericTextParametersOfZeroOrOne) {
  CCheckJMCC rule;
  const struct {
    const wchar_t* value;
    bool unset;
  } values[] = {{L"0", true},   {L"1", true},   {L"01", true}, {L"10", false}, {L"0.5", false},
                {L"-1", false}, {L"", false},   {L"2", false}, {L"001", true}, {L" 1", false}};
  for (const auto& v : values)
    EXPECT_EQ(rule.IsUnsetSize(201, L"H", L"TextParm", L"2", v.value), v.unset) << CString(v.value).ToUtf8();
  // These three calls each change one argument of a call that would report "0": the name, the kind
  // and the fourth text. A value of 0 alone is therefore not enough.
  EXPECT_FALSE(rule.IsUnsetSize(201, L"Insert_Pt_Bg", L"TextParm", L"2", L"0"));
  EXPECT_FALSE(rule.IsUnsetSize(201, L"H", L"ComboParm", L"2", L"0"));
  EXPECT_FALSE(rule.IsUnsetSize(201, L"H", L"TextParm", L"1", L"0"));
  EXPECT_EQ(CCheckJMCC::IsDigitsOnly(L"0123"), 1);
  EXPECT_EQ(CCheckJMCC::IsDigitsOnly(L""), 0);
}

// The number before "@" is the diameter and the one or two numbers after it are the spacings:
// "C12@100/200(4)" gives 12, 100 and 200, without the 4 in brackets.
TEST(StirrupTextTest, DiameterAndSpacings) {
  const struct {
    const wchar_t* text;
    int dia, s1, s2;
  } cases[] = {{L"A8@100/200", 8, 100, 200}, {L"A10@150", 10, 150, 0}, {L"C12@100/200(4)", 12, 100, 200},
               // No "@": no diameter, no spacing, nothing thrown.
               {L"A8", 0, 0, 0},            {L"", 0, 0, 0},          {L"@100", 0, 100, 0},
               {L"A8@", 8, 0, 0}};
  for (const auto& c : cases) {
    // Starting at -1 shows that all three outputs are written for every text, with 0 for a part
    // that is not there.
    int d = -1, s1 = -1, s2 = -1;
    CCheckZhuGJError::ParseStirrup(c.text, d, s1, s2);
    EXPECT_EQ(std::make_tuple(d, s1, s2), std::make_tuple(c.dia, c.s1, c.s2)) << CString(c.text).ToUtf8();
  }
}

// Groups are joined by "+", and the number after the letter is the diameter while the count before
// it is ignored: "4C25+8C20" gives 25 and 20. A single group gives both values.
TEST(BarTextTest, LargestAndSmallestOverTheGroups) {
  const struct {
    const wchar_t* text;
    int max, min;
  } cases[] = {{L"4C25+8C20", 25, 20}, {L"12C22", 22, 22}, {L"4C20+2C25+2C18", 25, 18}, {L"C32", 32, 32}};
  for (const auto& c : cases) {
    int max = 0, min = 0;
    CCheckZhuGJError::ParseBarDiameters(c.text, max, min);
    EXPECT_EQ(std::make_pair(max, min), std::make_pair(c.max, c.min)) << CString(c.text).ToUtf8();
  }
  // Unlike ParseStirrup, this parser leaves its outputs alone on an empty text, so a caller has to
  // initialise them.
  int max = 7, min = 7;
  CCheckZhuGJError::ParseBarDiameters(L"", max, min);
  EXPECT_EQ(std::make_pair(max, min), std::make_pair(7, 7)) << "an empty text changes nothing";
}

// Four times the stirrup diameter has to reach the thickest bar, so 8 serves bars up to 32. With a
// section, the larger spacing may exceed neither 400, nor the shortest side, nor 15 times the
// thinnest bar.
TEST(ColumnStirrupLimitsTest, DiameterAndSpacingAgainstTheBars) {
  // stirrup, spacings, all bars max/min, corner max/min, section side -> offends
  const struct {
    int dia, s1, s2, allMax, allMin, cornerMax, cornerMin;
    bool section;
    double side;
    bool offends;
  } cases[] = {
      {8, 100, 200, 32, 32, 0, 0, false, 0, false},  // 4 x 8 = 32
      {8, 100, 200, 36, 36, 0, 0, false, 0, true},
      {6, 100, 0, 20, 20, 0, 0, false, 0, false},
      {5, 100, 0, 20, 20, 0, 0, false, 0, true},
      {8, 100, 200, 14, 14, 0, 0, true, 500, false},  // 200 <= 15 x 14
      {8, 100, 200, 12, 12, 0, 0, true, 500, true},   // 200 > 180
      {8, 500, 0, 32, 32, 0, 0, true, 600, true},     // one spacing above 400
      {8, 100, 250, 20, 20, 0, 0, true, 240, true},   // above the shortest side
      {8, 100, 200, 12, 12, 0, 0, false, 0, false},   // no section: no spacing test
      // No "qbzj": the corner bars count; the missing side groups are no 0 mm bars.
      {8, 100, 200, 0, 0, 25, 12, true, 500, true},
      {8, 100, 200, 0, 0, 25, 14, true, 500, false},
      {8, 100, 200, 0, 0, 0, 0, true, 500, false},  // no bars at all: nothing to compare
      {5, 100, 200, 0, 0, 0, 0, true, 500, true},   // below 6 whatever the bars
  };
  for (const auto& c : cases) {
    // Offends works on the fields of the rule, filled by hand here without any parsing. A new rule
    // for each row keeps values from carrying over.
    CCheckZhuGJError rule;
    rule.stirrupDia = c.dia;
    rule.spacing1 = c.s1;
    rule.spacing2 = c.s2;
    rule.allMax = c.allMax;
    rule.allMin = c.allMin;
    rule.cornerMax = c.cornerMax;
    rule.cornerMin = c.cornerMin;
    EXPECT_EQ(rule.Offends(c.section, c.side), c.offends)
        << c.dia << "@" << c.s1 << "/" << c.s2 << " bars " << c.allMax << "/" << c.allMin << " corner " << c.cornerMax
        << "/" << c.cornerMin << " side " << c.side;
  }
}

// The fraction is cut, not rounded: 599.9 gives 599, which matters when the width is held against
// a whole limit.
TEST(PileCapWidthTest, TheShortestEdgeWithItsFractionCutOff) {
  const AcGePoint3dArray rect{{0, 0, 0}, {1000, 0, 0}, {1000, 599.9, 0}, {0, 599.9, 0}};
  EXPECT_EQ(CGJCCError::OutlineWidth(rect), 599);
  // The shortest edge here is the closing one, from the last point back to the first. Leaving it
  // out, or counting z = 5000, would give 800 instead of 700.
  const AcGePoint3dArray triangle{{0, 0, 0}, {800.7, 0, 0}, {0, 700.2, 5000}};
  EXPECT_EQ(CGJCCError::OutlineWidth(triangle), 700) << "x and y only";
}

// Entries are split at "|", the type ends at ";" and the names are separated by ",". A repeated
// type replaces the whole list, so r and t of 201 are gone. Only "401", which has no ";", is put
// in rejected.
TEST(ConfigTablesTest, ExclusionsByTypeALaterEntryWinsAndABrokenOneIsNamed) {
  CStringArray rejected;
  const auto table = cloudcheck::ParseExclusionTable(L"201;r,t|101;zk|401|201;b|;x", &rejected);
  ASSERT_EQ(table.count(201), 1u);
  ASSERT_EQ(table.at(201).GetSize(), 1);
  EXPECT_EQ(table.at(201)[0], CString(L"b")) << "the later entry of 201 replaces the first";
  EXPECT_EQ(table.at(101)[0], CString(L"zk"));
  EXPECT_EQ(table.count(401), 0u);
  ASSERT_EQ(rejected.GetSize(), 1);
  EXPECT_EQ(rejected[0], CString(L"401"));
  // The text quotes section, key and entry as they stand in the file. The project tests look for
  // the same wording on the console.
  EXPECT_EQ(modelcheck::SkippedConfigEntryText(L"CheckJMCC", L"NoCheckVectorParm", L"401"),
            CString(L"模型检查配置文件CloudCheckConfig.ini中[CheckJMCC]NoCheckVectorParm的条目\"401\"不完整，已跳过"));
}

// A rejected entry does not end the parsing: "102;2;L" has three parts, and the entry after it
// still becomes entries[1].
TEST(ConfigTablesTest, NameTableEntriesNeedFourParts) {
  CStringArray rejected;
  const auto entries = cloudcheck::ParseNameTable(L"101;1;KL;框架梁|102;2;L|102;2;L;非框架梁", &rejected);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[1].typeName, CString(L"非框架梁"));
  ASSERT_EQ(rejected.GetSize(), 1);
  EXPECT_EQ(rejected[0], CString(L"102;2;L"));
}

}  // namespace
