// The module table and the default selection, the configuration file's
// value kinds, and the progress model.
#include <gtest/gtest.h>

#include "modelcheck/engine/CloudCheckConfig.h"
#include "modelcheck/engine/CloudCheckModules.h"
#include "modelcheck/engine/CloudCheckProgressModel.h"
#include "modelcheck_fixture.h"

namespace mctest {
namespace {

// Checks how the engine settles what a check covers and how far it has come. The file-backed tests
// write a system table, floors or settings through the fixture and then read them back through the
// engine, so the writing has to come before the load that is to see it. The parsing tests work on
// plain text alone. The progress tests build a small module set in memory, hand it to a model with
// the selected types, and read rows, points and percent after reports. The run mode lives in a
// shared project object, so the selection test sets it before it asks for a selection.
class ModulesTest : public ProjectFixture {};

TEST_F(ModulesTest, TheTableIsReadWholeOverTheSystemConnection) {
  EXPECT_EQ(LoadCloudCheckModules(), nullptr) << "no file: no set";
  WriteModuleTable({{1, L"抗震等级", 10, 2, 1}, {100, L"楼层砼等级", 20, 3, 0}});
  auto set = LoadCloudCheckModules();
  ASSERT_NE(set, nullptr);
  ASSERT_EQ(set->GetRowCount(), 2);
  EXPECT_EQ(set->GetFieldCount(), 13);
  EXPECT_EQ(set->GetKeyFieldName(), CString(L"id"));
  // Rows count from 1, so row 2 is the second and last of the two written.
  EXPECT_EQ(set->GetAsString(L"name", 2), CString(L"楼层砼等级"));
  EXPECT_EQ(set->GetAsInteger(L"progress", 2), 20);
}

TEST_F(ModulesTest, AFileThatIsNoSystemTablesFileIsRefused) {
  const fs::path file = root_ / "sysdata" / "sysdata" / "system.qzdb";
  {
    CSqliteDataBase db;
    ASSERT_TRUE(db.Open(Wide(file), true));
    // The table has the right name but only an id column, so the refusal cannot come from a
    // missing file or a missing table.
    ASSERT_TRUE(db.Exec(L"CREATE TABLE CloudCheckModule (id INTEGER PRIMARY KEY)"));
  }
  EXPECT_EQ(LoadCloudCheckModules(), nullptr);
}

TEST_F(ModulesTest, TheDefaultSelectionTakesTheEditionsTypesAllFloorsAndTheComponentTypes) {
  // The fourth value is the edition: 1 quantity, 2 rebar, 3 both. Run mode 0 therefore takes 100
  // (3) and 130 (1), while run mode 1 takes 1 and 3 (2) and 100 (3).
  WriteModuleTable({{1, L"a", 10, 2, 1}, {3, L"b", 10, 2, 0}, {100, L"c", 10, 3, 0}, {130, L"d", 10, 1, 1}});
  // Each floor is given as id, show id and name. The ids are added as 7, 5, 6 with show ids 2, -1,
  // 1, so neither the order of adding nor a basement's negative number may decide the result by
  // accident.
  AddFloor(7, 2, L"2");
  AddFloor(5, -1, L"-1");
  AddFloor(6, 1, L"1");
  const struct {
    int runMode;
    AcArray<int> types;
  // One edition test for the whole check: only run mode 1 is the rebar
  // edition, any other mode the quantity edition.
  } cases[] = {{0, {100, 130}}, {1, {1, 3, 100}}, {2, {100, 130}}};
  for (const auto& c : cases) {
    CProjectVar::Instance()->SetRunMode(c.runMode);
    // The 999 in each list must be gone afterwards: the selection replaces what the caller passes
    // in, unlike the integer list reader, which appends.
    AcArray<int> types{999}, floors{999}, comTypes{999};
    GetAllCheckSelection(types, floors, comTypes);
    EXPECT_EQ(types, c.types) << c.runMode;
    EXPECT_EQ(floors, (AcArray<int>{5, 6, 7})) << "show id order";
    EXPECT_FALSE(comTypes.contains(999));
    // Component types that are whole hundreds, such as 200 or 300, head a family and are not
    // components to check.
    for (int t : comTypes) EXPECT_NE(t % 100, 0) << "no family heading";
  }
  CProjectVar::Instance()->SetRunMode(0);
  AcArray<int> types, floors, comTypes;
  GetAllCheckSelection(types, floors, comTypes);
  EXPECT_TRUE(comTypes.contains(101) && comTypes.contains(304) && comTypes.contains(701));
  CProjectVar::Instance()->SetRunMode(1);
  // The same lists are used again, so the absence of 701 below also depends on the second call
  // dropping what the first one put there.
  GetAllCheckSelection(types, floors, comTypes);
  EXPECT_TRUE(comTypes.contains(302) && comTypes.contains(305) && comTypes.contains(308))
      << "the rebar edition's wall groups stand for their walls";
  EXPECT_FALSE(comTypes.contains(313));
  EXPECT_FALSE(comTypes.contains(701));
}

TEST(EditionTest, HeadingsAreSkippedFromAnyList) {
  CSQLDataSet set;
  set.AddField(L"id", ftInteger);
  set.AddField(L"slmode", ftInteger);
  // Edition 3 belongs to both lists and 0 to neither, so id 4 must turn up in no selection.
  for (auto [id, mode] : {std::pair{1, 1}, std::pair{2, 2}, std::pair{3, 3}, std::pair{4, 0}}) {
    const int r = set.InsertRow(0);
    set.SetAsInteger(L"id", r, id);
    set.SetAsInteger(L"slmode", r, mode);
  }
  AcArray<int> quantity, rebar, other;
  SelectCheckTypesOfEdition(set, 0, quantity);
  SelectCheckTypesOfEdition(set, 1, rebar);
  SelectCheckTypesOfEdition(set, 5, other);
  EXPECT_EQ(quantity, (AcArray<int>{1, 3}));
  EXPECT_EQ(rebar, (AcArray<int>{2, 3}));
  EXPECT_EQ(other, quantity) << "any mode but the rebar edition's is the quantity edition";
}

TEST(ConfigParseTest, IntegerListsAppendEachPieceAsTheRuntimeReadsIt) {
  // A number is read from the front of each piece: " 7x" gives 7 because leading blanks are passed
  // over and reading stops at the x, and "abc" gives 0. An empty piece between two separators also
  // counts as 0, so "1;;2" keeps three entries.
  const struct {
    const wchar_t* text;
    AcArray<int> expected;
  } cases[] = {{L"", {}},
               {L"101;102;201", {101, 102, 201}},
               {L"101;102;", {101, 102}},  // the empty piece after the last ";" is none
               {L"1;;2", {1, 0, 2}},
               {L" 7x;-3;abc", {7, -3, 0}},
               {L"+5", {5}}};
  for (const auto& c : cases) {
    // The 42 already in the list must survive in front, which tells appending from replacing.
    AcArray<int> list{42};
    cloudcheck::ParseIntList(c.text, list);
    AcArray<int> expected{42};
    expected.append(c.expected);
    EXPECT_EQ(list, expected) << CString(c.text).ToUtf8();
  }
}

TEST(ConfigParseTest, TextListsNameTablesAndExclusionTables) {
  CStringArray units;
  cloudcheck::ParseTextList(L"m;m2;M3", units);
  ASSERT_EQ(units.GetSize(), 3);
  EXPECT_EQ(units[2], CString(L"M3"));

  // The middle entry lacks its fourth part. As it is dropped rather than kept half filled, the
  // entry for 101 moves up to index 1.
  const auto names = cloudcheck::ParseNameTable(L"201;1;KZ;框架柱|203;0;GZ|101;2;KL;框架梁");
  ASSERT_EQ(names.size(), 2u) << "an entry of three parts is skipped";
  EXPECT_EQ(names[1].comType, 101);
  EXPECT_EQ(names[1].componentType, 2);
  EXPECT_EQ(names[1].nameKey, CString(L"KL"));
  EXPECT_EQ(names[1].typeName, CString(L"框架梁"));

  // Entries are split at "|", the type from its parameters at ";" and the parameters at ",". The
  // second 201 replaces the list {b, h} with {hd} instead of adding to it, and 302 names no
  // parameter and so gets no entry.
  const auto excluded = cloudcheck::ParseExclusionTable(L"201;b,h|302|201;hd");
  ASSERT_EQ(excluded.size(), 1u) << "an entry without parameters is skipped";
  ASSERT_EQ(excluded.at(201).GetSize(), 1) << "the later entry wins";
  EXPECT_EQ(excluded.at(201)[0], CString(L"hd"));
  EXPECT_EQ(cloudcheck::ParseSingleInt(L" 450mm"), 450);
  EXPECT_EQ(cloudcheck::ParseSingleInt(L""), 0);
}

class ConfigFileTest : public ProjectFixture {};

TEST_F(ConfigFileTest, ValuesComeFromTheSystemDataFolderAndAbsentOnesReadEmpty) {
  AcArray<int> list;
  ReadCloudCheckIntList(L"CheckKZDJ", L"KZModeComType", list);
  EXPECT_TRUE(list.isEmpty()) << "no file";
  WriteConfig("[CheckKZDJ]\r\nKZModeComType=203;113\r\n[CheckQDDEUnit]\r\nAllSupportUnit=m;m2\r\n");
  list = {1};
  ReadCloudCheckIntList(L"checkkzdj", L"KZModeComType", list);
  EXPECT_EQ(list, (AcArray<int>{1, 203, 113})) << "appended; names match regardless of case";
  // The old text shows that a failed read empties the value, so a caller cannot go on with what an
  // earlier read left there. The key asked for merely ends in the name of one that exists, which
  // is not a match.
  CString value = L"stale";
  EXPECT_FALSE(cloudcheck::ReadConfigValue(L"CheckKZDJ", L"NOTKZModeComType", value));
  EXPECT_TRUE(value.IsEmpty());
  EXPECT_TRUE(cloudcheck::ReadConfigValue(L"CheckQDDEUnit", L"AllSupportUnit", value));
  EXPECT_EQ(value, CString(L"m;m2"));
}

// A module set with (id, name, progress) rows.
std::unique_ptr<CSQLDataSet> Modules(std::initializer_list<std::tuple<int, const wchar_t*, int>> rows) {
  auto set = std::make_unique<CSQLDataSet>();
  set->AddField(L"id", ftInteger);
  set->AddField(L"name", ftString);
  set->AddField(L"progress", ftInteger);
  for (const auto& [id, name, progress] : rows) {
    // The setters address the row by the number the insertion returns.
    const int r = set->InsertRow(0);
    set->SetAsInteger(L"id", r, id);
    set->SetAsString(L"name", r, name);
    set->SetAsInteger(L"progress", r, progress);
  }
  return set;
}

TEST(ProgressModelTest, WeightsThirtyFiftyTwentyFillTheBarToOneHundredAndReadNinetyNinePercent) {
  // Only the selected types count: 20 + 30 + 50 = 100, and type 101 with its 40 stays out. The
  // range ends one above that sum, at 101.
  auto set = Modules({{1, L"甲", 30}, {3, L"乙", 50}, {100, L"丙", 20}, {101, L"丁", 40}});
  CCloudCheckProgressModel model(set.get(), {100, 1, 3});
  EXPECT_EQ(model.RangeUpper(), 101);
  EXPECT_EQ(model.Position(), 0);
  for (int type : {1, 3, 100}) model.UpdateProgress(type, L"共检测出0项", 1.0);
  EXPECT_EQ(model.Position(), 100);
  // A full bar stands at 100 of 101, which is 99.0 percent, so the text stays below 100%.
  EXPECT_EQ(model.PercentText(), CString(L"99%"));
}

TEST(ProgressModelTest, AFloorCheckGrowsFloorByFloorAndTheLastFloorFillsItsWeight) {
  auto set = Modules({{108, L"重复构件", 10}, {109, L"缺少依附构件", 100}});
  CCloudCheckProgressModel model(set.get(), {108, 109});
  std::vector<int> points;
  for (int i = 0; i < 3; ++i) {
    // The fraction is the share of floors done, and the points are the weight times that share,
    // rounded down: 10 x 1/3 gives 3, 10 x 2/3 gives 6, and the last floor gives the full 10. Each
    // report sets the type's points anew rather than adding to them.
    model.UpdateProgress(108, L"t", static_cast<double>(i + 1) / 3);
    points.push_back(model.PointsOf(108));
  }
  EXPECT_EQ(points, (std::vector<int>{3, 6, 10}));
  // 29 of 100 floors is 29 points, not 28 (0.29 x 100 = 28.999...).
  model.UpdateProgress(109, L"t", 29.0 / 100);
  EXPECT_EQ(model.PointsOf(109), 29);
  model.UpdateProgress(109, L"t", 49.0 / 49);
  EXPECT_EQ(model.PointsOf(109), 100);
}

TEST(ProgressModelTest, RowsAreFoundByTypeAndUnweightedTypesStillGetOne) {
  auto set = Modules({{1, L"抗震等级", 10}, {3, L"搭接", 0}});
  CCloudCheckProgressModel model(set.get(), {1, 3});
  auto c = model.Report(1, L"共检测出1项", 1.0);
  EXPECT_TRUE(c.added);
  // A second report for the same type rewrites the text of its row. The added flag tells the
  // caller whether to insert a line or to change the one at the row index.
  c = model.Report(1, L"共检测出2项", 1.0);
  EXPECT_FALSE(c.added);
  EXPECT_EQ(c.row, 0);
  model.Report(3, L"共检测出0项", 1.0);     // weight 0
  model.Report(128, L"共检测出5项", 1.0);  // not selected, not in the set
  const auto rows = model.Rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].text, CString(L"共检测出2项"));
  EXPECT_EQ(rows[0].name, CString(L"抗震等级"));
  // Row numbers count from 1 while the index counts from 0. Type 128 still gets its row, but with
  // an empty name, because the set has none for it.
  EXPECT_EQ(rows[2].number, 3);
  EXPECT_TRUE(rows[2].name.IsEmpty());
  EXPECT_EQ(model.Position(), 10) << "weight 0 and unselected types move nothing";
}

TEST(ProgressModelTest, ResetForRunKeepsTheNamesAndClearsTheStop) {
  auto set = Modules({{1, L"抗震等级", 10}, {3, L"搭接", 5}});
  CCloudCheckProgressModel model(set.get(), {1});
  model.Report(1, L"x", 1.0);
  model.RequestStop();
  EXPECT_TRUE(model.IsStopRequested());
  // The new run selects only type 3, so the range becomes 5 + 1 = 6. The name of type 1 remains
  // known although it is no longer selected, while its text from the last run is gone.
  model.ResetForRun(set.get(), {3});
  EXPECT_FALSE(model.IsStopRequested());
  EXPECT_TRUE(model.Rows().empty());
  EXPECT_EQ(model.RangeUpper(), 6);
  EXPECT_EQ(model.NameOf(1), CString(L"抗震等级"));
  EXPECT_TRUE(model.TextOf(1).IsEmpty());
  // Without a module set the selected type has no weight, which leaves a range of 0 + 1.
  CCloudCheckProgressModel none(nullptr, {1});
  EXPECT_EQ(none.RangeUpper(), 1);
  EXPECT_EQ(none.PercentText(), CString(L"50%"));
}

}  // namespace
}  // namespace mctest
