// The data rule runner and its fourteen checks, each as a table of cases
// with the edge cases of the grades, covers, texts and quantities.
#include <gtest/gtest.h>

#include "modelcheck/datarules/CheckDataLogic.h"
#include "modelcheck/engine/CloudCheckProgressModel.h"
#include "modelcheck_fixture.h"
#include "suite/qzprojdb/CAccessProject_FloorDJXSTable.h"
#include "suite/qzprojdb/CAccessProject_ProjectInfoTable.h"

namespace mctest {
namespace {

// One run of digits is read, so C7.5 gives 7 and 5/C30 gives 5, while letters in front, as in
// LC40, are passed over. GetGradeNumber answers 0 for a text without a number; ReadGradeNumber
// returns false there, which tells an unreadable text from a grade.
TEST(GradeNumberTest, TheFirstNumberBeforeTheSlash) {
  const struct {
    const wchar_t* text;
    int number;
    bool readable;
  } cases[] = {{L"C30", 30, true},  {L"C25/F6", 25, true}, {L"", 0, false},       {L"30", 30, true},
               {L"C", 0, false},    {L"C100", 100, true},  {L"C7.5", 7, true},    {L"C30P8", 30, true},
               {L"$tqd", 0, false}, {L"5/C30", 5, true},   {L"LC40", 40, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(CCheckDataLogic::GetGradeNumber(c.text), c.number) << CString(c.text).ToUtf8();
    int grade = -1;
    EXPECT_EQ(CCheckDataLogic::ReadGradeNumber(c.text, grade), c.readable) << CString(c.text).ToUtf8();
  }
}

class DataTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    // Floor id and shown number differ: id 1 is shown as -1, id 2 as 1 and id 3 as 2. Findings
    // carry the id, while a message names the shown floor, so 第1层 means floor id 2.
    AddFloor(1, -1, L"-1");
    AddFloor(2, 1, L"1");
    AddFloor(3, 2, L"2");
  }
  // A component on a floor that the runner finds in a drawing.
  void Com(int id, int floorId, int type, const CString& name) {
    AddComponent(id, floorId, type, name);
    drawing_.append(id);
  }
  // The findings of one check type in a normal run over every floor and type.
  CheckFindingList Run(int type, int recheck = 0, const CCheckResultMap& previous = {}) {
    CCheckDataLogic data;
    data.checkTypes = {type};
    data.floors = {1, 2, 3};
    // The floor default kinds 200 and 500 are not in this selection, yet check 100 is expected to
    // report them: it compares the floors' rows, not components.
    data.comTypesSelected = {101, 102, 104, 111, 112, 113, 201, 203, 301, 302, 303, 304, 401, 408, 501, 507};
    data.drawingComponents = drawing_;
    data.SetRecheckResults(recheck, previous);
    CCheckResultMap results;
    data.Run(nullptr, results);
    // A type without an entry and a type with an empty one both come back as an empty list. The
    // list is returned by value because results ends with this call.
    const CheckFindingList* list = results.Get(type);
    return list ? *list : CheckFindingList();
  }
  static std::vector<int> ComIds(const CheckFindingList& list) {
    std::vector<int> ids;
    for (const auto& f : list) ids.push_back(f.comId);
    return ids;
  }
  static CCheckResultMap Previous(int type, const CheckFindingList& list) {
    CCheckResultMap map;
    map.Merge(type, list);
    return map;
  }
  // Filled by Com alone, so a component made with AddComponent counts as not drawn. SetUp does not
  // empty it: a test that calls SetUp again keeps the ids gathered before.
  AcArray<int> drawing_;
};

// A listed type with a grade above 0 is the finding, so GZ2 with grade 0 stays out. Type 113 of
// the second list joins for standard 2 alone. The standard changes between runs on the same
// project, so each run has to read it anew.
TEST_F(DataTest, SeismicGradeUsesTheSecondListOnlyUnderTheSixteenStandard) {
  WriteConfig("[CheckKZDJ]\nKZModeComType=203\nNOTKZModeComType=113\n");
  Com(1, 2, 203, L"GZ1");  // in K
  Com(2, 2, 113, L"QL1");  // in N only
  Com(3, 2, 201, L"KZ1");  // in neither
  Com(4, 2, 203, L"GZ2");  // grade 0
  AddComponent(5, 2, 203, L"GZ3");  // not in a drawing
  for (int id : {1, 2, 3, 5}) AddParm(id, L"KZDJ", L"3");
  AddParm(4, L"KZDJ", L"0");
  for (const auto& [standard, expected] : {std::pair{L"0", std::vector<int>{1}}, std::pair{L"1", std::vector<int>{1}},
                                           std::pair{L"2", std::vector<int>{1, 2}}}) {
    ASSERT_TRUE(CAccessProject_ProjectInfoTable().SetParmValue(L"GangJinMode", standard));
    const CheckFindingList found = Run(1);
    EXPECT_EQ(ComIds(found), expected) << CString(standard).ToUtf8();
    if (!found.IsEmpty()) {
      EXPECT_EQ(found[0].message, CString(L"GZ1抗震等级不合理"));
      EXPECT_EQ(found[0].checkType, 1);
      EXPECT_EQ(found[0].floorId, 2);
      EXPECT_TRUE(found[0].handle.isNull());
    }
  }
}

// All three have the same type and grade, so only the floor can part them: show ids -1 and 1 count
// as foundation floors, show id 2 does not.
TEST_F(DataTest, AFoundationKindAwayFromTheFoundationFloorsIsDroppedByTheFiller) {
  WriteConfig("[CheckKZDJ]\nKZModeComType=104\n");
  Com(1, 3, 104, L"JCL1");  // show id 2
  Com(2, 2, 104, L"JCL2");  // show id 1
  Com(3, 1, 104, L"JCL3");  // show id -1
  for (int id : {1, 2, 3}) AddParm(id, L"KZDJ", L"2");
  EXPECT_EQ(ComIds(Run(1)), (std::vector<int>{2, 3}));
}

class FloorGradeTest : public DataTest {
 protected:
  // The row on floor 0 gives the kind a C30 that belongs to no single floor. A "-" adds no row for
  // its floor, which differs from an empty text: that adds a row with an unreadable grade.
  void Grades(int kind, const CString& component, const std::vector<CString>& byFloor) {
    AddFloorRebar(0, kind, component, L"C30");
    for (std::size_t i = 0; i < byFloor.size(); ++i)
      if (byFloor[i] != L"-") AddFloorRebar(static_cast<int>(i) + 1, kind, component, byFloor[i]);
  }
};

TEST_F(FloorGradeTest, AHigherGradeAboveALowerOneIsReportedOnTheUpperFloor) {
  // In "unreadable" floor 3 is not compared past floor 2 with the C30 of floor 1, nor does floor 2
  // fall back on the C30 of floor 0; either would report floor 3. In the foundation cases the
  // grade also rises on floor 3, but that floor is shown as 2 and is no foundation floor.
  const struct {
    const char* name;
    int kind;
    std::vector<CString> grades;  // floors 1, 2, 3 ("-": no row of its own)
    std::vector<int> floors;      // of the findings
  } cases[] = {
      {"rising", 200, {L"C30", L"C30", L"C35"}, {3}},
      {"falling", 200, {L"C35", L"C30", L"C30"}, {}},
      {"equal", 200, {L"C30", L"C30", L"C30"}, {}},
      {"inherits", 200, {L"C30", L"-", L"C35"}, {3}},
      {"unreadableBelow", 200, {L"", L"C30", L"C35"}, {3}},
      {"unreadable", 200, {L"C30", L"待定", L"C35"}, {}},
      // Foundations: only where the upper floor is a foundation floor.
      {"foundation", 500, {L"C30", L"C35", L"C40"}, {2}},
      {"foundationBeam", 104, {L"C30", L"C35", L"C40"}, {2}},
  };
  for (const auto& c : cases) {
    // Each case needs an empty project, or the rows of the case before would still be there. The
    // framework has already called SetUp once and calls TearDown after the test, so this order
    // keeps the calls paired.
    TearDown();
    SetUp();
    Grades(c.kind, c.kind == 200 ? L"柱" : L"基础", c.grades);
    const CheckFindingList found = Run(100);
    std::vector<int> floors;
    for (const auto& f : found) floors.push_back(f.floorId);
    EXPECT_EQ(floors, c.floors) << c.name;
    if (!found.IsEmpty()) {
      // The finding is about a floor's default for a kind, so it has no component id, and the
      // component type field holds the kind.
      EXPECT_EQ(found[0].comId, 0) << c.name;
      EXPECT_EQ(found[0].comType, c.kind) << c.name;
    }
  }
}

TEST_F(FloorGradeTest, TheFindingNamesTheKindAndTheFloorBelow) {
  Grades(200, L"柱", {L"C30", L"C30", L"C35"});
  const CheckFindingList found = Run(100);
  ASSERT_EQ(found.GetSize(), 1);
  EXPECT_EQ(found[0].message, CString(L"柱砼等级高于第1层的砼等级"));
  EXPECT_EQ(found[0].comName, CString(L"柱"));
}

TEST_F(FloorGradeTest, ARecheckComparesTheNamedFloorWithTheFloorBelowIt) {
  Grades(200, L"柱", {L"C30", L"C30", L"C35"});
  // Floor and kind are all that the re-check needs from the old finding; its message, name and
  // handle stay unset here.
  ComIdErrorInfo old;
  old.floorId = 3;
  old.comType = 200;
  const CheckFindingList again = Run(100, 1, Previous(100, {old}));
  ASSERT_EQ(again.GetSize(), 1) << "what still holds is found again";
  EXPECT_EQ(again[0].floorId, 3);
}

// The slab's C35 is compared with each beam, column and wall on floor 2. KL1 has C30; KZ1 says
// $tqd and takes the C25 of the floor's row for kind 200. Q1 says $tqd too, but its kind has no
// row, so there is nothing to compare. An equal grade is no finding.
TEST_F(DataTest, ASlabOfAHigherGradeThanABeamOrColumnOfItsFloorIsReported) {
  AddFloorRebar(2, 200, L"柱", L"C25");
  Com(1, 2, 401, L"B1");
  Com(2, 2, 101, L"KL1");
  Com(3, 3, 101, L"KL2");   // another floor
  Com(4, 2, 201, L"KZ1");   // floor default C25
  Com(5, 2, 102, L"L1");    // equal grade
  Com(6, 2, 302, L"Q1");    // floor default missing: unreadable
  Com(7, 2, 408, L"B2");    // unreadable itself
  AddParm(1, L"TQD", L"C35");
  AddParm(2, L"TQD", L"C30");
  AddParm(3, L"TQD", L"C20");
  AddParm(4, L"TQD", L"$tqd");
  AddParm(5, L"TQD", L"C35");
  AddParm(6, L"TQD", L"$tqd");
  AddParm(7, L"TQD", L"");
  const CheckFindingList found = Run(101);
  ASSERT_EQ(found.GetSize(), 2);
  EXPECT_EQ(found[0].message, CString(L"B1砼等级高于KL1的砼等级"));
  EXPECT_EQ(found[1].message, CString(L"B1砼等级高于KZ1的砼等级")) << "beams first, then columns and walls";
  EXPECT_EQ(found[0].comId, 1);
  EXPECT_EQ(found[0].floorId, 2);
  EXPECT_EQ(found[0].comType, 401);

  // The old finding names the slab alone, not the beam or column it was compared with. One old
  // finding therefore brings back both: the slab is run against its whole floor again.
  ComIdErrorInfo old;
  old.comId = 1;
  EXPECT_EQ(Run(101, 1, Previous(101, {old})).GetSize(), 2) << "a re-check of the slab compares it again";
}

// The cushion findings come under type 101, the same as the slab's. C15 itself passes. The text
// $dcdj stands for the floor's cushion row, so FB1 gets C20 and is reported, while DJ3 on floor 2
// finds no row and is skipped. KZ1 has C20 too, but its type is not listed.
TEST_F(DataTest, ACushionAboveC15OfAListedTypeIsReported) {
  WriteConfig("[CheckJICHUGJTQD]\nNeedCheckComType=501;507\n");
  AddFloorRebar(1, -1, L"垫层", L"C20");
  Com(1, 1, 501, L"DJ1");
  Com(2, 1, 501, L"DJ2");
  Com(3, 1, 507, L"FB1");
  Com(4, 1, 201, L"KZ1");
  Com(5, 2, 501, L"DJ3");  // floor 2 has no cushion default
  AddParm(1, L"DCTQD", L"C20");
  AddParm(2, L"DCTQD", L"C15");
  AddParm(3, L"DCTQD", L"$dcdj");
  AddParm(4, L"DCTQD", L"C20");
  AddParm(5, L"DCTQD", L"$dcdj");
  const CheckFindingList found = Run(101);
  EXPECT_EQ(ComIds(found), (std::vector<int>{1, 3}));
  EXPECT_EQ(found[0].message, CString(L"DJ1垫层砼等级大于15"));
}

// In class 2 a beam needs 25 at C30 and 30 at C25, a slab 20 at C30, and a cover equal to the
// least one passes. Grades 26 to 29 fall between the two steps, so C28 with a cover of 5 gives
// nothing. $tqd and $bhc take the values of the floor's row for the kind.
TEST_F(DataTest, CoverAgainstTheEnvironmentClassAndTheGrade) {
  WriteConfig("[CheckBHCHD]\nBANQIANG=401;302\nLIANGZHU=101;201\nJICHULIANG=104\nJICHU=501\n");
  SetProjectInfo(L"GCLB", L"2");
  AddFloorRebar(2, 100, L"梁", L"C30", L"28");
  AddFloorRebar(2, 200, L"柱", L"C30");  // no cover default
  const struct {
    int id;
    int type;
    const wchar_t* grade;
    const wchar_t* cover;
    bool reported;
  } cases[] = {
      {1, 101, L"C30", L"24", true},    // least 25
      {2, 101, L"C30", L"25", false},
      {3, 101, L"C25", L"29", true},    // least 30
      {4, 101, L"C28", L"5", false},    // 26 to 29 not checked
      {5, 401, L"C30", L"19", true},    // least 20
      {6, 101, L"$tqd", L"24", true},   // the floor's grade C30
      {7, 101, L"C30", L"$bhc", false},  // the floor's cover 28
      {8, 201, L"C30", L"$bhc", false},  // no floor cover: not a cover of 0
      {9, 101, nullptr, L"10", false},  // no grade at all
      {10, 113, L"C30", L"5", false},   // in no list
  };
  for (const auto& c : cases) {
    Com(c.id, 2, c.type, L"C" + N(c.id));
    // A null grade adds no parameter at all. Case 9 shows that this is not the same as $tqd: with
    // the floor's C30 its cover of 10 would be reported, without a grade it is not examined.
    if (c.grade) AddParm(c.id, L"TQD", c.grade);
    AddParm(c.id, L"bhc", c.cover);
  }
  std::vector<int> expected;
  for (const auto& c : cases)
    if (c.reported) expected.push_back(c.id);
  const CheckFindingList found = Run(102);
  EXPECT_EQ(ComIds(found), expected);
  ASSERT_FALSE(found.IsEmpty());
  EXPECT_EQ(found[0].message, CString(L"C1保护层厚度不符合规范"));
}

// The same kind of component with a cover as small as 5 passes here, so class 1 must yield no
// least value for the foundation list rather than that of another class.
TEST_F(DataTest, FoundationsHaveNoLeastCoverInClassOne) {
  WriteConfig("[CheckBHCHD]\nJICHU=501\n");
  SetProjectInfo(L"GCLB", L"1");
  Com(1, 1, 501, L"DJ1");
  AddParm(1, L"TQD", L"C30");
  AddParm(1, L"bhc", L"5");
  EXPECT_TRUE(Run(102).IsEmpty());
}

CString LapXml(const std::vector<std::tuple<const wchar_t*, int, int>>& rows) {
  auto set = CAccessProject_FloorDJXSTable::GetMiniDataSet();
  for (const auto& [range, sp, sz] : rows) {
    const int r = set->InsertRow(0);
    set->SetAsString(L"zjfw", r, range);
    set->SetAsInteger(L"spvalue", r, sp);
    set->SetAsInteger(L"szvalue", r, sz);
  }
  return set->SaveDataSetXMLBuf_NoDelete();
}

// Three of the five ranges of KZ1 hold 22, each of them as an end, so the ends belong to the
// range. Two findings are expected, so the method values decide among the three. One component can
// be reported once per row.
TEST_F(DataTest, ALapSpliceRangeHoldingTwentyTwoWithTheOffendingMethodIsReported) {
  Com(1, 2, 201, L"KZ1");
  AddParm(1, L"DJXS",
          LapXml({{L"12-22", 1, 0}, {L"22-32", 0, 1}, {L"12-20", 1, 1}, {L"25-32", 1, 1}, {L"22-22", 0, 0}}));
  Com(2, 2, 201, L"KZ2");
  // None of these texts is a range of two numbers: a single number, letters, three parts and
  // nothing. Such rows are passed over even with both methods set, and so is the whole text of
  // KZ3, which cannot be read as a data set.
  AddParm(2, L"DJXS", LapXml({{L"22", 1, 1}, {L"a-b", 1, 1}, {L"12-22-32", 1, 1}, {L"", 1, 1}}));
  Com(3, 2, 201, L"KZ3");
  AddParm(3, L"DJXS", L"<not a data set");
  const CheckFindingList found = Run(3);
  EXPECT_EQ(ComIds(found), (std::vector<int>{1, 1}));
  EXPECT_EQ(found[0].message, CString(L"KZ1搭接方式不符合施工工艺要求"));
}

// A text is judged only if the parameter is of kind 3, its display name ends in 筋 and its name has
// a pattern. 4C lacks the diameter and C10@ the spacing; a small c, as in c10@150, is accepted.
// The message joins the component's name and the parameter's display name.
TEST_F(DataTest, ARebarTextThatDoesNotMatchItsPatternIsReported) {
  Com(1, 2, 201, L"KZ1");
  AddParm(1, L"jbzj", L"4C22", L"角筋", 3);
  AddParm(1, L"gj", L"A8@100/200(4)", L"箍筋", 3);
  AddParm(1, L"bhzj", L"4C", L"b边中部筋", 3);       // reported
  AddParm(1, L"gj", L"A8-100", L"箍筋", 1);          // no rebar parameter
  AddParm(1, L"zj", L"4X22", L"纵筋说明", 3);         // display name does not end in 筋
  AddParm(1, L"bz", L"随便", L"备注筋", 3);           // no pattern
  Com(2, 2, 401, L"B1");
  AddParm(2, L"sbgj", L"C10@", L"板顶钢筋", 3);      // reported
  AddParm(2, L"dbgj", L"c10@150", L"板底钢筋", 3);
  const CheckFindingList found = Run(107);
  ASSERT_EQ(found.GetSize(), 2);
  EXPECT_EQ(found[0].message, CString(L"KZ1b边中部筋格式不合法"));
  EXPECT_EQ(found[1].message, CString(L"B1板顶钢筋格式不合法"));
}

// The component type picks the rule, and the rules disagree on the same rows: a lone empty edge
// satisfies rule A, while rule B does not count an empty one. Case 9 is reported like case 8
// because the Arc row is ignored and leaves just the Line with 1. Without section rows there is no
// custom section to judge.
TEST_F(DataTest, ACustomSectionWithoutAnEdgePropertyIsReportedByTheRuleOfItsPlace) {
  WriteConfig("[CheckGJSelfJMNoEdgeProp]\nNeedCheckComType=301;302;303;304\n");
  const struct {
    int id;
    int type;
    std::vector<std::pair<const wchar_t*, const wchar_t*>> edges;
    bool reported;
  } cases[] = {
      {1, 301, {{L"Line", L"1"}, {L"PLine", L"2"}}, true},    // rule A
      {2, 301, {{L"Line", L"1"}, {L"Line", L"4"}}, false},
      {3, 301, {{L"Line", L""}}, false},                      // A: empty counts as set
      {4, 302, {{L"Line", L""}, {L"Line", L"3"}}, true},      // rule B: empty does not
      {5, 302, {{L"Line", L"1"}}, false},
      {6, 303, {{L"Line", L"1"}, {L"Line", L"3"}}, true},     // rule C
      {7, 303, {{L"Line", L"2"}}, false},
      {8, 304, {{L"Line", L"1"}, {L"PLine", L"1"}}, true},    // rule D
      {9, 304, {{L"Line", L"1"}, {L"Arc", L"5"}}, true},      // not an edge row
      {10, 201, {{L"Line", L"1"}}, false},                    // not listed
      {11, 301, {}, false},                                   // no section rows
  };
  for (const auto& c : cases) {
    Com(c.id, 2, c.type, L"S" + N(c.id));
    for (const auto& [mode, value] : c.edges) AddVectorParm(c.id, mode, value);
  }
  // The expected ids keep the table's order, and the vectors are compared element by element, so
  // the findings must also come in the order in which the components were added.
  std::vector<int> expected;
  for (const auto& c : cases)
    if (c.reported) expected.push_back(c.id);
  const CheckFindingList found = Run(131);
  EXPECT_EQ(ComIds(found), expected);
  ASSERT_FALSE(found.IsEmpty());
  EXPECT_EQ(found[0].message, CString(L"S1未设置自定义断面边属性"));
}

// The test writes no list of types to check. A missing list means that no type is checked, not
// that every type is.
TEST_F(DataTest, ACustomSectionCheckWithoutListSkipsEveryComponent) {
  Com(1, 2, 301, L"S1");
  AddVectorParm(1, L"Line", L"1");
  EXPECT_TRUE(Run(131).IsEmpty());
}

// Codes such as 01 and 010001 are no real items, 0001 and 00010001 are. One real item among the
// rows is enough, so KZ2 passes in spite of its 01. KZ3 has no rows and is not reported by this
// check.
TEST_F(DataTest, AComponentWithRowsButNoRealItemIsReported) {
  WriteConfig("[CheckGJNoQDDE]\nNoNeedCheckComType=601\n");
  Com(1, 2, 201, L"KZ1");
  AddQdde(1, L"01");
  AddQdde(1, L"010001");
  Com(2, 2, 201, L"KZ2");
  AddQdde(2, L"01");
  AddQdde(2, L"00010001");
  Com(3, 2, 201, L"KZ3");  // no rows at all
  Com(4, 2, 601, L"M1");   // excluded type
  AddQdde(4, L"01");
  Com(5, 2, 201, L"KZ5");
  AddQdde(5, L"0001");
  const CheckFindingList found = Run(130);
  EXPECT_EQ(ComIds(found), std::vector<int>{1});
  EXPECT_EQ(found[0].message, CString(L"KZ1未套清单或定额"));
}

// The texts behind the handle are length, count and quantity. A length of 0.5 is reported just as
// -3 is, while 3000 passes. The two checks judge their columns separately: 2A has a short length
// but a count of 2, so only 2B appears in both.
TEST_F(DataTest, BarLengthAndCountReportEachRowNotAboveZeroWithItsHandle) {
  Com(1, 2, 101, L"KL1");
  AddGraphicResult(1, L"2A", L"0.5", L"2", L"1");
  AddGraphicResult(1, L"2B", L"-3", L"0", L"1");
  AddGraphicResult(1, L"2C", L"3000", L"2", L"1");
  const CheckFindingList lengths = Run(127);
  ASSERT_EQ(lengths.GetSize(), 2);
  EXPECT_EQ(lengths[0].handle, AcDbHandle(0x2A));
  EXPECT_EQ(lengths[1].handle, AcDbHandle(0x2B));
  EXPECT_EQ(lengths[0].message, CString(L"KL1存在钢筋长度小于等于0"));
  const CheckFindingList counts = Run(128);
  ASSERT_EQ(counts.GetSize(), 1);
  EXPECT_EQ(counts[0].handle, AcDbHandle(0x2B));
  EXPECT_EQ(counts[0].message, CString(L"KL1存在钢筋根数小于等于0"));
}

TEST_F(DataTest, ARecheckFindsAgainWhatStillHoldsByComponentAndHandle) {
  Com(1, 2, 101, L"KL1");
  AddGraphicResult(1, L"2A", L"0", L"2", L"1");
  AddGraphicResult(1, L"2B", L"0", L"2", L"1");
  // Bar 2A still has length 0 and would be found by a normal run. The old finding names 2B, so the
  // re-check must return that bar alone; matching by component only would give two.
  ComIdErrorInfo old;
  old.comId = 1;
  old.handle = AcDbHandle(0x2B);
  const CheckFindingList again = Run(127, 1, Previous(127, {old}));
  ASSERT_EQ(again.GetSize(), 1);
  EXPECT_EQ(again[0].handle, AcDbHandle(0x2B));
  old.handle = AcDbHandle(0x2C);  // fixed: that bar is gone
  EXPECT_TRUE(Run(127, 1, Previous(127, {old})).IsEmpty());
}

// The sum decides, not the single row: 2 and -2 on handle 2A make 0 and are reported, though the
// first row is above zero. The two zero rows of 1A give one finding. The row without a handle has
// quantity 0 and must not form a group of its own.
TEST_F(DataTest, ResultQuantitiesAreSummedPerHandle) {
  Com(1, 2, 101, L"KL1");
  Com(2, 2, 101, L"KL2");
  AddGraphicResult(1, L"1A", L"1", L"1", L"0");
  AddGraphicResult(1, L"1A", L"1", L"1", L"0");
  AddGraphicResult(1, L"1B", L"1", L"1", L"3");
  AddGraphicResult(2, L"2A", L"1", L"1", L"2");
  AddGraphicResult(2, L"2A", L"1", L"1", L"-2");
  AddGraphicResult(2, L"", L"1", L"1", L"0");  // no handle: not a group
  const CheckFindingList found = Run(129);
  ASSERT_EQ(found.GetSize(), 2);
  EXPECT_EQ(found[0].handle, AcDbHandle(0x1A));
  EXPECT_EQ(found[1].handle, AcDbHandle(0x2A));
  EXPECT_EQ(found[1].message, CString(L"KL2存在计算结果小于等于0"));
}

// Bill rows (清单) are judged by 136 and entity rows (实体) by 137, so the same component can appear
// in both. The quantity is compared as a number, which makes 0.000 a zero. KZ2 holds only the code
// 01, so its zero is not looked at.
TEST_F(DataTest, AZeroBillOrEntityQuantityGivesOneFindingPerComponent) {
  Com(1, 2, 201, L"KZ1");
  AddQdde(1, L"0001");
  AddResult(1, L"3A", L"清单", L"0", L"m3");
  AddResult(1, L"3B", L"清单", L"0", L"m3");
  AddResult(1, L"3C", L"实体", L"0.000", L"m3");
  Com(2, 2, 201, L"KZ2");  // no real item: not examined
  AddQdde(2, L"01");
  AddResult(2, L"4A", L"清单", L"0", L"m3");
  Com(3, 2, 201, L"KZ3");
  AddQdde(3, L"00010001");
  AddResult(3, L"5A", L"清单", L"1.2", L"m3");
  const CheckFindingList bills = Run(136);
  ASSERT_EQ(bills.GetSize(), 1);
  EXPECT_EQ(bills[0].comId, 1);
  EXPECT_EQ(bills[0].handle, AcDbHandle(0x3A)) << "the first row's";
  EXPECT_EQ(bills[0].message, CString(L"KZ1清单定额工程量为0"));
  const CheckFindingList entities = Run(137);
  ASSERT_EQ(entities.GetSize(), 1);
  EXPECT_EQ(entities[0].handle, AcDbHandle(0x3C));
  EXPECT_EQ(entities[0].message, CString(L"KZ1实体实物量工程量为0"));
}

// The comparison is case-sensitive: M2 is reported although m2 is listed. Unlike the zero
// quantities, each row gives its own finding, so KZ1 appears twice.
TEST_F(DataTest, AUnitOutsideTheSupportedListIsReportedPerRow) {
  WriteConfig("[CheckQDDEUnit]\nAllSupportUnit=m;m2;m3\n");
  Com(1, 2, 201, L"KZ1");
  AddResult(1, L"6A", L"清单", L"1", L"M2");
  AddResult(1, L"6B", L"清单", L"1", L"m2");
  AddResult(1, L"6C", L"清单", L"1", L"t");
  const CheckFindingList found = Run(132);
  ASSERT_EQ(found.GetSize(), 2);
  EXPECT_EQ(found[0].handle, AcDbHandle(0x6A));
  EXPECT_EQ(found[1].handle, AcDbHandle(0x6C));
  EXPECT_EQ(found[0].message, CString(L"KZ1实体计量项的计量单位有误"));
}

TEST_F(DataTest, TheRunnerMergesEverySelectedTypeReportsItsCountAndStopsBetweenTypes) {
  WriteModuleTable({{101, L"砼等级", 10, 3, 1}, {102, L"保护层", 10, 3, 1}, {1, L"抗震", 10, 3, 1}});
  Com(1, 2, 401, L"B1");
  Com(2, 2, 101, L"KL1");
  AddParm(1, L"TQD", L"C35");
  AddParm(2, L"TQD", L"C30");
  CCheckDataLogic data;
  // The order given here is not the order of the run: type 1 comes first and 102 last. Type 1 has
  // nothing to find and still gets an entry with a count of 0.
  data.checkTypes = {102, 101, 1};
  data.floors = {1, 2, 3};
  data.comTypesSelected = {101, 401};
  data.drawingComponents = drawing_;
  CCloudCheckProgressModel progress(nullptr, {});
  CCheckResultMap results;
  data.Run(&progress, results);
  ASSERT_EQ(results.GetSize(), 3) << "the fixed order, each selected type an entry";
  EXPECT_EQ(results.GetKeyAt(0), 1);
  EXPECT_EQ(results.GetKeyAt(1), 101);
  EXPECT_EQ(results.CountOf(1), 0);
  EXPECT_EQ(results.CountOf(101), 1);
  EXPECT_EQ(results.Get(101)->GetAt(0).checkType, 101);
  EXPECT_EQ(progress.TextOf(1), CString(L"共检测出0项"));
  EXPECT_EQ(progress.TextOf(101), CString(L"共检测出1项"));

  // A stop pressed during 101: 101 is merged, 102 does not run.
  class StopDuring : public CCloudCheckProgressModel {
   public:
    StopDuring() : CCloudCheckProgressModel(nullptr, {}) {}
    // The base class is called first so that the progress is recorded as usual. The stop is
    // requested from inside the update for 101, while that check is under way.
    void UpdateProgress(int type, const CString& text, double fraction) override {
      CCloudCheckProgressModel::UpdateProgress(type, text, fraction);
      if (type == 101) RequestStop();
    }
  } stopping;
  CCheckDataLogic second;
  second.checkTypes = {102, 101, 1};
  second.floors = {1, 2, 3};
  second.comTypesSelected = {101, 401};
  second.drawingComponents = drawing_;
  CCheckResultMap stopped;
  second.Run(&stopping, stopped);
  // The entries are those of types 1 and 101. For 102 Find gives -1, not an empty entry, so a
  // check that did not run can be told from one that found nothing.
  EXPECT_EQ(stopped.GetSize(), 2);
  EXPECT_EQ(stopped.CountOf(101), 1);
  EXPECT_EQ(stopped.Find(102), -1);

  // Without selected types the run adds no entries, and it accepts a null progress model.
  CCheckDataLogic nothing;
  CCheckResultMap none;
  nothing.Run(nullptr, none);
  EXPECT_EQ(none.GetSize(), 0);
}

TEST_F(DataTest, LinearLookupsGiveTheSameFindings) {
  WriteConfig("[CheckKZDJ]\nKZModeComType=203\n[CheckQDDEUnit]\nAllSupportUnit=m3\n");
  // The remainders spread hits and misses over the components. For type 1 the odd ids have the
  // listed 203 and grade 1 or 3; for 130 the ids 5, 10, 15 and 20 have no real item; for 132 the
  // ids 7 and 14 have m2; for 136 the ids 3, 6, 9, 12 and 18 have quantity 0, and 15 drops out
  // without a real item.
  for (int id = 1; id <= 20; ++id) {
    Com(id, 1 + id % 3, id % 2 ? 203 : 201, L"C" + N(id));
    AddParm(id, L"KZDJ", N(id % 4));
    AddQdde(id, id % 5 ? L"0001" : L"01");
    AddResult(id, N(0x100 + id), L"清单", id % 3 ? L"1" : L"0", id % 7 ? L"m3" : L"m2");
  }
  for (int type : {1, 130, 132, 136}) {
    CCheckDataLogic a, b;
    for (CCheckDataLogic* d : {&a, &b}) {
      d->checkTypes = {type};
      d->floors = {1, 2, 3};
      d->comTypesSelected = {201, 203};
      d->drawingComponents = drawing_;
    }
    b.SetLinearLookups(true);
    CCheckResultMap ra, rb;
    a.Run(nullptr, ra);
    b.Run(nullptr, rb);
    // Equal counts are a precondition of the loop below, which reads both lists with one index.
    // The check for more than 0 keeps two empty lists from passing as agreement.
    ASSERT_EQ(ra.CountOf(type), rb.CountOf(type)) << type;
    EXPECT_GT(ra.CountOf(type), 0) << type;
    for (int i = 0; i < ra.CountOf(type); ++i) EXPECT_EQ(ra.Get(type)->GetAt(i).comId, rb.Get(type)->GetAt(i).comId);
  }
}

}  // namespace
}  // namespace mctest
