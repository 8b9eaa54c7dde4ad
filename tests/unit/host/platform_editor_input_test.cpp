#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/acad/ed/editor_input.h"
#include "platform/acad/ed/keywords.h"
#include "platform_test_support.h"

namespace {

using qztest::ConsoleTest;
using EditorInputTest = ConsoleTest;

struct PointCase {
  std::vector<std::wstring> lines;
  int flags;
  const wchar_t* keywords;
  int expected;
  double x, y, z;           // the point, for RTNORM
  const wchar_t* keyword;   // acedGetInput, for RTKWORD
};

TEST_F(EditorInputTest, GetPointAnswersWithTheHostsCodes) {
  const PointCase cases[] = {
      {{L"10,20"}, 0, nullptr, RTNORM, 10, 20, 0, nullptr},
      {{L" 1.5, -2 ,3e1 "}, 0, nullptr, RTNORM, 1.5, -2, 30, nullptr},
      {{L"@1,1"}, 0, nullptr, RTNORM, 101, 201, 5, nullptr},  // relative to the base point
      {{L""}, 0, nullptr, RTNONE, 0, 0, 0, nullptr},
      {{L"", L"3,4"}, RSG_NONULL, nullptr, RTNORM, 3, 4, 0, nullptr},
      {{L"c"}, 0, L"C", RTKWORD, 0, 0, 0, L"C"},
      {{L"abc", L"7,8"}, 0, L"C", RTNORM, 7, 8, 0, nullptr},  // refused, asked again
      {{L"^C"}, 0, nullptr, RTCAN, 0, 0, 0, nullptr},
      {{}, 0, nullptr, RTCAN, 0, 0, 0, nullptr},               // input ended
      {{L"whatever"}, RSG_OTHER, nullptr, RTKWORD, 0, 0, 0, L"whatever"},
  };
  const ads_point base = {100, 200, 5};
  for (const PointCase& c : cases) {
    Type(c.lines);
    acedInitGet(c.flags, c.keywords);
    ads_point p = {-1, -1, -1};
    const int rc = acedGetPoint(base, L"\n点: ", p);
    ASSERT_EQ(rc, c.expected) << (c.lines.empty() ? L"<end>" : c.lines[0]);
    if (rc == RTNORM) {
      EXPECT_DOUBLE_EQ(p[0], c.x);
      EXPECT_DOUBLE_EQ(p[1], c.y);
      EXPECT_DOUBLE_EQ(p[2], c.z);
    }
    if (rc == RTKWORD) {
      ACHAR kw[kAcedTextBufferSize];
      acedGetInput(kw);
      EXPECT_STREQ(kw, c.keyword);
    }
  }
}

TEST_F(EditorInputTest, InitGetAppliesToTheNextPromptOnly) {
  Type({L"c", L"c"});
  acedInitGet(0, L"C");
  ads_point p;
  EXPECT_EQ(acedGetPoint(nullptr, L"", p), RTKWORD);
  // Without keywords "c" is no point: refused, then input ends.
  EXPECT_EQ(acedGetPoint(nullptr, L"", p), RTCAN);
}

TEST_F(EditorInputTest, ARefusedAnswerIsNotedAndAskedAgain) {
  Type({L"x", L"1,2"});
  acedInitGet(0, L"C");
  ads_point p;
  acedGetPoint(nullptr, L"\n选择插入点或[直接复制至指定楼层(C)]:", p);
  EXPECT_EQ(Transcript(),
            L"\n选择插入点或[直接复制至指定楼层(C)]:x\n需要点或选项关键字。可输入的关键字: C"
            L"\n选择插入点或[直接复制至指定楼层(C)]:1,2");
}

TEST_F(EditorInputTest, TheLastPointFeedsRelativeInput) {
  Type({L"5,5", L"@1,2"});
  ads_point p;
  acedGetPoint(nullptr, L"", p);
  acedGetPoint(nullptr, L"", p);
  EXPECT_DOUBLE_EQ(p[0], 6);
  EXPECT_DOUBLE_EQ(p[1], 7);
}

TEST_F(EditorInputTest, NumbersAreWholeAndHonourTheSignFlags) {
  // "2.5" is no integer and "0" is refused by RSG_NOZERO: both are asked again.
  Type({L"2.5", L"0", L"-3"});
  acedInitGet(RSG_NOZERO, nullptr);
  int i = 0;
  EXPECT_EQ(acedGetInt(L"", &i), RTNORM);
  EXPECT_EQ(i, -3);

  Type({L"-1.5", L"12x", L"0.25"});
  acedInitGet(RSG_NONEG, nullptr);
  ads_real r = 0;
  EXPECT_EQ(acedGetReal(L"", &r), RTNORM);
  EXPECT_DOUBLE_EQ(r, 0.25);

  Type({L""});
  EXPECT_EQ(acedGetInt(L"", &i), RTNONE);
  EXPECT_EQ(acedGetInt(L"", nullptr), RTERROR);
}

TEST_F(EditorInputTest, GetKwordTakesOnlyKeywords) {
  Type({L"x", L"g"});
  acedInitGet(0, L"D G");
  ACHAR kw[kAcedTextBufferSize];
  EXPECT_EQ(acedGetKword(L"\n选择CAD对象[选择CAD对象(D) 选择构件(G)]<D>:", kw), RTNORM);
  EXPECT_STREQ(kw, L"G");
  EXPECT_NE(Transcript().find(L"\n无效的选项关键字。可输入的关键字: D G\n"), std::wstring::npos);

  Type({L""});
  acedInitGet(0, L"D G");
  EXPECT_EQ(acedGetKword(L"", kw), RTNONE);  // the caller takes its default
}

TEST_F(EditorInputTest, GetStringStopsAtABlankUnlessAskedForTheWholeLine) {
  Type({L"块 一", L"a b c"});
  ACHAR s[kAcedTextBufferSize];
  EXPECT_EQ(acedGetString(0, L"", s), RTNORM);
  EXPECT_STREQ(s, L"块");
  EXPECT_EQ(acedGetString(0, L"", s), RTNORM);  // the word left over answers the next prompt
  EXPECT_STREQ(s, L"一");
  EXPECT_EQ(acedGetString(1, L"", s), RTNORM);
  EXPECT_STREQ(s, L"a b c");

  Type({L"", L"abcdef"});
  EXPECT_EQ(acedGetString(1, L"", s), RTNORM);
  EXPECT_STREQ(s, L"");
  ACHAR small[4];
  EXPECT_EQ(acedGetString(1, L"", small, 4), RTNORM);  // cut to fit
  EXPECT_STREQ(small, L"abc");
  EXPECT_EQ(acedGetString(1, L"", s), RTCAN);
}

struct KeywordCase {
  const wchar_t* list;
  const wchar_t* answer;
  const wchar_t* expected;  // null: no keyword
};

TEST(KeywordListTest, CapitalsAreTheShortestAbbreviation) {
  const KeywordCase cases[] = {
      {L"D G", L"d", L"D"},
      {L"D G", L"G", L"G"},
      {L"D G", L"x", nullptr},
      {L"LType Layer", L"lt", L"LType"},
      {L"LType Layer", L"ltyp", L"LType"},
      {L"LType Layer", L"l", L"Layer"},
      {L"LType Layer", L"layer", L"Layer"},
      {L"eXit", L"x", L"eXit"},
      {L"eXit", L"ex", nullptr},
      {L"none", L"no", nullptr},  // no capitals: the whole word only
      {L"none", L"NONE", L"none"},
      {L"Yes No _ Y N", L"yes", L"Y"},  // the global keyword is returned
      {L"", L"a", nullptr},
  };
  for (const KeywordCase& c : cases) {
    const auto got = qzplat::KeywordList(c.list).Match(c.answer);
    if (c.expected) {
      ASSERT_TRUE(got.has_value()) << c.list << L" / " << c.answer;
      EXPECT_EQ(*got, c.expected) << c.list << L" / " << c.answer;
    } else {
      EXPECT_FALSE(got.has_value()) << c.list << L" / " << c.answer;
    }
  }
}

}  // namespace
