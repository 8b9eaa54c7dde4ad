// The type-change configuration read from file bytes: loading, refusals and
// every query, as tables of cases.
#include <gtest/gtest.h>

#include "platform/text/encoding.h"
#include "tools/ChangeComTypeConfig.h"

namespace {

// Checks the type-change configuration without touching the disk: the file's bytes, a floor filter
// and a run type go straight into the constructor, and the queries are then compared with tables
// of cases. Ansi supplies those bytes in code page 936, the encoding the class reads. Most tests
// share kConfig and vary only the filter or the run type, 5 for quantity and 3 for rebar. The last
// tests feed broken or odd input and look at the load message.
std::string Ansi(const wchar_t* text) {
  std::string out;
  qzplat::WideToCp936(text, out);
  return out;
}

// The irregular parts are deliberate and tests depend on them: type 201 lists the target 203
// twice, its first entry holds two component rule lists, and type 101 appears as two sources. The
// tab list in the header pairs each caption with a type group.
const wchar_t* kConfig = LR"(<?xml version="1.0" encoding="utf-8"?>
<Root>
  <Header Name="柱\200;梁\100;基础\500;" Help="帮助">
    <S Name="框架柱" ComType="201" Default="暗柱">
      <T Name="暗柱" ComType="203">
        <ChangeComParm>
          <P FromParmName="kj" ToParmName="kj" ChangeFlag="0"/>
        </ChangeComParm>
        <ChangeComParm>
          <P FromParmName="late" ToParmName="late" ChangeFlag="0"/>
        </ChangeComParm>
        <ChangeVectorParm>
          <R FromVectorid="20101" ToVectorid="20301" Mode="0"><P FromVectorParm="b" ToVectorParm="bw" ChangeFlag="0"/></R>
          <R FromVectorid="20102" ToVectorid="30302" Mode="5"/>
          <R FromVectorid="20103" ToVectorid="30303" Mode="3"/>
        </ChangeVectorParm>
        <Other/>
      </T>
      <T Name="暗柱" ComType="203"/>
      <T Name="基础柱" ComType="501"/>
    </S>
    <S Name="暗柱" ComType="203" Default="框架柱">
      <T Name="框架柱" ComType="201"/>
    </S>
    <S Name="框架梁" ComType="101" Default="次梁">
      <T Name="次梁" ComType="102"><ChangeComParm/><ChangeComParm><P FromParmName="x" ToParmName="x"/></ChangeComParm></T>
    </S>
    <S Name="框架梁二" ComType="101">
      <T Name="次梁" ComType="102"><ChangeComParm><P FromParmName="y" ToParmName="y" ChangeFlag="1"/></ChangeComParm></T>
    </S>
    <S Name="基础梁" ComType="503" Default="框架梁"><T Name="框架梁" ComType="101"/></S>
  </Header>
</Root>)";

ChangeComTypeFloorFilter UpperFloor() {
  // The division drops the last two digits, so 501 and 503 become 500 and are left out, while 203
  // becomes 200 and stays.
  return {false, [](int t) { return t / 100 * 100 != 500; }};
}
// With the flag set no predicate is needed, and the 500 types stay in.
ChangeComTypeFloorFilter Basement() { return {true, nullptr}; }

TEST(ChangeComTypeConfig, FloorFilterDropsFoundationTypesAboveTheBaseFloor) {
  CChangeComTypeConfig upper(Ansi(kConfig), UpperFloor(), 5);
  CChangeComTypeConfig basement(Ansi(kConfig), Basement(), 5);
  int type = 0;
  // The filter applies to sources here and to targets further down, so a 500 type can be neither
  // converted nor converted to.
  EXPECT_EQ(upper.GetComTypeByName(L"基础梁", type), 0);
  EXPECT_EQ(basement.GetComTypeByName(L"基础梁", type), 1);
  EXPECT_EQ(type, 503);
  EXPECT_EQ(upper.GetTargetComTypeByName(L"基础柱", type), 0);
  EXPECT_EQ(basement.GetTargetComTypeByName(L"基础柱", type), 1);
  // Types left out by the filter are normal and give no message.
  EXPECT_TRUE(upper.GetLoadMessage().IsEmpty());
}

TEST(ChangeComTypeConfig, VectorMappingByRuleModeAndFallback) {
  // Where no rule applies, the number shifts by the type difference times 100. From 201 to 203
  // that is 2 * 100, so 777 becomes 977; from 203 to 201 it is -200, so 999 becomes 799.
  struct Case {
    int src, dst, vector, runType, expected;
  } cases[] = {
      {201, 203, 20101, 5, 20301}, {201, 203, 20101, 3, 20301},  // Mode 0: both editions
      {201, 203, 20102, 5, 30302}, {201, 203, 20102, 3, 20302},  // Mode 5: quantity only, else +200
      {201, 203, 20103, 3, 30303}, {201, 203, 20103, 5, 20303},  // Mode 3: rebar only
      {201, 203, 777, 5, 977},     {203, 201, 20301, 5, 20101},  // no rule: shifted by 200
      {203, 201, 999, 5, 799},                                   // 203 -> 201 subtracts 200
  };
  for (const Case& c : cases) {
    // The run type is fixed at construction, hence a new configuration for each case.
    CChangeComTypeConfig config(Ansi(kConfig), UpperFloor(), c.runType);
    int out = -1;
    CGJ_SimParmList maps;
    EXPECT_EQ(config.GetVectorMapping(c.src, c.dst, c.vector, out, maps), 1);
    EXPECT_EQ(out, c.expected) << c.src << "->" << c.dst << " v" << c.vector << " run " << c.runType;
    int other = -1;
    // The same question with the run type passed in the call must agree with the one set at
    // construction.
    EXPECT_EQ(config.GetVectorMappingOfRunType(c.src, c.dst, c.vector, other, c.runType), 1);
    EXPECT_EQ(other, c.expected);
  }
  CChangeComTypeConfig config(Ansi(kConfig), UpperFloor(), 5);
  int out = 42;
  CGJ_SimParmList maps;
  EXPECT_EQ(config.GetVectorMapping(999, 203, 1, out, maps), 0);
  // For an unknown source type the result is 0 and the output keeps its old value, so callers have
  // to test the result first.
  EXPECT_EQ(out, 42);
  ASSERT_EQ(config.GetVectorMapping(201, 203, 20101, out, maps), 1);
  // The rule for 20101 carries one parameter pair, b to bw, which is returned along with the
  // number.
  ASSERT_EQ(maps.size(), 1u);
  EXPECT_EQ(maps[0]->ToParmName, L"bw");
}

TEST(ChangeComTypeConfig, StrictSourceTypesNeedAMatchingRule) {
  CChangeComTypeConfig quantity(Ansi(kConfig), UpperFloor(), 5);
  CChangeComTypeConfig rebar(Ansi(kConfig), UpperFloor(), 3);
  EXPECT_EQ(quantity.IsVectorAllowed(201, 20101), 1);
  EXPECT_EQ(quantity.IsVectorAllowed(201, 20102), 1);
  EXPECT_EQ(rebar.IsVectorAllowed(201, 20102), 0);  // the Mode 5 rule does not apply
  // Being allowed is a separate question from being mapped: 777 gets 977 from the fallback above,
  // yet a strict source type refuses it for want of a rule.
  EXPECT_EQ(quantity.IsVectorAllowed(201, 777), 0);
  EXPECT_EQ(quantity.IsVectorAllowed(203, 777), 0);  // 203 has no rules at all
  EXPECT_EQ(quantity.IsVectorAllowed(101, 777), 1);  // not a strict type
}

TEST(ChangeComTypeConfig, TargetNamesListedOnceAndTabs) {
  CChangeComTypeConfig config(Ansi(kConfig), Basement(), 5);
  CStringArray names;
  config.GetTargetNames(201, names);
  // Three target entries give two names, because the repeated one is listed once. The second name
  // belongs to type 501 and is there only because this filter keeps the 500 types.
  ASSERT_EQ(names.GetSize(), 2);
  EXPECT_EQ(names[0], L"暗柱");
  EXPECT_EQ(names[1], L"基础柱");
  EXPECT_EQ(config.GetTabGroup(L"柱"), 200);
  EXPECT_EQ(config.GetTabGroup(L"梁"), 100);
  // An unknown caption gives -1, and the query below returns no names for that group, so the
  // answer can be passed on unchecked.
  EXPECT_EQ(config.GetTabGroup(L"墙"), -1);
  CStringArray none;
  config.GetSourceNamesOfGroup(-1, none);
  EXPECT_EQ(none.GetSize(), 0);
  CStringArray beams;
  config.GetSourceNamesOfGroup(100, beams);
  // Both sources of type 101 fall into group 100 and are listed under their own names; type 503
  // belongs to group 500.
  ASSERT_EQ(beams.GetSize(), 2);
  EXPECT_EQ(beams[1], L"框架梁二");
  CString def;
  EXPECT_EQ(config.GetDefaultByName(L"框架柱", def), 1);
  EXPECT_EQ(def, L"暗柱");
  EXPECT_EQ(config.GetHelp(), L"帮助");
}

TEST(ChangeComTypeConfig, ComParmsFirstRuleOfFirstTargetAndLastSourceAnswering) {
  CChangeComTypeConfig config(Ansi(kConfig), UpperFloor(), 5);
  CGJ_SimParmList maps;
  EXPECT_EQ(config.GetComParms(201, 203, maps), 1);
  ASSERT_EQ(maps.size(), 1u);
  EXPECT_EQ(maps[0]->FromParmName, L"kj");  // the second rule is never consulted
  // The list is emptied between calls, because a call that finds no parameters leaves the old
  // entries standing.
  maps.clear();
  // The first 101 source's first rule is empty (list stays), the second source answers.
  EXPECT_EQ(config.GetComParms(101, 102, maps), 1);
  ASSERT_EQ(maps.size(), 1u);
  EXPECT_EQ(maps[0]->FromParmName, L"y");
  maps.clear();
  // A known pair without rules answers 1 with an empty list, whereas the unknown source 404 below
  // answers 0.
  EXPECT_EQ(config.GetComParms(203, 201, maps), 1);
  EXPECT_TRUE(maps.empty());
  EXPECT_EQ(config.GetComParms(404, 201, maps), 0);
}

TEST(ChangeComTypeConfig, AFallbackGraphNumberOutOfRangeIsNoGraph) {
  // Types too large for a graph number of theirs (the fuzzing input
  // regression-type-overflow.xml): the fallback gives no graph, nothing overflows.
  CChangeComTypeConfig config(
      "<R><H Name=\"a\\1\"><S ComType=\"2147483647\" Name=\"x\"><T ComType=\"1\" Name=\"y\"/></S>"
      "<S ComType=\"22000000\" Name=\"z\"><T ComType=\"22000001\" Name=\"w\"/></S></H></R>",
      Basement(), 5);
  // From 2147483647 to 1 the shift is -2147483646 * 100, far outside int, so the result is 0. The
  // last case shows that the difference counts and not the size of the types: (22000001 -
  // 22000000) * 100 + 5 is 105, although 22000000 * 100 would not fit.
  struct Case {
    int src, dst, vector, expected;
  } cases[] = {{2147483647, 1, 0, 0}, {2147483647, 1, 20101, 0}, {22000000, 22000001, 5, 105}};
  for (const Case& c : cases) {
    int mapped = -1;
    // The call answers 1 even when there is no graph, so the 0 in mapped is the only sign of it.
    EXPECT_EQ(config.GetVectorMappingOfRunType(c.src, c.dst, c.vector, mapped, 5), 1) << c.src;
    EXPECT_EQ(mapped, c.expected) << c.src << " -> " << c.dst;
  }
}

TEST(ChangeComTypeConfig, BrokenFilesGiveAnEmptyConfigurationWithAMessage) {
  struct Case {
    const char* what;
    std::string bytes;
    bool message;
  } cases[] = {
      {"empty", "", true},
      {"zero byte first", std::string(1, '\0') + "<R><H Name=\"a\\100\"/></R>", true},
      {"not well-formed", Ansi(L"<Root><Header Name=\"a\\100\">"), true},
      {"no header", Ansi(L"<Root/>"), true},
      {"doctype", "<!DOCTYPE r [<!ENTITY e \"x\">]><Root><H Name=\"&e;\"/></Root>", true},
      {"too deep", std::string(40 * 3, ' ').replace(0, 0, [] {
         std::string s;
         // Forty elements are opened and closed in balance, so the text is well formed. The
         // surrounding replace inserts it in front of 120 blanks.
         for (int i = 0; i < 40; ++i) s += "<a>";
         for (int i = 0; i < 40; ++i) s += "</a>";
         return s;
       }()),
       true},
  };
  for (const Case& c : cases) {
    // The path serves the message alone; the content comes from the bytes passed in.
    CChangeComTypeConfig config(c.bytes, Basement(), 5, L"D:\\系统\\ChangeComType.xml");
    // Nothing is kept from a refused file, not even the header that stands behind the zero byte or
    // the doctype.
    EXPECT_TRUE(config.GetSources().empty()) << c.what;
    EXPECT_TRUE(config.GetTabList().IsEmpty()) << c.what;
    EXPECT_EQ(!config.GetLoadMessage().IsEmpty(), c.message) << c.what;
    // The user is told which file could not be read.
    EXPECT_EQ(config.GetLoadMessage().Find(L"读取构件类型转换配置文件失败: D:\\系统\\ChangeComType.xml"), 0)
        << c.what << ": " << config.GetLoadMessage().ToUtf8();
  }
}

TEST(ChangeComTypeConfig, TabEntriesWithoutCategoryAreSkippedAndNamed) {
  CString problem;
  const auto tabs = CChangeComTypeConfig::ParseTabList(L"柱\\200;梁;\\300;墙\\300", problem);
  // Of the four entries two remain: one is dropped for lacking a category and "\300" for lacking a
  // caption. The good entry after them is still read.
  ASSERT_EQ(tabs.size(), 2u);
  EXPECT_EQ(tabs[0].Caption, L"柱");
  EXPECT_EQ(tabs[1].Group, 300);
  EXPECT_NE(problem.Find(L"梁"), -1);
  CChangeComTypeConfig config(Ansi(L"<R><H Name=\"柱\\200;梁\"/></R>"), Basement(), 5);
  EXPECT_EQ(config.GetTabGroup(L"梁"), -1);
  // One faulty entry is enough for a message, so a message does not by itself mean that the whole
  // file was refused.
  EXPECT_FALSE(config.GetLoadMessage().IsEmpty());
}

TEST(ChangeComTypeConfig, ReadsTheBytesInTheAnsiCodePageWhateverTheDeclaration) {
  // Declared UTF-8, stored as CP936: the names still come out right.
  CChangeComTypeConfig config(Ansi(L"<?xml version=\"1.0\" encoding=\"utf-8\"?><R><H Name=\"柱\\200\"><S Name=\"框架柱\" ComType=\"201\"/></H></R>"),
                              Basement(), 5);
  int type = 0;
  EXPECT_EQ(config.GetComTypeByName(L"框架柱", type), 1);
  EXPECT_EQ(CChangeComTypeConfig::RunTypeOfMode(0), 5);
  EXPECT_EQ(CChangeComTypeConfig::RunTypeOfMode(1), 3);
  // Modes 0 and 1 are translated to run types 5 and 3; the unknown mode 7 comes back unchanged.
  EXPECT_EQ(CChangeComTypeConfig::RunTypeOfMode(7), 7);
}

}  // namespace
