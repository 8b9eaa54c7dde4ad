// The project rules over a small project: names against types (103),
// sizes of 0 or 1 (104), door and window names (105), reinforcement not
// set (106), column stirrups (122) and the size limits (121).
#include <gtest/gtest.h>

#include "modelcheck/detailing/CheckGJIsPJ.h"
#include "modelcheck/detailing/CheckGJNameANDType.h"
#include "modelcheck/detailing/CheckJMCC.h"
#include "modelcheck/detailing/CheckMCNameADNSize.h"
#include "modelcheck/detailing/CheckZhuGJError.h"
#include "modelcheck/detailing/GJCCError.h"
#include "detailing_fixture.h"

namespace mctest {
namespace {

using CheckEntAttr::CCheckGJIsPJ;
using CheckEntAttr::CCheckGJNameANDType;
using CheckEntAttr::CCheckJMCC;
using CheckEntAttr::CCheckMCNameADNSize;
using CheckEntAttr::CCheckZhuGJError;
using CheckEntAttr::CGJCCError;

class NameTypeTest : public RuleFixture {};

// The key from the name is looked up in the table, and the component offends when the entry found
// belongs to another type: KL is listed for 101, so KL3 of type 102 is reported, while KL5 of type
// 101 and L1 of type 102 fit. Two entries match KL, but only the first one's type name, 框架梁,
// appears.
TEST_F(NameTypeTest, AFrameBeamKeyOnASecondaryBeamIsReportedInTheQuantityEdition) {
  WriteConfig(
      "[CheckGJNameANDType]\n"
      "SLCheckTypeToName=101;1;KL;框架梁|102;2;L;非框架梁|101;1;KL;楼层框架梁\n");
  Com(11, 2, 102, L"KL3");
  Com(12, 2, 102, L"KL2-L1");  // two groups with "L": not checked
  Com(13, 2, 102, L"L1");
  Com(14, 2, 101, L"KL5");
  // KL4 has the same wrong key as KL3. Its absence from the expected rows shows that a component
  // has to stand in a drawing copy to be judged.
  AddComponent(15, 2, 102, L"KL4");  // in no drawing copy
  CCheckGJNameANDType rule;
  const std::vector<Found> expected{{11, 2, "KL未定义为框架梁"}};
  EXPECT_EQ(Rows(RunProject(rule)), expected) << "reported once, with the first matching entry";
}

TEST_F(NameTypeTest, TheRebarEditionSkipsTheEntryOfTheComponentsOwnComponentType) {
  WriteConfig(
      "[CheckGJNameANDType]\n"
      "GJCheckTypeToName=101;1;KL;框架梁|102;2;L;非框架梁\n");
  // Run mode 1 selects the rebar edition, which takes its table from GJCheckTypeToName instead of
  // SLCheckTypeToName.
  CProjectVar::Instance()->SetRunMode(1);
  Com(21, 2, 102, L"KL6");
  // The value 1 equals the second part of the KL entry, so KL6 passes although its type is 102.
  // Component 22 has 2 there, which differs, and is reported.
  Parm(21, L"componenttype", L"1");  // stands for a frame beam: its own entry
  Com(22, 2, 102, L"KL7");
  Parm(22, L"componenttype", L"2");
  Com(23, 2, 102, L"KL8");  // no componenttype: the quantity edition's test
  CCheckGJNameANDType rule;
  const std::vector<Found> expected{{22, 2, "KL未定义为框架梁"}, {23, 2, "KL未定义为框架梁"}};
  EXPECT_EQ(Rows(RunProject(rule)), expected);
}

// The broken entry stands first on purpose: the KL entry behind it still has to be read and
// applied. The message gives section, key and the entry itself, so that the user can find it in
// the file.
TEST_F(NameTypeTest, AnEntryWithTooFewPartsIsSkippedWithAMessageAndTheRestIsUsed) {
  WriteConfig(
      "[CheckGJNameANDType]\n"
      "SLCheckTypeToName=102;2;L|101;1;KL;框架梁\n");
  Com(31, 3, 102, L"KL1");
  CCheckGJNameANDType rule;
  const std::vector<Found> expected{{31, 3, "KL未定义为框架梁"}};
  EXPECT_EQ(Rows(RunProject(rule)), expected);
  EXPECT_NE(Console().find(L"[CheckGJNameANDType]SLCheckTypeToName的条目\"102;2;L\"不完整，已跳过"), std::wstring::npos)
      << CString(Console()).ToUtf8();
}

class SectionSizeTest : public RuleFixture {
 protected:
  void SetUp() override {
    RuleFixture::SetUp();
    // Each parm row gives name, kind, mode and default value. Insert_Pt_Bg with 0 and the
    // ComboParm with 1 would look like unset sizes by their value alone; they check that the rule
    // passes over them, since otherwise even an untouched column would be reported.
    WriteGraph(20101,
               "# rectangular column\n"
               "parm\tB\tTextParm\t2\t500\n"
               "parm\tH\tTextParm\t2\t500\n"
               "parm\tInsert_Pt_Bg\tTextParm\t2\t0\n"
               "parm\tGJ\tComboParm\t2\t1\n"
               "outline\trect\tB\tH\n");
  }
  // VectorID links the component to the graph. B and H stay at the graph's 500 until OwnVectorParm
  // gives the component a value of its own.
  void Column(int id, const CString& name) {
    Com(id, 2, 201, name);
    Parm(id, L"VectorID", L"20101");
  }
};

// Column 43 has two bad sizes, B "0" and H "01", and still gives one finding. Column 44 shows that
// "10" is not taken for 1, and 45 has no VectorID and so no sizes to judge.
TEST_F(SectionSizeTest, AnOwnSizeOfZeroOrOneIsReportedOncePerComponent) {
  Column(41, L"KZ41");  // defaults: clean
  Column(42, L"KZ42");
  OwnVectorParm(42, 20101, L"H", L"1");
  Column(43, L"KZ43");
  OwnVectorParm(43, 20101, L"B", L"0");
  OwnVectorParm(43, 20101, L"H", L"01");
  Column(44, L"KZ44");
  OwnVectorParm(44, 20101, L"H", L"10");
  Com(45, 2, 201, L"KZ45");  // no graph
  CCheckJMCC rule;
  const std::vector<Found> expected{{42, 2, "KZ42截面尺寸存在0或1"}, {43, 2, "KZ43截面尺寸存在0或1"}};
  EXPECT_EQ(Rows(RunProject(rule)), expected);
}

// Both components use graph 20101 and have H = 1. Only the type differs, so the exclusion of B and
// H for 201 clears 46 and leaves 47 reported.
TEST_F(SectionSizeTest, AParameterExcludedForTheTypeIsSkippedOnlyForIt) {
  WriteConfig("[CheckJMCC]\nNoCheckVectorParm=201;B,H|101;zk\n");
  Column(46, L"KZ46");
  OwnVectorParm(46, 20101, L"H", L"1");
  Com(47, 2, 202, L"GZ47");
  Parm(47, L"VectorID", L"20101");
  OwnVectorParm(47, 20101, L"H", L"1");
  CCheckJMCC rule;
  const std::vector<Found> expected{{47, 2, "GZ47截面尺寸存在0或1"}};
  EXPECT_EQ(Rows(RunProject(rule)), expected);
}

// With the last entry in force only B is excluded for 201, so H = 1 is reported. If the two
// entries were merged, or the first one won, the column would pass.
TEST_F(SectionSizeTest, ABrokenExclusionEntryIsNamedAndTheLaterEntryOfATypeWins) {
  WriteConfig("[CheckJMCC]\nNoCheckVectorParm=201;H|401|201;B\n");
  Column(48, L"KZ48");
  OwnVectorParm(48, 20101, L"H", L"1");
  CCheckJMCC rule;
  const std::vector<Found> expected{{48, 2, "KZ48截面尺寸存在0或1"}};
  EXPECT_EQ(Rows(RunProject(rule)), expected) << "201;B replaced 201;H";
  EXPECT_NE(Console().find(L"NoCheckVectorParm的条目\"401\"不完整"), std::wstring::npos);
}

// The set holds all four graph parameters in the order of the graph, including the two the rule
// passes over, and its rows count from 1. Row 1 is B with the component's 650, row 2 is H with the
// default 500. An unknown component gives an empty set, not a null pointer.
TEST_F(SectionSizeTest, TheVectorParametersAreTheGraphsWithTheComponentsOwnValues) {
  Column(49, L"KZ49");
  OwnVectorParm(49, 20101, L"B", L"650");
  const auto set = CCheckJMCC::BuildVectorParms(49);
  ASSERT_EQ(set->GetRowCount(), 4);
  EXPECT_EQ(set->GetAsString(L"parmvalue", 1), CString(L"650"));
  EXPECT_EQ(set->GetAsString(L"parmvalue", 2), CString(L"500"));
  EXPECT_EQ(set->GetAsString(L"parmmode", 4), CString(L"ComboParm"));
  EXPECT_EQ(CCheckJMCC::BuildVectorParms(999)->GetRowCount(), 0);
}

class DoorNameTest : public RuleFixture {
 protected:
  // The size text goes into the components table, while B and H become the component's own
  // parameters of the graph. The two are stored apart, so a test can make them disagree. The
  // default graph 60101 is one whose doors are checked.
  void Door(int id, const CString& name, const CString& size, const CString& b, const CString& h, int vector = 60101) {
    Com(id, 2, 601, name);
    Parm(id, L"VectorID", N(vector));
    OwnVectorParm(id, vector, L"B", b);
    OwnVectorParm(id, vector, L"H", h);
    CAccessProject_ComponentsTable().SetComponentBz(id, size);
  }
};

// Door 52 fails on its parameters, with 2100 in the text against H = 2400. Door 53 fails on its
// name, where 24 hundreds stand against 2100. Door 54 passes because 950 cut to hundreds is 9, as
// in "0921". Door 56 has the same data as 53 and is left out only because of its graph.
TEST_F(DoorNameTest, TheSizeTextAgainstTheParametersAndTheName) {
  Door(51, L"M1021", L"1000*2100", L"1000", L"2100");
  Door(52, L"M1021", L"1000*2100", L"1000", L"2400");
  Door(53, L"M1024", L"1000*2100", L"1000", L"2100");
  Door(54, L"M0921", L"950*2100", L"950", L"2100");
  Door(55, L"M1024", L"1000*2100", L"1000", L"2400");  // fails both: one finding
  Door(56, L"M1024", L"1000*2100", L"1000", L"2100", 60102);  // a shape that is not checked
  CCheckMCNameADNSize rule;
  const std::vector<Found> expected{
      {52, 2, "M1021名称与尺寸不对应"}, {53, 2, "M1024名称与尺寸不对应"}, {55, 2, "M1024名称与尺寸不对应"}};
  EXPECT_EQ(Rows(RunProject(rule)), expected);
}

class RebarSetTest : public RuleFixture {};

// For a configured type, one bar row with a value is enough. Type 809 is not in NeedCheckGJ and is
// judged all the same, by whether its 配筋 row says 已设置 or 未设置.
TEST_F(RebarSetTest, ConfiguredTypesNeedARebarRowAndCustomComponentsAMark) {
  WriteConfig("[CheckGJIsPJ]\nNeedCheckGJ=201;101\nNeedFilterVectorId=20109\n");
  Com(61, 2, 201, L"KZ61");  // no rebar
  Com(62, 2, 201, L"KZ62");
  Parm(62, L"kj", L"A8@100/200", L"箍筋", 3);
  Com(63, 2, 201, L"KZ63");
  Parm(63, L"kj", L"", L"箍筋", 3);  // a rebar row without value
  // The row has a value and the same last argument as the stirrup row, but it is a section width.
  // If it counted as reinforcement, KZ63 would wrongly pass.
  Parm(63, L"b", L"500", L"截面宽度(mm)", 3);  // not a bar
  Com(64, 2, 201, L"KZ64");
  Parm(64, L"VectorID", L"20109");  // a filtered section
  Com(65, 2, 809, L"ZDY65");
  Parm(65, L"pj", L"已设置", L"配筋", 4);
  Com(66, 2, 809, L"ZDY66");
  Parm(66, L"pj", L"未设置", L"配筋", 4);
  Com(67, 2, 102, L"L67");  // a type not configured
  CCheckGJIsPJ rule;
  const std::vector<Found> expected{{61, 2, "KZ61未设置配筋"}, {63, 2, "KZ63未设置配筋"}, {66, 2, "ZDY66未设置配筋"}};
  EXPECT_EQ(Rows(RunProject(rule)), expected);
}

// KZ68 has no rebar and would be reported in an open project. Once the project is closed the data
// cannot be had, and that must not be read as rebar that is not set.
TEST_F(RebarSetTest, WithoutAProjectNoSetIsGivenAndNothingIsJudged) {
  WriteConfig("[CheckGJIsPJ]\nNeedCheckGJ=201\n");
  Com(68, 2, 201, L"KZ68");
  CCheckGJIsPJ rule;
  // The context and the caches are set up while the project is still open. CheckProject is then
  // called directly, because closing has to fall between the preparation and the check.
  PrepareContext(rule);
  RefreshComponentCaches();
  qzsuite::CloseProject();
  CheckFindingList out;
  rule.CheckProject(out);
  EXPECT_EQ(out.GetSize(), 0);
}

class ColumnStirrupTest : public RuleFixture {
 protected:
  void SetUp() override {
    RuleFixture::SetUp();
    WriteGraph(20101, "parm\tB\tTextParm\t2\t500\nparm\tH\tTextParm\t2\t500\noutline\trect\tB\tH\n");
    WriteGraph(20201, "parm\tR\tTextParm\t2\t300\noutline\tcircle\tR\n");
  }
  // Empty bars write no "qbzj" row at all, rather than a row without value. The rule then has to
  // turn to the corner and side bars.
  void Column(int id, const CString& kj, const CString& bars, int vector = 20101) {
    Com(id, 2, 201, L"KZ" + N(id));
    Parm(id, L"VectorID", N(vector));
    Parm(id, L"kj", kj, L"箍筋", 3);
    if (!bars.IsEmpty()) Parm(id, L"qbzj", bars, L"全部纵筋", 3);
  }
};

// Column 72 fails because 4 x 8 = 32 is less than 36. Column 76 passes on diameter, 40 against 32,
// and on 15 x 32 = 480, so its spacing of 450 fails only on the limit of 400. Column 77 has no
// readable diameter and is left out, not reported as below 6.
TEST_F(ColumnStirrupTest, TheLimitsOnColumnsOfTheProject) {
  Column(71, L"A8@100/200", L"4C32");  // 4 x 8 = 32
  Column(72, L"A8@100/200", L"4C36+4C25");
  Column(73, L"A8@100/200", L"4C20+8C14");  // 200 <= 15 x 14, 500
  Column(74, L"A8@100/200", L"4C20+8C12");  // 200 > 180
  Column(75, L"A8@500", L"4C36");           // the diameter already fails
  Column(76, L"A10@450", L"4C32");          // above 400
  Column(77, L"A8", L"4C20");               // no "@": no diameter, not tested
  // A round column of diameter 600: its side is 600, not a chord of it.
  Column(78, L"A8@100/300", L"8C25", 20201);
  // The bars come from the corner and side rows instead: the thickest is 25, which 4 x 8 covers,
  // and the thinnest is 12, so the spacing of 200 exceeds 15 x 12 = 180.
  Column(79, L"A8@100/200", L"", 20101);  // no bars given
  Parm(79, L"jj", L"4C25", L"角筋", 3);
  Parm(79, L"bzbj", L"2C12", L"b边中部筋", 3);
  Com(80, 2, 201, L"KZ80");  // no stirrups at all
  CCheckZhuGJError rule;
  const std::vector<Found> expected{{72, 2, "KZ72箍筋信息与规范不符"},
                                    {74, 2, "KZ74箍筋信息与规范不符"},
                                    {75, 2, "KZ75箍筋信息与规范不符"},
                                    {76, 2, "KZ76箍筋信息与规范不符"},
                                    {79, 2, "KZ79箍筋信息与规范不符"}};
  EXPECT_EQ(Rows(RunProject(rule)), expected);
}

// The side follows the component's own values: H = 350 is shorter than the default B of 500. The
// circle with R = 300 counts with its diameter, 600.
TEST_F(ColumnStirrupTest, TheShortestSideOfTheSection) {
  Column(81, L"A8@100", L"4C20");
  OwnVectorParm(81, 20101, L"H", L"350");
  double side = 0;
  ASSERT_EQ(CCheckZhuGJError::GetSectionMinEdge(81, side), 1);
  EXPECT_DOUBLE_EQ(side, 350);
  Column(82, L"A8@100", L"4C20", 20201);
  ASSERT_EQ(CCheckZhuGJError::GetSectionMinEdge(82, side), 1);
  EXPECT_DOUBLE_EQ(side, 600);
  Com(83, 2, 201, L"KZ83");
  // The variable still holds 600 from the column before. Without a section the method returns 0
  // and also resets the side, so no old value can slip into a later comparison.
  EXPECT_EQ(CCheckZhuGJError::GetSectionMinEdge(83, side), 0);
  EXPECT_EQ(side, 0);
}

class SizeLimitTest : public RuleFixture {};

TEST_F(SizeLimitTest, EveryLimitHasADefaultAndAKeyTheFileLacksKeepsIt) {
  {
    CGJCCError rule;  // no file
    // The index of a limit is its position in the table, taken here by pointer difference. The
    // order of LimitIndex and of DefaultLimits therefore has to stay the same; an entry moved in
    // only one of them would give a limit the value of another.
    for (const auto& limit : CGJCCError::DefaultLimits())
      EXPECT_EQ(rule.LimitOf(static_cast<CGJCCError::LimitIndex>(&limit - &CGJCCError::DefaultLimits()[0])),
                limit.defaultValue)
          << CString(limit.key).ToUtf8();
  }
  // The file covers the different cases: a number with a unit, an empty value, a text without
  // digits, a plain number, and keys and a section that are not there. It has to be written before
  // the rule is made, since LimitOf is asked straight afterwards.
  WriteConfig(
      "[ZHU]\nKZJmzSize=350mm\nKZSideRatio=\n[LIANG]\nKLJmWidth=abc\n[BAN]\nWmbThickness=130\n");
  CGJCCError rule;
  EXPECT_EQ(rule.LimitOf(CGJCCError::KZJmzSize), 350) << "400mm reads 400";
  EXPECT_EQ(rule.LimitOf(CGJCCError::KZMinSize), 400) << "a missing key keeps its default, not the key before";
  EXPECT_EQ(rule.LimitOf(CGJCCError::KZSideRatio), 3) << "an empty value keeps its default";
  EXPECT_EQ(rule.LimitOf(CGJCCError::KLJmWidth), 0) << "a text without digits reads 0";
  EXPECT_EQ(rule.LimitOf(CGJCCError::WmbThickness), 130);
  EXPECT_EQ(rule.LimitOf(CGJCCError::EdgeHeight), 200);
}

TEST_F(SizeLimitTest, EachLimitAtAndBelow) {
  CGJCCError rule;
  // Builds a parameter set in memory, so that the Judge methods can be tested without components,
  // graphs or drawings. A name that is not in the rows is a parameter the component lacks.
  const auto parms = [](std::vector<std::pair<const wchar_t*, const wchar_t*>> rows) {
    auto set = std::make_unique<NDataModelDataSet>();
    set->AddField(L"parmname", ftString);
    set->AddField(L"parmvalue", ftString);
    for (const auto& row : rows) {
      const int r = set->InsertRow(0);
      set->SetAsString(L"parmname", r, row.first);
      set->SetAsString(L"parmvalue", r, row.second);
    }
    return set;
  };
  using L = CGJCCError;
  // The limits are set by hand, which keeps the expected texts independent of the defaults: each
  // message quotes the limit in force.
  rule.SetLimit(L::EdgeHeight, 200);
  rule.SetLimit(L::DjMinHeight, 300);
  rule.SetLimit(L::DjMaxHeight, 500);
  // Footings: single height, range and pair groups.
  EXPECT_TRUE(rule.JudgeFooting(503, 50302, L"DJ", *parms({{L"H1", L"200"}})).empty());
  EXPECT_EQ(rule.JudgeFooting(503, 50302, L"DJ", *parms({{L"H1", L"199"}})),
            std::vector<CString>{L"DJ截面尺寸小于200mm"});
  EXPECT_TRUE(rule.JudgeFooting(503, 50301, L"DJ", *parms({{L"H1", L"300"}, {L"H2", L"500"}})).empty());
  // Graph 50301 is held against a range with both ends allowed: 300 and 500 pass, 299 and 501 do
  // not. The message names the range, whichever end was missed.
  EXPECT_EQ(rule.JudgeFooting(503, 50301, L"DJ", *parms({{L"H1", L"300"}, {L"H4", L"501"}})),
            std::vector<CString>{L"DJ截面尺寸不在300~500范围内"});
  EXPECT_EQ(rule.JudgeFooting(503, 50301, L"DJ", *parms({{L"H2", L"299"}})),
            std::vector<CString>{L"DJ截面尺寸不在300~500范围内"});
  EXPECT_TRUE(rule.JudgeFooting(503, 50312, L"DJ", *parms({{L"H", L"100"}})).empty()) << "\"H\" is not \"h\"";
  EXPECT_TRUE(rule.JudgeFooting(501, 50106, L"DJ", *parms({{L"h1", L"200"}, {L"h3", L"200"}})).empty());
  EXPECT_EQ(rule.JudgeFooting(501, 50106, L"DJ", *parms({{L"h1", L"250"}})),
            std::vector<CString>{L"DJ截面尺寸小于200mm"})
      << "a missing h3 is 0";
  EXPECT_TRUE(rule.JudgeFooting(503, 59999, L"DJ", *parms({{L"H1", L"1"}})).empty()) << "not a listed graph";
  // Pile caps and rafts.
  rule.SetLimit(L::CTThickness, 500);
  rule.SetLimit(L::CTMinWidth, 700);
  rule.SetLimit(L::FBThickness, 250);
  // The width comes from R as a diameter: 2 x 350 = 700 just passes, 2 x 349 = 698 does not.
  // Thickness and width are judged separately, so the next call gives two findings.
  EXPECT_TRUE(rule.JudgePileCap(50402, 0, *parms({{L"H", L"500"}, {L"R", L"350"}})).empty());
  EXPECT_EQ(rule.JudgePileCap(50402, 0, *parms({{L"H", L"499"}, {L"R", L"349"}})),
            (std::vector<CString>{L"承台的厚度小于500mm", L"承台的最小宽度小于700mm"}));
  EXPECT_TRUE(rule.JudgeRaft(*parms({{L"hd", L"250"}})).empty());
  EXPECT_EQ(rule.JudgeRaft(*parms({{L"hd", L"249"}})), std::vector<CString>{L"筏板的厚度小于250mm"});
  // Walls: underground by type, above ground by grade.
  rule.SetLimit(L::DxsOutWall, 250);
  rule.SetLimit(L::DxsInWall, 200);
  rule.SetLimit(L::WallThickness1, 160);
  rule.SetLimit(L::WallThickness2, 140);
  // On floor -1 the wall type picks the limit, 250 for 302 and 200 for 303, and the grade in KZDJ
  // plays no part. Type 308 has no limit there.
  EXPECT_TRUE(rule.JudgeWall(302, -1, *parms({{L"hd", L"250"}})).empty());
  EXPECT_EQ(rule.JudgeWall(302, -1, *parms({{L"hd", L"249"}})), std::vector<CString>{L"地下室外墙的厚度小于250mm"});
  EXPECT_EQ(rule.JudgeWall(303, -1, *parms({{L"KZDJ", L"1"}, {L"hd", L"199"}})),
            std::vector<CString>{L"地下室内墙的厚度小于200mm"});
  EXPECT_TRUE(rule.JudgeWall(308, -1, *parms({{L"hd", L"100"}})).empty());
  // Above ground the grade picks the limit: grade 2 takes 160 and grade 4 takes 140. Grades 0 and
  // 5 have none, so even a thickness of 10 passes.
  EXPECT_EQ(rule.JudgeWall(302, 2, *parms({{L"KZDJ", L"2"}, {L"hd", L"159"}})),
            std::vector<CString>{L"墙的厚度小于160mm"});
  EXPECT_TRUE(rule.JudgeWall(302, 2, *parms({{L"KZDJ", L"2"}, {L"hd", L"160"}})).empty());
  EXPECT_EQ(rule.JudgeWall(303, 1, *parms({{L"KZDJ", L"4"}, {L"hd", L"139"}})),
            std::vector<CString>{L"墙的厚度小于140mm"});
  EXPECT_TRUE(rule.JudgeWall(303, 1, *parms({{L"KZDJ", L"0"}, {L"hd", L"10"}})).empty());
  EXPECT_TRUE(rule.JudgeWall(303, 1, *parms({{L"KZDJ", L"5"}, {L"hd", L"10"}})).empty());
  // Columns.
  rule.SetLimit(L::KZJmzSize, 300);
  rule.SetLimit(L::KZMinSize, 400);
  rule.SetLimit(L::KZSideRatio, 1);
  // The arguments are grade and the two sides. 600 / 300 = 2 exceeds the ratio of 1, while equal
  // sides give exactly 1 and pass. Grade 4 is held to KZJmzSize, grade 2 to the larger KZMinSize.
  EXPECT_EQ(rule.JudgeColumn(4, 300, 600), std::vector<CString>{L"柱的截面长边与短边的边长比大于1"});
  EXPECT_EQ(rule.JudgeColumn(4, 299, 299), std::vector<CString>{L"柱的截面尺寸小于300mm"});
  EXPECT_EQ(rule.JudgeColumn(2, 399, 399), std::vector<CString>{L"柱的截面尺寸小于400mm"});
  EXPECT_TRUE(rule.JudgeColumn(2, 400, 400).empty());
  rule.SetLimit(L::KZSideRatio, 3);
  // Grade 0 brings no size message, even for a side of 0, so only the ratio is left to report.
  EXPECT_EQ(rule.JudgeColumn(0, 0, 500), std::vector<CString>{L"柱的截面长边与短边的边长比大于3"}) << "a zero side";
  EXPECT_TRUE(rule.JudgeColumn(0, 0, 0).empty()) << "0 / 0 exceeds nothing";
  // Beams.
  rule.SetLimit(L::KLJmWidth, 200);
  rule.SetLimit(L::KLJmRatio, 4);
  rule.SetLimit(L::CLJmWidth, 150);
  // The arguments are type, width and height. A width of 0 fails both the width and the ratio. 800
  // / 200 = 4 still passes, 801 does not. Type 102 has only a width limit, so 150 by 3000 passes,
  // and 113 has none.
  EXPECT_EQ(rule.JudgeBeam(101, 0, 500),
            (std::vector<CString>{L"梁的截面宽度小于200mm", L"梁的截面高宽比大于4"}));
  EXPECT_TRUE(rule.JudgeBeam(101, 200, 800).empty());
  EXPECT_EQ(rule.JudgeBeam(101, 200, 801), std::vector<CString>{L"梁的截面高宽比大于4"});
  EXPECT_EQ(rule.JudgeBeam(102, 149, 300), std::vector<CString>{L"次梁的截面宽度小于150mm"});
  EXPECT_TRUE(rule.JudgeBeam(102, 150, 3000).empty());
  EXPECT_TRUE(rule.JudgeBeam(113, 10, 3000).empty());
}

TEST_F(SizeLimitTest, FootingsOnlyOnTheFoundationFloorsPileCapsAndRaftsEverywhere) {
  WriteConfig("[JICHU]\nEdgeHeight=200\nCTThickness=500\nFBThickness=250\n");
  // The three footings are alike, with H1 = 150 below the limit of 200. Only the floor differs, so
  // the missing finding for 93 can come from nothing else.
  for (const auto& [id, floor] : std::vector<std::pair<int, int>>{{91, 1}, {92, 2}, {93, 3}}) {
    Com(id, floor, 503, L"DJ" + N(id));
    Parm(id, L"VectorID", L"50302");
    OwnVectorParm(id, 50302, L"H1", L"150");
  }
  Com(94, 3, 504, L"CT94");
  Parm(94, L"VectorID", L"50402");
  OwnVectorParm(94, 50402, L"H", L"400");
  // R = 400 makes the cap 800 wide, so only its thickness of 400 is reported.
  OwnVectorParm(94, 50402, L"R", L"400");
  Com(95, 3, 507, L"FB95");
  Parm(95, L"hd", L"200");
  CGJCCError rule;
  const std::vector<Found> expected{{91, 1, "DJ91截面尺寸小于200mm"},
                                    {92, 2, "DJ92截面尺寸小于200mm"},
                                    {94, 3, "承台的厚度小于500mm"},
                                    {95, 3, "筏板的厚度小于250mm"}};
  EXPECT_EQ(Rows(RunProject(rule)), expected) << "show ids -1 and 1 carry footings, 2 does not";
}

TEST_F(SizeLimitTest, ColumnsByTheirOwnSectionRowsAndBeamsByTheirGraph) {
  WriteConfig("[ZHU]\nKZMinSize=400\nKZSideRatio=3\n[LIANG]\nKLJmWidth=200\nKLJmRatio=4\n");
  // KZ96 has no VectorID: its B and H are found by their rows under graph 20101. KZ97 has its B =
  // 100 under 20201 and is not judged by it. The ratio of KZ96, 600 / 350, stays below 3, so only
  // the size is reported.
  Com(96, 2, 201, L"KZ96");
  Parm(96, L"KZDJ", L"2");
  OwnVectorParm(96, 20101, L"B", L"350");
  OwnVectorParm(96, 20101, L"H", L"600");
  Com(97, 2, 201, L"KZ97");  // another section graph
  OwnVectorParm(97, 20201, L"B", L"100");
  // The beam is read through its VectorID and fails twice: 150 is below 200, and 650 / 150 is
  // about 4.3 against 4. Unlike the section sizes of rule 104, each broken limit gives a finding
  // of its own.
  Com(98, 2, 101, L"KL98");
  Parm(98, L"VectorID", L"10101");
  OwnVectorParm(98, 10101, L"B", L"150");
  OwnVectorParm(98, 10101, L"H", L"650");
  Com(99, 2, 304, L"QTQ99");  // a masonry wall is not judged
  Parm(99, L"hd", L"50");
  CGJCCError rule;
  const std::vector<Found> expected{
      {96, 2, "柱的截面尺寸小于400mm"}, {98, 2, "梁的截面宽度小于200mm"}, {98, 2, "梁的截面高宽比大于4"}};
  EXPECT_EQ(Rows(RunProject(rule)), expected);
}

}  // namespace
}  // namespace mctest
