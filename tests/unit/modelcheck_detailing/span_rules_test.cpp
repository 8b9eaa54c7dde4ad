// The beam span rules: stirrup spacings too dense (123) or too wide (124),
// spans without top or bottom bars (125) and span counts against the label
// (126), from their parsers and thresholds to a floor and its re-check.
#include <gtest/gtest.h>

#include "drawing_fixture.h"
#include "modelcheck/detailing/LiangKJ_JJ.h"
#include "modelcheck/detailing/LiangKuaNumError.h"
#include "modelcheck/detailing/LiangKuaSpans.h"
#include "modelcheck/detailing/LiangNoSXBGJ.h"
#include "suite/qzbeammodel/LiangParam.h"

namespace mctest {
namespace {

using CheckEntAttr::CLiangKJ_JJ_Large;
using CheckEntAttr::CLiangKJ_JJ_Small;
using CheckEntAttr::CLiangKuaNumError;
using CheckEntAttr::CLiangNoSXBGJ;

// A second value of 0 in the table stands for a text with one spacing, as in A8-150(2). A number
// in brackets is not a spacing, also where it stands behind the first half, as in
// A10-100(4)/A8-200(2).
TEST(StirrupSpacingTest, TheNotationsSpacings) {
  const struct {
    const wchar_t* text;
    int first, second;
  } cases[] = {
      {L"A8-100/200(2)", 100, 200}, {L"A8-100/200", 100, 200},         {L"A8-150(2)", 150, 0},
      {L"A10-100/A8-200(2)", 100, 200}, {L"A10-100(4)/A8-200(2)", 100, 200}, {L"A8-0", 0, 0},
      {L"A8-40/200(2)", 40, 200},   {L"A8@100/450(2)", 100, 450},      {L"A8@150", 150, 0},
      // No or three spacings: the caller's values stay.
      {L"A8", 7, 7},                {L"A8-100/A8-200/A8-300", 7, 7},   {L"-100", 7, 7},
      {L"", 7, 7},
  };
  for (const auto& c : cases) {
    // Both values start at 7 for the texts that must leave them alone, so an untouched pair shows
    // as 7/7. The others start at 0, so 150/0 holds whether the parser writes the second value or
    // leaves it.
    int first = 7, second = 7;
    if (c.first != 7) first = second = 0;
    modelcheck::ParseStirrupSpacing(c.text, first, second);
    EXPECT_EQ(std::make_pair(first, second), std::make_pair(c.first, c.second)) << CString(c.text).ToUtf8();
  }
}

TEST(StirrupSpacingTest, DenseBelow50WideAbove400) {
  // Both limits are exclusive: 50 and 400 pass, 49 and 401 do not. A 0 must not count as a dense
  // spacing, so 50/0 passes. The dense rule has to judge the smaller spacing, 49 of 100/49, and
  // the wide rule the larger, 450 of 450/100, in whichever place it stands.
  const struct {
    int first, second;
    bool dense, wide;
  } cases[] = {{49, 0, true, false},    {50, 0, false, false},  {0, 0, false, false},  {100, 49, true, false},
               {40, 200, true, false},  {400, 0, false, false}, {401, 0, false, true}, {100, 401, false, true},
               {100, 450, false, true}, {450, 100, false, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(CLiangKJ_JJ_Small::TooDense(CLiangKJ_JJ_Small::JudgedSpacing(c.first, c.second)), c.dense)
        << c.first << "/" << c.second;
    EXPECT_EQ(CLiangKJ_JJ_Large::TooWide(CLiangKJ_JJ_Large::JudgedSpacing(c.first, c.second)), c.wide)
        << c.first << "/" << c.second;
  }
}

// The number in the first pair of brackets counts, plus one for an A and two for a B behind it: 3A
// states 4 spans, 3B states 5. A small a adds nothing. A label without a readable bracket gives 0.
TEST(SpanCountTest, TheLabelsStatedSpans) {
  const struct {
    const wchar_t* label;
    const wchar_t* name;
    int stated;
  } cases[] = {{L"KL1(3A)", L"KL1", 4}, {L"KL1(3B)", L"KL1", 5}, {L"KL1(4)", L"KL1", 4}, {L"KL1", L"KL1", 0},
               {L"KL12(2)", L"KL12", 2}, {L"KL2(3)", L"", 3},    {L"(2A)", L"", 3},      {L"KL1(3a)", L"KL1", 3},
               {L"KL1(3)(5)", L"KL1", 3}, {L"KL1)3(", L"KL1", 0}, {L"", L"", 0}};
  for (const auto& c : cases)
    EXPECT_EQ(CLiangKuaNumError::StatedSpanCount(c.label, c.name), c.stated) << CString(c.label).ToUtf8();
}

// On an ordinary beam a bar in the left or right field is enough for the top. On a foundation beam
// it counts for the bottom instead, so 4C20 in the left field alone still leaves the top missing.
// Through bars keep their side on both kinds.
TEST(SpanBarsTest, TopAndBottomAndTheFoundationBeamsSwap) {
  // foundation, top through, bottom through, left, mid, right, bottom -> no top, no bottom
  const struct {
    bool foundation;
    const wchar_t *top, *bottom, *left, *mid, *right, *low;
    bool noTop, noBottom;
  } cases[] = {
      {false, L"", L"", L"", L"", L"", L"", true, true},
      {false, L"2C20", L"3C22", L"", L"", L"", L"", false, false},
      {false, L"", L"", L"4C20", L"", L"", L"3C22", false, false},
      {false, L"", L"", L"", L"", L"2C20", L"", false, true},
      // A foundation beam with bottom through bars and no support fields: no bottom finding.
      {true, L"", L"3C22", L"", L"", L"", L"", true, false},
      // Without xbgj and top through bars: a top finding.
      {true, L"", L"", L"4C20", L"", L"", L"", true, false},
      {true, L"2C20", L"", L"", L"", L"", L"", false, true},
  };
  for (const auto& c : cases) {
    const auto [noTop, noBottom] = CLiangNoSXBGJ::Missing(c.foundation, c.top, c.bottom, c.left, c.mid, c.right, c.low);
    EXPECT_EQ(std::make_pair(noTop, noBottom), std::make_pair(c.noTop, c.noBottom))
        << c.foundation << " " << CString(c.top).ToUtf8() << "/" << CString(c.bottom).ToUtf8();
  }
}

class SpanRulesTest : public DrawingFixture {};

TEST_F(SpanRulesTest, SpansTakeTheBeamsStirrupsWhenTheyHaveNone) {
  // Beam 11 is cut at 3000 and 6000 into three spans. Only span index 1 has its own stirrups, and
  // their 40 is dense; the other two fall back on the beam's 100/200, which neither rule reports.
  // The index counts from 0 and the message from 1, hence 第2跨.
  const AcDbObjectId dense = Beam(11, 101, 0, 0, 9000, 0, 300, 2400, 3000, {3000, 6000}, L"KL11(3)");
  Parm(11, LiangParam::strkj, L"A8@100/200(2)", L"箍筋", 3);
  SetSpan(dense, 1, CQZLiangInputDataSet::CFieldInfo::kj, L"A8-40/200(2)");
  const AcDbObjectId wide = Beam(12, 102, 0, 2000, 6000, 2000, 300, 2400, 3000, {}, L"L12(1)");
  SetSpan(wide, 0, CQZLiangInputDataSet::CFieldInfo::kj, L"A8-100/450(2)");
  Beam(13, 101, 0, 4000, 6000, 4000, 300, 2400, 3000);  // no stirrups at all: skipped
  // Its spacing of 10 would be dense, so the single finding below shows that type 111 is left out.
  const AcDbObjectId other = Beam(14, 111, 0, 6000, 6000, 6000, 300, 2400, 3000);  // a coupling beam: not examined
  SetSpan(other, 0, CQZLiangInputDataSet::CFieldInfo::kj, L"A8-10");
  CLiangKJ_JJ_Small small;
  const CheckFindingList dense_ = RunFloor(small);
  ASSERT_EQ(dense_.GetSize(), 1);
  EXPECT_EQ(dense_[0].message, CString(L"KL11箍筋第2跨间距过密"));
  EXPECT_EQ(dense_[0].comName, CString()) << "the name stands in the message only";
  EXPECT_EQ(dense_[0].handle, dense.handle());
  CLiangKJ_JJ_Large large;
  const CheckFindingList wide_ = RunFloor(large);
  ASSERT_EQ(wide_.GetSize(), 1);
  EXPECT_EQ(wide_[0].message, CString(L"KL12箍筋第1跨间距过大"));
}

TEST_F(SpanRulesTest, SpansWithoutTopOrBottomBars) {
  // Beam 21 has two spans, both served by its bottom through bars. The second has a top bar of its
  // own, so the first alone is reported.
  const AcDbObjectId beam = Beam(21, 101, 0, 0, 6000, 0, 300, 2400, 3000, {3000});
  Parm(21, LiangParam::strxbtcj, L"3C22", L"下部通长筋", 3);
  SetSpan(beam, 1, CQZLiangInputDataSet::CFieldInfo::sbkzgj, L"2C20");
  const AcDbObjectId foundation = Beam(22, 104, 0, 3000, 6000, 3000, 400, -1000, 0);
  Parm(22, LiangParam::strxbtcj, L"4C25", L"下部通长筋", 3);
  (void)foundation;
  CLiangNoSXBGJ rule;
  const CheckFindingList found = RunFloor(rule);
  EXPECT_EQ(Messages(found), (std::vector<std::string>{"KL21第1跨无上部钢筋", "KL22第1跨无上部钢筋"}));
  ASSERT_FALSE(found.IsEmpty());
  EXPECT_EQ(found[0].comName, CString(L"KL21"));
}

TEST_F(SpanRulesTest, TheLabelsSpanCountAgainstTheDrawnSpans) {
  // Three cuts make four drawn spans: 3A states 4 and agrees, 3B states 5 and does not. Beam 33
  // has one span and no bracket in its label; the stated 0 differs from 1, so it is reported as
  // well.
  Beam(31, 101, 0, 0, 12000, 0, 300, 2400, 3000, {3000, 6000, 9000}, L"KL31(3A)");
  Beam(32, 101, 0, 2000, 12000, 2000, 300, 2400, 3000, {3000, 6000, 9000}, L"KL32(3B)");
  Beam(33, 101, 0, 4000, 6000, 4000, 300, 2400, 3000, {}, L"KL33");
  CLiangKuaNumError rule;
  const CheckFindingList found = RunFloor(rule);
  EXPECT_EQ(Messages(found), (std::vector<std::string>{"KL32跨数与实际不符", "KL33跨数与实际不符"}));
  ASSERT_EQ(found.GetSize(), 2);
  EXPECT_EQ(found[0].comName, CString(L"KL32"));
  EXPECT_FALSE(found[0].handle.isNull());
}

TEST_F(SpanRulesTest, ARecheckFindsEachSpanFindingAgain) {
  // Beam 41 breaks all three rules at once: spacing 30 is below 50, no bars are set at top or
  // bottom, and the label states 2 spans where one is drawn.
  const AcDbObjectId a = Beam(41, 101, 0, 0, 6000, 0, 300, 2400, 3000, {}, L"KL41(2)");
  SetSpan(a, 0, CQZLiangInputDataSet::CFieldInfo::kj, L"A8-30");
  Beam(42, 101, 0, 3000, 6000, 3000, 300, 2400, 3000, {}, L"KL42(2)");
  for (auto* make : {&CheckEntAttr::MakeCLiangKJ_JJ_Small, &CheckEntAttr::MakeCLiangNoSXBGJ,
                     &CheckEntAttr::MakeCLiangKuaNumError}) {
    std::unique_ptr<CheckEntAttr::CCheckAttr> first(make());
    const CheckFindingList found = RunFloor(*first);
    ASSERT_FALSE(found.IsEmpty()) << first->IsCheckType(123) << first->IsCheckType(125) << first->IsCheckType(126);
    // A new rule object does the re-check, so it cannot lean on members that the first run filled.
    std::unique_ptr<CheckEntAttr::CCheckAttr> second(make());
    int type = 0;
    for (int t : {123, 125, 126})
      if (second->IsCheckType(t)) type = t;
    const CheckFindingList again = RecheckFloor(*second, type, found);
    EXPECT_EQ(Rows(again), Rows(found)) << type;
  }
}

}  // namespace
}  // namespace mctest
