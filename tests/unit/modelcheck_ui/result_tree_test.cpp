// The result tree without a window: the rows of both orders as tables of
// (depth, kind, name, method, enable), the filters, the numbering and
// sorting of findings, the aggregation of the enable flags, the row
// operations on shared lists, and the same rows as the step-by-step tree.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "modelcheck/ui/CloudResultTree.h"
#include "modelcheck/ui/CloudResultTreeLiteral.h"

namespace {

using Tree = CCloudResultTree;

struct Finding {
  int floor;
  int comId;
  int comType;
  const wchar_t* name;
  int enable = 1;
};

ComIdErrorInfo Make(int type, const Finding& f) {
  ComIdErrorInfo e;
  e.checkType = type;
  e.floorId = f.floor;
  e.comId = f.comId;
  e.comType = f.comType;
  e.comName = f.name;
  e.message = CString(L"msg ") + f.name;
  e.enable = f.enable;
  return e;
}

// Rules 108 (重复构件, level 3), 100 (上下层, level 1, floors only), 112
// (远离原点, level 1, no grouping) and 109 (缺少依附, level 2, types only);
// floors 2 "1" and 3 "2"; the quantity types of beams and walls.
class TreeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Rule(108, L"重复构件", 3, 3);
    Rule(100, L"上下层砼等级", 1, 2);
    Rule(112, L"远离原点", 1, 0);
    Rule(109, L"缺少依附构件", 2, 1);
    tree.floorNames.Add(2, L"1");
    tree.floorNames.Add(3, L"2");
    for (auto [code, name] : std::vector<std::pair<int, const wchar_t*>>{
             {100, L"梁"}, {101, L"框架梁"}, {102, L"次梁"}, {300, L"墙"}, {304, L"砌体外墙"}, {305, L"砌体内墙"}})
      tree.typeNames.Add(code, name);
  }
  void Rule(int type, const wchar_t* name, int level, int style) {
    tree.ruleNames.Add(type, name);
    tree.ruleLevels.Add(type, level);
    tree.showStyles.Add(type, style);
  }
  void Add(int type, std::initializer_list<Finding> findings) {
    CheckFindingList list;
    for (const Finding& f : findings) list.Add(Make(type, f));
    results.Merge(type, list);
  }
  // "depth kind name method enable" per row.
  std::vector<std::string> Rows(int order) {
    tree.SetResults(results);
    tree.Rebuild(order);
    return Describe(tree);
  }
  static std::vector<std::string> Describe(const Tree& t) {
    std::vector<std::string> out;
    for (int r = 1; r <= t.RowCount(); ++r) {
      CString line;
      line.Format(L"%d %d %s %s %d", static_cast<int>(t.depths[r - 1]), t.kinds[static_cast<std::size_t>(r - 1)],
                  t.rows.GetAsString(L"name", r).GetString(), t.rows.GetAsString(L"method", r).GetString(),
                  t.rows.GetAsInteger(L"enable", r));
      out.push_back(line.ToUtf8());
    }
    return out;
  }
  // Every field of every row, a null cell as "<null>".
  static std::vector<std::string> AllFields(const Tree& t) {
    std::vector<std::string> out;
    for (int r = 1; r <= t.RowCount(); ++r) {
      CString line;
      for (int f = 0; f < t.rows.GetFieldCount(); ++f) {
        line += t.rows.IsNull(f, r) ? CString(L"<null>") : t.rows.GetAsString(f, r);
        line += L"|";
      }
      out.push_back(line.ToUtf8());
    }
    return out;
  }
  int RowOf(const wchar_t* name) const {
    for (int r = 1; r <= tree.RowCount(); ++r)
      if (tree.rows.GetAsString(L"name", r) == name) return r;
    return -1;
  }

  Tree tree;
  CCheckResultMap results;
};

TEST_F(TreeTest, EmptyResultsGiveNoRows) {
  EXPECT_TRUE(Rows(Tree::kByRule).empty());
  EXPECT_TRUE(Rows(Tree::kByComponent).empty());
  EXPECT_EQ(tree.GetSubtreeEnd(1), -1);
}

TEST_F(TreeTest, ByRuleGroupsEachRuleByItsStyle) {
  Add(108, {{3, 11, 101, L"KL1"}, {2, 12, 304, L"Q1"}, {3, 13, 101, L"KL2"}});
  Add(100, {{3, 0, 200, L""}, {3, 14, 101, L"KL3"}});
  Add(112, {{2, 15, 305, L"Q2"}, {kNoFloorId, 0, 0, L""}});
  Add(109, {{3, 16, 102, L"CL1"}, {2, 0, 0, L""}});
  const std::vector<std::string> expected = {
      "1 1 重复构件 忽略此项 1",
      "2 4 1 层 忽略此项 1",
      "3 2 墙 忽略此项 1",
      "4 3 砌体外墙 忽略此项 1",
      "5 5 Q1 忽略此项 1",
      "2 4 2 层 忽略此项 1",
      "3 2 梁 忽略此项 1",
      "4 3 框架梁 忽略此项 1",
      "5 5 KL1 忽略此项 1",
      "5 5 KL2 忽略此项 1",
      // Floors only: the floor's findings without a component.
      "1 1 上下层砼等级 忽略此项 1",
      "2 4 2 层 忽略此项 1",
      "3 5 错误1 忽略此项 1",
      // No grouping: every finding under the rule.
      "1 1 远离原点 忽略此项 1",
      "2 5 Q2 忽略此项 1",
      "2 5 错误2 忽略此项 1",
      // Types only, over all floors; no component goes to 不区分构件.
      "1 1 缺少依附构件 忽略此项 1",
      "2 2 梁 忽略此项 1",
      "3 3 次梁 忽略此项 1",
      "4 5 CL1 忽略此项 1",
      "2 3 不区分构件 忽略此项 1",
      "3 5 错误1 忽略此项 1",
  };
  EXPECT_EQ(Rows(Tree::kByRule), expected);
}

TEST_F(TreeTest, ByComponentPutsTypesAboveRules) {
  Add(108, {{3, 11, 101, L"KL1"}, {2, 12, 304, L"Q1"}});
  Add(100, {{3, 0, 200, L""}, {3, 14, 101, L"KL3"}});
  Add(112, {{2, 15, 101, L"KL4"}});
  const std::vector<std::string> expected = {
      "1 2 梁 忽略此项 1",
      "2 3 框架梁 忽略此项 1",
      "3 1 重复构件 忽略此项 1",
      "4 4 2 层 忽略此项 1",
      "5 5 KL1 忽略此项 1",
      // The floor-only rule's component finding shows here, by its type.
      "3 1 上下层砼等级 忽略此项 1",
      "4 4 2 层 忽略此项 1",
      "5 5 KL3 忽略此项 1",
      "3 1 远离原点 忽略此项 1",
      "4 5 KL4 忽略此项 1",
      "1 2 墙 忽略此项 1",
      "2 3 砌体外墙 忽略此项 1",
      "3 1 重复构件 忽略此项 1",
      "4 4 1 层 忽略此项 1",
      "5 5 Q1 忽略此项 1",
      "1 3 不区分构件 忽略此项 1",
      "2 1 上下层砼等级 忽略此项 1",
      "3 4 2 层 忽略此项 1",
      "4 5 错误1 忽略此项 1",
  };
  EXPECT_EQ(Rows(Tree::kByComponent), expected);
  // Rows carry the level of the rule above them; the type rows above any rule 0.
  EXPECT_EQ(tree.rows.GetAsInteger(L"level", 1), 0);
  EXPECT_EQ(tree.rows.GetAsInteger(L"level", 3), 3);
  EXPECT_EQ(tree.rows.GetAsInteger(L"level", 5), 3);
  EXPECT_EQ(tree.rows.GetAsInteger(L"level", 7), 1);
}

TEST_F(TreeTest, FiltersPickRulesFloorsAndTypes) {
  Add(108, {{3, 11, 101, L"KL1"}, {2, 12, 304, L"Q1"}});
  Add(112, {{2, 15, 305, L"Q2"}, {3, 16, 101, L"KL5"}});
  Add(109, {{3, 0, 0, L""}});
  const struct {
    int level, floor, type;
    std::vector<std::string> rows;
  } cases[] = {
      // Level 3 keeps the duplicates only, with their whole subtree.
      {3, -1, -1,
       {"1 1 重复构件 忽略此项 1", "2 4 1 层 忽略此项 1", "3 2 墙 忽略此项 1", "4 3 砌体外墙 忽略此项 1",
        "5 5 Q1 忽略此项 1", "2 4 2 层 忽略此项 1", "3 2 梁 忽略此项 1", "4 3 框架梁 忽略此项 1", "5 5 KL1 忽略此项 1"}},
      // A floor filter acts only on rules grouped by floor; no grouping keeps all.
      {-1, 2, -1,
       {"1 1 重复构件 忽略此项 1", "2 4 1 层 忽略此项 1", "3 2 墙 忽略此项 1", "4 3 砌体外墙 忽略此项 1",
        "5 5 Q1 忽略此项 1", "1 1 远离原点 忽略此项 1", "2 5 Q2 忽略此项 1", "2 5 KL5 忽略此项 1",
        "1 1 缺少依附构件 忽略此项 1", "2 3 不区分构件 忽略此项 1", "3 5 错误1 忽略此项 1"}},
      // The type filter 300: no 不区分构件, no other family; the style-0 rule keeps all.
      {-1, -1, 300,
       {"1 1 重复构件 忽略此项 1", "2 4 1 层 忽略此项 1", "3 2 墙 忽略此项 1", "4 3 砌体外墙 忽略此项 1",
        "5 5 Q1 忽略此项 1", "1 1 远离原点 忽略此项 1", "2 5 Q2 忽略此项 1", "2 5 KL5 忽略此项 1"}},
  };
  for (const auto& c : cases) {
    tree.levelFilter = c.level;
    tree.floorFilter = c.floor;
    tree.typeFilter = c.type;
    EXPECT_EQ(Rows(Tree::kByRule), c.rows) << c.level << " " << c.floor << " " << c.type;
  }
}

TEST_F(TreeTest, FindingsWithoutComponentAreNumberedOverTheirGroup) {
  tree.showStyles.SetAt(112, 0);
  Add(112, {{2, 0, 0, L""}, {2, 0, 0, L""}, {2, 0, 0, L""}});
  Add(108, {{3, 11, 101, L"KL1"}});
  tree.showStyles.SetAt(108, 0);
  results.Merge(108, CheckFindingList{Make(108, {3, 0, 0, L""})});
  const std::vector<std::string> expected = {
      "1 1 远离原点 忽略此项 1", "2 5 错误1 忽略此项 1", "2 5 错误2 忽略此项 1", "2 5 错误3 忽略此项 1",
      "1 1 重复构件 忽略此项 1", "2 5 KL1 忽略此项 1", "2 5 错误2 忽略此项 1"};
  EXPECT_EQ(Rows(Tree::kByRule), expected);
}

TEST_F(TreeTest, FindingsSortByShowIdKeepingListOrderForEqualIds) {
  Add(112, {{2, 21, 101, L"A"}, {2, 22, 101, L"B"}, {2, 23, 101, L"C"}, {2, 24, 101, L"D"}, {2, 99, 101, L"E"}});
  tree.AddShowId(21, 5);
  tree.AddShowId(22, 1);
  tree.AddShowId(23, 5);
  tree.AddShowId(24, 1);
  // 99 has no show id: key 0, first.
  const std::vector<std::string> expected = {"1 1 远离原点 忽略此项 1", "2 5 E 忽略此项 1", "2 5 B 忽略此项 1",
                                             "2 5 D 忽略此项 1",      "2 5 A 忽略此项 1", "2 5 C 忽略此项 1"};
  EXPECT_EQ(Rows(Tree::kByRule), expected);
}

TEST_F(TreeTest, FloorsFollowTheFloorTableWithUnknownFloorsFirst) {
  tree.showStyles.SetAt(100, 2);
  Add(100, {{3, 0, 0, L""}, {9, 0, 0, L""}, {2, 0, 0, L""}, {3, 0, 0, L""}});
  const std::vector<std::string> expected = {"1 1 上下层砼等级 忽略此项 1", "2 4  层 忽略此项 1", "3 5 错误1 忽略此项 1",
                                             "2 4 1 层 忽略此项 1",         "3 5 错误1 忽略此项 1", "2 4 2 层 忽略此项 1",
                                             "3 5 错误1 忽略此项 1",        "3 5 错误2 忽略此项 1"};
  EXPECT_EQ(Rows(Tree::kByRule), expected);
}

TEST_F(TreeTest, TheNoFloorIdIsAFloorOfItsOwn) {
  // Under a floor grouping the no-floor findings get their own node and
  // the floors' findings are not repeated under it.
  Add(100, {{3, 0, 0, L""}, {kNoFloorId, 0, 0, L""}, {2, 0, 0, L""}});
  const std::vector<std::string> rows = Rows(Tree::kByRule);
  const std::vector<std::string> expected = {"1 1 上下层砼等级 忽略此项 1", "2 4  层 忽略此项 1", "3 5 错误1 忽略此项 1",
                                             "2 4 1 层 忽略此项 1",         "3 5 错误1 忽略此项 1", "2 4 2 层 忽略此项 1",
                                             "3 5 错误1 忽略此项 1"};
  EXPECT_EQ(rows, expected);
  EXPECT_EQ(tree.FindingOfRow(3)->floorId, kNoFloorId);
}

TEST_F(TreeTest, EnableFlagsAggregateUpTheTree) {
  Add(108, {{3, 11, 101, L"KL1", 0}, {3, 13, 101, L"KL2", 0}, {2, 12, 304, L"Q1", 1}});
  const std::vector<std::string> expected = {
      "1 1 重复构件 忽略此项 1",  "2 4 1 层 忽略此项 1", "3 2 墙 忽略此项 1",   "4 3 砌体外墙 忽略此项 1",
      "5 5 Q1 忽略此项 1",        "2 4 2 层 恢复此项 0", "3 2 梁 恢复此项 0",   "4 3 框架梁 恢复此项 0",
      "5 5 KL1 恢复此项 0",       "5 5 KL2 恢复此项 0"};
  EXPECT_EQ(Rows(Tree::kByRule), expected);

  tree.displayFilter = Tree::kShowActive;
  EXPECT_EQ(Rows(Tree::kByRule).size(), 5u);
  tree.displayFilter = Tree::kShowIgnored;
  EXPECT_EQ(Rows(Tree::kByRule)[0], "1 1 重复构件 恢复此项 0");
}

TEST(AggregateTest, ValuesOfTheChildren) {
  const struct {
    std::vector<int> children;  // enable of finding children; -1 an empty inner child
    int result;
    int enable;
  } cases[] = {{{}, 3, 1},       {{0}, 0, 0},       {{1}, 1, 1},          {{0, 0}, 0, 0},
               {{0, 1}, 2, 1},   {{0, -1}, 0, 0},   {{1, -1, 1}, 1, 1},   {{0, 1, -1}, 2, 1}};
  for (const auto& c : cases) {
    Tree::Node node;
    node.kind = Tree::kRule;
    for (int e : c.children) {
      auto child = std::make_shared<Tree::Node>();
      if (e < 0) {
        child->kind = Tree::kFloor;
      } else {
        child->enable = e;
      }
      node.children.Add(child);
    }
    EXPECT_EQ(Tree::AggregateEnable(node), c.result);
    EXPECT_EQ(node.enable, c.enable);
  }
}

TEST_F(TreeTest, RebarWallGroupsMatchNoSubType) {
  tree.typeNames.RemoveAll();
  for (auto [code, name] : std::vector<std::pair<int, const wchar_t*>>{
           {300, L"墙"}, {302, L"砼外墙"}, {303, L"砼内墙"}, {308, L"电梯井墙"}, {304, L"砖外墙"}, {305, L"砖内墙"}})
    tree.typeNames.Add(code, name);
  Add(109, {{3, 31, 313, L"Q313"}, {3, 32, 302, L"Q302"}});
  const std::vector<std::string> expected = {"1 1 缺少依附构件 忽略此项 1", "2 2 墙 忽略此项 1", "3 3 砼外墙 忽略此项 1",
                                             "4 5 Q302 忽略此项 1"};
  EXPECT_EQ(Rows(Tree::kByRule), expected);
}

TEST_F(TreeTest, SubTypesBeforeAnyFamilyAreNeverShown) {
  tree.typeNames.RemoveAll();
  tree.typeNames.Add(101, L"框架梁");
  tree.typeNames.Add(100, L"梁");
  Add(109, {{3, 11, 101, L"KL1"}});
  EXPECT_TRUE(Rows(Tree::kByRule).empty());
}

TEST_F(TreeTest, SubtreeEnableReachesEveryFindingUnderTheRow) {
  Add(108, {{3, 11, 101, L"KL1"}, {2, 12, 304, L"Q1"}});
  Add(112, {{2, 15, 305, L"Q2"}});
  const CCheckResultMap shared = results;  // the lists are shared
  Rows(Tree::kByRule);
  EXPECT_EQ(tree.GetSubtreeEnd(1), 9);
  EXPECT_EQ(tree.GetSubtreeEnd(5), 5);
  EXPECT_EQ(tree.SetSubtreeEnable(1, 1), 9);
  for (int r = 1; r <= 9; ++r) EXPECT_EQ(tree.rows.GetAsInteger(L"enable", r), 0) << r;
  EXPECT_EQ(tree.rows.GetAsInteger(L"enable", 10), 1);
  for (const ComIdErrorInfo& f : *shared.Get(108)) EXPECT_EQ(f.enable, 0);
  EXPECT_EQ(shared.Get(112)->GetAt(0).enable, 1);
  EXPECT_EQ(tree.SetSubtreeEnable(0, 1), -1);
  EXPECT_EQ(tree.SetSubtreeEnable(12, 1), -1);
  EXPECT_EQ(tree.SetFindingEnable(108, 2, 1), 0);
  EXPECT_EQ(tree.SetFindingEnable(999, 0, 1), 0);

  tree.SetAllEnable(0);
  for (int r = 1; r <= tree.RowCount(); ++r) EXPECT_EQ(tree.rows.GetAsInteger(L"enable", r), 1);
  for (const ComIdErrorInfo& f : *shared.Get(108)) EXPECT_EQ(f.enable, 1);
}

TEST_F(TreeTest, TakingASubtreeMovesItsShownFindingsOutOfTheSharedLists) {
  Add(108, {{3, 11, 101, L"KL1"}, {2, 12, 304, L"Q1"}, {3, 13, 101, L"KL2"}, {2, 14, 304, L"Q3"}});
  const CCheckResultMap shared = results;
  tree.floorFilter = 3;
  Rows(Tree::kByRule);
  CCheckResultMap out;
  EXPECT_EQ(tree.TakeSubtreeFindings(1, out), tree.RowCount());
  ASSERT_EQ(out.CountOf(108), 2);
  EXPECT_EQ(out.Get(108)->GetAt(0).comName, L"KL2");  // descending index order
  EXPECT_EQ(out.Get(108)->GetAt(1).comName, L"KL1");
  ASSERT_EQ(shared.CountOf(108), 2);
  EXPECT_EQ(shared.Get(108)->GetAt(0).comName, L"Q1");
  EXPECT_EQ(shared.Get(108)->GetAt(1).comName, L"Q3");

  // One finding row moves exactly that finding.
  tree.floorFilter = -1;
  Rows(Tree::kByRule);
  CCheckResultMap one;
  const int row = RowOf(L"Q3");
  EXPECT_EQ(tree.TakeSubtreeFindings(row, one), row);
  ASSERT_EQ(one.CountOf(108), 1);
  EXPECT_EQ(one.Get(108)->GetAt(0).comName, L"Q3");
  EXPECT_EQ(shared.CountOf(108), 1);
  // The rows are stale now: the taken row points past the list and is skipped.
  CCheckResultMap none;
  tree.TakeSubtreeFindings(row, none);
  EXPECT_EQ(none.GetSize(), 0);
  EXPECT_EQ(tree.TakeSubtreeFindings(0, none), -1);
}

TEST_F(TreeTest, CountsByLevelIncludeIgnoredFindings) {
  Add(108, {{3, 11, 101, L"KL1", 0}, {2, 12, 304, L"Q1"}});
  Add(112, {{2, 15, 305, L"Q2"}});
  Add(109, {{2, 16, 305, L"Q4"}});
  Add(555, {{2, 17, 305, L"Q5"}});  // a type without a level counts nowhere
  tree.SetResults(results);
  int reminders = -1, possible = -1, certain = -1;
  tree.CountByLevel(reminders, possible, certain);
  EXPECT_EQ(reminders, 1);
  EXPECT_EQ(possible, 1);
  EXPECT_EQ(certain, 2);
}

TEST(MergeResultsTest, TheMergeRule) {
  Tree tree;
  CCheckResultMap first;
  first.Merge(108, CheckFindingList{Make(108, {3, 1, 101, L"a"})});
  tree.SetResults(first);
  // The very same list is left alone.
  tree.MergeResults(first);
  EXPECT_EQ(tree.results.CountOf(108), 1);
  CCheckResultMap more;
  more.Merge(108, CheckFindingList{Make(108, {3, 2, 101, L"b"})});
  more.Merge(112, CheckFindingList{Make(112, {3, 3, 101, L"c"})});
  more.Add(113, nullptr);
  tree.MergeResults(more);
  EXPECT_EQ(tree.results.CountOf(108), 2);
  EXPECT_EQ(first.CountOf(108), 2);  // appended to the shared list
  EXPECT_EQ(tree.results.CountOf(112), 1);
  EXPECT_NE(tree.results.GetValueAt(tree.results.Find(112)), more.GetValueAt(more.Find(112)));  // copies
  EXPECT_LT(tree.results.Find(113), 0);
}

TEST(LoadRuleTablesTest, FromTheModuleTable) {
  CDataSet_CloudCheck modules;
  modules.EnsureFields();
  const int r = modules.InsertRow(0);
  modules.SetAsInteger(L"id", r, 108);
  modules.SetAsString(L"name", r, L"重复构件");
  modules.SetAsInteger(L"level", r, 3);
  modules.SetAsInteger(L"showstyle", r, 1);
  Tree tree;
  tree.LoadRuleTables(&modules);
  CString name;
  EXPECT_TRUE(tree.ruleNames.Lookup(108, name));
  EXPECT_EQ(name, L"重复构件");
  EXPECT_EQ(tree.ShowStyleOf(108), 1);
  EXPECT_EQ(tree.ShowStyleOf(109), 3);  // none: both levels
  tree.LoadRuleTables(nullptr);
  EXPECT_EQ(tree.ruleNames.GetSize(), 0);
}

// Random findings over the tables: both orders, every kind of filter and odd
// type tables give the rows of the step-by-step tree, field by field.
TEST_F(TreeTest, TheSameRowsAsTheStepByStepTree) {
  Rule(110, L"梁跨脱离", 2, 3);
  std::mt19937 random(7);
  const int types[] = {108, 100, 112, 109, 110};
  const int floors[] = {2, 3, 9, kNoFloorId};
  const int comTypes[] = {0, 101, 102, 304, 305, 313, 200};
  for (int type : types) {
    CheckFindingList list;
    const int n = 20 + static_cast<int>(random() % 20);
    for (int i = 0; i < n; ++i) {
      const int comId = static_cast<int>(random() % 4) == 0 ? 0 : 100 + static_cast<int>(random() % 30);
      Finding f{floors[random() % 4], comId, comTypes[random() % 7], L"c", static_cast<int>(random() % 3 != 0)};
      ComIdErrorInfo e = Make(type, f);
      e.comName.Format(L"c%d", comId);
      list.Add(e);
    }
    results.Merge(type, list);
  }
  for (int id = 100; id < 130; ++id) tree.AddShowId(id, static_cast<int>(random() % 8));
  tree.SetResults(results);
  // The type table as given, then with the no-component heading, a
  // sub-type and a repeated code after the families, then in an odd order:
  // a sub-type first, the heading 0 with sub-types under it, a family code
  // the findings carry (200) and the code of every type (99999).
  const std::vector<std::vector<std::pair<int, const wchar_t*>>> tables = {
      {},
      {{0, L"x"}, {7, L"seven"}, {313, L"t313"}, {101, L"again"}},
      {{313, L"early"}, {0, L"z"}, {101, L"a"}, {200, L"f"}, {99999, L"any"}, {304, L"b"}},
  };
  for (std::size_t variant = 0; variant < tables.size(); ++variant) {
    if (variant == 2) tree.typeNames.RemoveAll();
    for (const auto& [code, name] : tables[variant]) tree.typeNames.Add(code, name);
    for (int order : {Tree::kByRule, Tree::kByComponent})
      for (int display : {0, 1, 2})
        for (int level : {-1, 2})
          for (int floor : {-1, 3})
            for (int type : {-1, 100, 300}) {
              tree.displayFilter = display;
              tree.levelFilter = level;
              tree.floorFilter = floor;
              tree.typeFilter = type;
              tree.Rebuild(order);
              const std::vector<std::string> fast = Describe(tree);
              const std::vector<std::string> fields = AllFields(tree);
              RebuildCloudResultTreeLiteral(tree, order);
              EXPECT_EQ(fast, Describe(tree)) << variant << order << display << level << floor << type;
              EXPECT_EQ(fields, AllFields(tree));
            }
  }
}

}  // namespace
