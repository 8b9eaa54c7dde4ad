// The calculation items on small floors, driven through a host that
// answers the prompts from a script.
#include <deque>
#include <stdexcept>

#include "otheritems/OperateVariable.h"
#include "otheritems/calc/CalcItems.h"
#include "otheritems/calc/EarthworkSums.h"
#include "suite/qzprojdb/CAccessProject_EditOtherItemTable.h"
#include "suite/qzprojdb/CAccessProject_FloorTable.h"
#include "suite/qzprojdb/CAccessProject_ProjectInfoTable.h"
#include "suite/qzprojdb/CAccessProject_ResultTable.h"
#include "suite/qzprojdb/CProjectFloorOpr.h"
#include "suite/qzprojdb/CProject_EditOtherItemTable.h"
#include "tests/unit/otheritems_calc/calc_fixture.h"

namespace calc_test {
namespace {

using F = CProject_EditOtherItemTable::CFieldInfo;
using otheritems::CalcItems;

// Stands in for the user interface. Answers are taken from the front of the queues, and each
// prompt is logged before it is answered, so cancelled prompts show up in the log too. An empty
// queue acts as a cancel, so an unplanned prompt ends the item instead of waiting.
class ScriptedHost : public otheritems::CalcItemHost {
 public:
  // The refusal message comes from the host, not from the item, so one blocked item accounts for
  // one entry in messages.
  int CheckFloorOpen() override {
    if (floorOpen) return 1;
    messages.push_back(L"请先打开 3 层图纸或输入计算公式");
    return 0;
  }
  int BillMode() override { return billMode; }
  int CurrentFloorId() override { return currentFloor; }
  bool AskNumber(const CString& caption, const CString&, const CString& unit, double& value) override {
    asked.push_back(caption + L"/" + unit);
    if (numbers.empty() || numbers.front() < 0) {
      if (!numbers.empty()) numbers.pop_front();
      // The caller's value is left as it was; only a true result means that it was set.
      return false;  // cancelled
    }
    value = numbers.front();
    numbers.pop_front();
    return true;
  }
  bool AskBillQuantities(int& billFlag) override {
    asked.push_back(L"清单消耗量选择");
    // Only 2 cancels. The other answers are passed on as the flag, so 0 is a real choice and must
    // not be read as "no answer".
    if (modes.empty() || modes.front() == 2) {
      if (!modes.empty()) modes.pop_front();
      return false;
    }
    billFlag = modes.front();
    modes.pop_front();
    return true;
  }
  void ShowMessage(const CString& text) override { messages.push_back(text); }

  bool floorOpen = true;
  int billMode = 0;
  int currentFloor = 2;
  std::deque<double> numbers;  // negative: cancel
  std::deque<int> modes;       // 1 bill, 0 consumption, 2 cancel
  std::vector<CString> asked;
  std::vector<CString> messages;
};

class ItemsTest : public CalcTest {
 protected:
  void SetUp() override {
    // The project and the drawing must exist first, because the data sets below come from the
    // project tables.
    CalcTest::SetUp();
    COperateVariable::Release();
    rows = CAccessProject_EditOtherItemTable_Empty();
    row = rows->InsertRow(0);
    // Marker values that no item writes together; Unchanged() looks for them to prove that a
    // stopped item left the row alone.
    rows->SetAsString(F::transformula, row, L"old");
    rows->SetAsString(F::quantity, row, L"7");
    rows->SetAsString(F::unit, row, L"m");
    rows->SetAsString(F::dename, row, L"before");
  }
  static std::unique_ptr<NDataModelDataSet> CAccessProject_EditOtherItemTable_Empty();

  // Each entry is id, shown number, name and height. The id is the key and differs from the number
  // the user sees: in these tests id 1 is floor -1. Heights are in millimetres.
  void Floors(std::initializer_list<std::tuple<int, int, const wchar_t*, int>> floors) {
    CAccessProject_FloorTable access;
    auto set = access.GetEmptyDataSet();
    for (const auto& [id, show, name, height] : floors) {
      const int r = set->InsertRow(0);
      set->SetAsInteger(L"id", r, id);
      set->SetAsInteger(L"showid", r, show);
      set->SetAsString(L"lcmc", r, name);
      set->SetAsInteger(L"cg", r, height);
    }
    ASSERT_TRUE(access.SaveDataSet(*set));
  }
  // The level is text in metres, while floor heights are in millimetres.
  void Ground(const wchar_t* level) { CAccessProject_ProjectInfoTable().SetParmValue(L"SWSJDPBG", level); }
  // Mode "0" rows feed the sums asked with flag 0 and mode "1" rows those with flag 1. The
  // quantity is counted in the given unit, which may carry a factor.
  void Result(int comId, const wchar_t* mode, const wchar_t* calitemid, const wchar_t* quantity,
              const wchar_t* unit = L"m3") {
    CAccessProject_ResultTable access;
    auto set = access.GetEmptyDataSet();
    const int r = set->InsertRow(0);
    // Ids go up within a test so that a later row cannot share the id of an earlier one.
    set->SetAsInteger(L"id", r, ++resultId);
    set->SetAsInteger(L"comid", r, comId);
    set->SetAsString(L"mainmode", r, mode);
    set->SetAsString(L"calitemid", r, calitemid);
    set->SetAsString(L"quantity", r, quantity);
    set->SetAsString(L"unit", r, unit);
    ASSERT_TRUE(access.SaveDataSet(*set));
  }
  std::string Get(const wchar_t* field) { return rows->GetAsString(field, row).ToUtf8(); }
  bool Unchanged() { return Get(F::transformula) == "old" && Get(F::quantity) == "7" && Get(F::dename) == "before"; }
  // Builds a new CalcItems for each run, so nothing can carry over between items except through
  // the row, the project, the drawing and the host.
  bool Run(int item) { return CalcItems(host, *rows).Run(item, row); }

  ScriptedHost host;
  std::unique_ptr<NDataModelDataSet> rows;
  int row = 0;
  int resultId = 0;
};

std::unique_ptr<NDataModelDataSet> ItemsTest::CAccessProject_EditOtherItemTable_Empty() {
  return CAccessProject_EditOtherItemTable().GetEmptyDataSet();
}


class BoxItems : public ItemsTest {
 protected:
  void SetUp() override {
    ItemsTest::SetUp();
    // The scripted host has floor 2 open unless a test changes it, so the drawing below belongs to
    // the floor shown as 1.
    Floors({{1, -1, L"-1", 3600}, {2, 1, L"1", 3300}});
    // Walls 1 to 4 close a rectangle of 10000 x 6000 on their centre lines. Two are 302 and two
    // 304, one long and one short of each, which gives 16 m for either kind of outer wall.
    Wall(1, 302, 0, 0, 10000, 0, 300);
    Wall(2, 302, 10000, 0, 10000, 6000, 300);
    Wall(3, 304, 10000, 6000, 0, 6000, 300);
    Wall(4, 304, 0, 6000, 0, 0, 300);
    Wall(5, 305, 5000, 0, 5000, 6000, 200);
    // Stands clear of the box; its 3 m appear in none of the expected lengths.
    Wall(6, 306, 20000, 0, 23000, 0, 200, 0, 2800);
    Opening(10, 602, 1000, 0, 2500, 0, 900, 2700);
    Opening(11, 601, 5000, 2000, 5000, 3000, 0, 2100);
    // Lies on no wall, so it counts for outer and inner windows alike. The outer sum is 2 x 2.7 =
    // 5.4 m2 and the inner sum 2.7 m2, although no window sits in the inner wall.
    Opening(12, 602, 30000, 0, 31500, 0, 900, 2700);
  }
};

struct ItemCase {
  int item;
  const char* formula;
  const char* quantity;
  const char* unit;
  const char* name;
};

class ItemTable : public BoxItems, public ::testing::WithParamInterface<ItemCase> {};

// Item 4 extends the outline by 2 m on each side, 14.3 x 10.3 = 147.29, and item 5 takes 64.89 x
// 1.4 = 90.846. The formula keeps six decimals while the quantity is the trimmed result. The door
// gives 1 x 2.1 = 2.1 m2 and a side length of 2 x 2.1 + 1 = 5.2 m.
TEST_P(ItemTable, WritesTheRow) {
  const ItemCase& c = GetParam();
  // Counted before the run, because an item may draw a helper outline and must remove it again.
  const int entities = LiveEntities();
  ASSERT_TRUE(Run(c.item));
  EXPECT_EQ(Get(F::transformula), c.formula) << c.item;
  EXPECT_EQ(Get(F::quantity), c.quantity) << c.item;
  EXPECT_EQ(Get(F::unit), c.unit) << c.item;
  EXPECT_EQ(Get(F::dename), c.name) << c.item;
  EXPECT_EQ(LiveEntities(), entities) << "nothing is left in the drawing";
  EXPECT_TRUE(host.messages.empty());
}

// Outline 10300 x 6300 (64.89 m2, girth 33.2 m); centre lines 32 m outer,
// 6 m inner; the inner wall's net edges 2 x 6000 - 2 x 200 (a T at each end).
INSTANTIATE_TEST_SUITE_P(
    Box, ItemTable,
    ::testing::Values(
        ItemCase{2, "64.890000", "64.89", "m2", "主体建筑面积"},
        ItemCase{3, "0.000000", "0", "m2", "阳台建筑面积"},
        ItemCase{4, "147.290000", "147.29", "m2", "平整场地(外扩2米)"},
        ItemCase{5, "90.846000", "90.846", "m2", "平整场地(建筑面积*1.4)"},
        ItemCase{12, "33.200000", "33.2", "m", "外墙外包长度"},
        ItemCase{13, "32.000000", "32", "m", "外墙中线长度"},
        ItemCase{14, "6.000000", "6", "m", "内墙中线长度"},
        ItemCase{15, "11.600000", "11.6", "m", "内墙边线净长线长度"},
        ItemCase{34, "0.000000", "0", "m", "内墙边线净长线长度(砼墙)"},
        ItemCase{35, "11.600000", "11.6", "m", "内墙边线净长线长度(砖墙)"},
        ItemCase{30, "16.000000", "16", "m", "外墙中线长度(砼墙)"},
        ItemCase{31, "16.000000", "16", "m", "外墙中线长度(砖墙)"},
        ItemCase{32, "0.000000", "0", "m", "内墙中线长度(砼墙)"},
        ItemCase{33, "6.000000", "6", "m", "内墙中线长度(砖墙)"},
        ItemCase{28, "11.600000", "11.6", "m", "填充墙的周长"},
        ItemCase{20, "5.400000", "5.4", "m2", "外墙窗的面积"},
        ItemCase{21, "13.200000", "13.2", "m", "外墙窗的周长"},
        ItemCase{24, "2.700000", "2.7", "m2", "内墙窗的面积"},
        ItemCase{26, "2.100000", "2.1", "m2", "内墙门的面积"},
        ItemCase{27, "5.200000", "5.2", "m", "内墙门侧长度"},
        ItemCase{22, "0.000000", "0", "m2", "外墙门的面积"},
        ItemCase{16, "0.000000", "0", "m2", "内墙洞口的面积(包括飘窗)"}));

TEST_F(BoxItems, MainAndBalconyAreasAreStoredForTheFloorOpenNow) {
  host.currentFloor = 2;
  ASSERT_TRUE(Run(2));
  CString text;
  CProjectFloorOpr::GetZtjzmj(2, text);
  EXPECT_EQ(text, L"64.890000");
  // Floor 1 must still be empty: the area goes to the open floor alone.
  CProjectFloorOpr::GetZtjzmj(1, text);
  EXPECT_EQ(text, L"");
  // The user opened the basement's drawing since: it is stored there.
  host.currentFloor = 1;
  ASSERT_TRUE(Run(3));
  CProjectFloorOpr::GetYtjzmj(1, text);
  // The stored text is the short 0, not the 0.000000 that the row shows as its formula.
  EXPECT_EQ(text, L"0");
}

TEST_F(BoxItems, AFloorThatIsNotOpenChangesNothing) {
  host.floorOpen = false;
  // A mix of area, earthwork, length and opening items; each must check for the open floor before
  // it does anything else.
  for (int item : {2, 4, 6, 12, 15, 20, 28, 29}) {
    EXPECT_FALSE(Run(item)) << item;
    EXPECT_TRUE(Unchanged()) << item;
  }
  EXPECT_EQ(host.messages.size(), 8u);
  EXPECT_TRUE(host.asked.empty()) << "item 29 asks only on an open floor";
}

TEST_F(BoxItems, SiteLevellingTakesTheTypedExtensionAndACancelKeepsTheRow) {
  // The first run gets 1.5 m, the second a cancel. The extension counts on both sides: 10.3 + 3 =
  // 13.3 and 6.3 + 3 = 9.3.
  host.numbers = {1.5, -1};
  ASSERT_TRUE(Run(29));
  EXPECT_EQ(Get(F::transformula), "123.690000");  // 13.3 x 9.3
  EXPECT_EQ(Get(F::dename), "平整场地");
  // The first run has overwritten the markers, so they are put back before Unchanged() can be used
  // again.
  rows->SetAsString(F::transformula, row, L"old");
  rows->SetAsString(F::quantity, row, L"7");
  rows->SetAsString(F::dename, row, L"before");
  EXPECT_FALSE(Run(29));
  EXPECT_TRUE(Unchanged());
  ASSERT_EQ(host.asked.size(), 2u);
  EXPECT_EQ(host.asked[0], L"外扩长度/m");
}

TEST_F(BoxItems, TheOutlineIsErasedAlsoWhenNoneForms) {
  // Outer walls that enclose nothing still form an outline; an empty floor does not.
  acDocManager->closeAll();
  ASSERT_EQ(acDocManager->appContextNewDocument(), Acad::eOk);
  // The fixture's pointer has to follow to the new drawing, since LiveEntities() and the check in
  // TearDown() read it.
  db = curDoc()->database();
  EXPECT_FALSE(Run(12));
  EXPECT_TRUE(Unchanged());
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0], L"形成外墙外边线出错!");
  EXPECT_EQ(LiveEntities(), 0);
}

// The earthwork items on results of components of known types.
class EarthItems : public ItemsTest {
 protected:
  void SetUp() override {
    ItemsTest::SetUp();
    Floors({{1, -1, L"-1", 3000}, {2, 1, L"1", 3300}});
    Ground(L"-0.45");
    // A code is the component type followed by the item id: 104 and 05 give 10405.
    FileComponent(100, 104);  // excavation 10405, foundation 10401, cushion 10403
    FileComponent(200, 511);  // 51103: excavation and cushion
    Result(100, L"0", L"05", L"500");
    Result(100, L"0", L"01", L"100");
    Result(100, L"0", L"01", L"40", L"m2");  // a foundation area: not a volume
    Result(100, L"0", L"03", L"20.5");
    // Characters after the two digits do not matter: 511 with 03xx still counts as 51103.
    Result(200, L"0", L"03xx", L"10");
    Result(100, L"1", L"05", L"1.2", L"100m3");
    Result(100, L"1", L"01", L"30");
  }
};

TEST_F(EarthItems, SumsTakeTheirCodesModeAndUnits) {
  CalcItems items(host, *rows);
  EXPECT_DOUBLE_EQ(items.GetExcavationVolume(0), 510);  // 10405 and 51103
  EXPECT_DOUBLE_EQ(items.GetFoundationVolume(0), 100);  // the m2 row left out
  // Foundation 100, cushion 20.5 and the 10 of 51103. That last row is in the excavation sum as
  // well, so it enters both sides of a backfill.
  EXPECT_DOUBLE_EQ(items.GetFoundationCushionVolume(0), 130.5);
  // The factor in the unit is applied: 1.2 x 100 m3 = 120.
  EXPECT_DOUBLE_EQ(items.GetExcavationVolume(1), 120);
  EXPECT_DOUBLE_EQ(items.GetFoundationVolume(1), 30);
}

TEST_F(EarthItems, BasementVolumeByFloorName) {
  CProjectFloorOpr::SetZtjzmj(1, L"100");
  CProjectFloorOpr::SetYtjzmj(1, L"10");
  EXPECT_DOUBLE_EQ(*CalcItems(host, *rows).GetBasementVolume(true), 280.5);  // 110 x (3 - 0.45)
  // Only the name changes. The ground level is taken off for the floor named -1; under the name -2
  // the full height counts, 110 x 3 = 330.
  CAccessProject_FloorTable().SetFloorText(1, L"lcmc", L"-2");
  EXPECT_DOUBLE_EQ(*CalcItems(host, *rows).GetBasementVolume(true), 330);
}

TEST_F(EarthItems, QuotaProjectNeverAsksAndWritesTheLabelledFormula) {
  CProjectFloorOpr::SetZtjzmj(1, L"100");
  CProjectFloorOpr::SetYtjzmj(1, L"10");
  // 510 - 130.5 - 280.5 = 99, the basement part being the 280.5 m3 of the test above.
  ASSERT_TRUE(Run(7));
  EXPECT_EQ(Get(F::transformula), "总挖土方(510.000000) - 基础构件总体积(130.500000) - 地下室埋设体积(280.500000)");
  EXPECT_EQ(Get(F::quantity), "99");
  EXPECT_EQ(Get(F::dename), "总基础回填土(扣垫层)");
  // Item 10 works out the backfill again for itself: 510 - 99 - 0 = 411. The room backfill is 0
  // because the project has a basement. Labels here carry three decimals, those of item 7 six.
  ASSERT_TRUE(Run(10));
  EXPECT_EQ(Get(F::transformula), "总挖土方(510.000) - 总基础回填土(扣垫层)(99.000) - 总房心回填土(0.000)");
  EXPECT_EQ(Get(F::quantity), "411");
  ASSERT_TRUE(Run(6));
  EXPECT_EQ(Get(F::transformula), "510.000000");
  EXPECT_TRUE(host.asked.empty());
}

TEST_F(EarthItems, BillProjectAsksAndACancelKeepsTheRow) {
  host.billMode = 1;
  // One answer per run: bill quantities give 120, consumption quantities 510, and the 2 cancels.
  host.modes = {1, 0, 2};
  ASSERT_TRUE(Run(6));
  EXPECT_EQ(Get(F::quantity), "120");
  ASSERT_TRUE(Run(6));
  EXPECT_EQ(Get(F::quantity), "510");
  rows->SetAsString(F::transformula, row, L"old");
  rows->SetAsString(F::quantity, row, L"7");
  rows->SetAsString(F::dename, row, L"before");
  EXPECT_FALSE(Run(6));
  EXPECT_TRUE(Unchanged());
  EXPECT_EQ(host.asked.size(), 3u);
}

TEST_F(EarthItems, WithoutTheBasementAreaBackfillAndSurplusStop) {
  // A stored 0 and an empty text are different states. Item 7 refuses both the 0 here and, through
  // it, so does item 10, each with its own message.
  CProjectFloorOpr::SetZtjzmj(1, L"0");
  EXPECT_FALSE(Run(7)) << "item 7 stops on a stored 0";
  EXPECT_TRUE(Unchanged());
  EXPECT_FALSE(Run(10)) << "no surplus without its backfill";
  EXPECT_TRUE(Unchanged());
  ASSERT_EQ(host.messages.size(), 2u);
  EXPECT_EQ(host.messages[0], L"-1层没有生成建筑面积!");
  ASSERT_TRUE(Run(8)) << "item 8 computes with 0";
  // 510 - 100 - 0 = 410: item 8 takes off the foundation without the cushion.
  EXPECT_EQ(Get(F::quantity), "410");
  // With no text stored at all, item 11 stops as well.
  CProjectFloorOpr::SetZtjzmj(1, L"");
  EXPECT_FALSE(Run(11));
}

TEST_F(EarthItems, RoomBackfillOnlyOnTheFirstFloorWithoutBasement) {
  // The project has a basement: the blank, without asking.
  ASSERT_TRUE(Run(9));
  EXPECT_EQ(Get(F::transformula), " ");
  EXPECT_EQ(Get(F::dename), "总房心回填土");
  EXPECT_TRUE(host.asked.empty());
}

TEST_F(ItemsTest, RoomBackfillMeasuresTheRoomsAndACancelKeepsTheRow) {
  // One floor only, with id 5 but shown as 1, so there is no basement and the item has to measure.
  Floors({{5, 1, L"1", 3300}});
  host.currentFloor = 5;
  Wall(1, 302, 0, 0, 10000, 0, 300);
  Wall(2, 302, 10000, 0, 10000, 6000, 300);
  Wall(3, 302, 10000, 6000, 0, 6000, 300);
  Wall(4, 302, 0, 6000, 0, 0, 300);
  // The thickness is typed in millimetres and appears as 0.300 m in the formula. One answer is for
  // the first run of item 9, the two cancels for its second run and for item 11.
  host.numbers = {300, -1, -1};
  ASSERT_TRUE(Run(9));
  EXPECT_EQ(Get(F::transformula), "房间总面积(55.290)*房心回填土厚(0.300)");  // 9.7 x 5.7
  // 55.29 x 0.3 = 16.587, the room area being measured inside the walls.
  EXPECT_EQ(Get(F::quantity), "16.587");
  rows->SetAsString(F::transformula, row, L"old");
  rows->SetAsString(F::quantity, row, L"7");
  rows->SetAsString(F::dename, row, L"before");
  EXPECT_FALSE(Run(9));
  EXPECT_TRUE(Unchanged());
  EXPECT_FALSE(Run(11)) << "a cancelled thickness stops the surplus too";
  EXPECT_TRUE(Unchanged());
}

TEST_F(EarthItems, LabelWordsSurviveReEvaluationWhateverTheVariableNames) {
  CProjectFloorOpr::SetZtjzmj(1, L"100");
  CProjectFloorOpr::SetYtjzmj(1, L"10");
  // Rows named like pieces of the label words.
  for (const wchar_t* name : {L"土方", L"回填土", L"挖土", L"总", L"体积"}) {
    const int r = rows->InsertRow(0);
    rows->SetAsString(F::variable, r, name);
    rows->SetAsString(F::transformula, r, L"1000");
    rows->SetAsString(F::quantity, r, L"1000");
  }
  for (int item : {7, 10}) {
    ASSERT_TRUE(Run(item));
    const std::string quantity = Get(F::quantity);
    int r = row;
    // Evaluated again on its own and then in a pass over the whole table, since both read the
    // stored formula back and must reach the quantity the item wrote.
    COperateVariable::Instance()->CalcRow(rows.get(), r, rows->GetAsString(F::transformula, row));
    EXPECT_EQ(Get(F::quantity), quantity) << item;
    COperateVariable::Instance()->CalcAllRows(rows.get());
    EXPECT_EQ(Get(F::quantity), quantity) << item;
  }
}

// A suite that fails while an item runs.
class ThrowingHost : public ScriptedHost {
 public:
  // Item 2 needs the current floor to store its area, so the exception comes in the middle of the
  // run.
  int CurrentFloorId() override { throw std::runtime_error("project database is locked"); }
};

TEST_F(BoxItems, ASuiteFailureIsAMessageAndTheRowStays) {
  ThrowingHost failing;
  // Calls CalcItems directly because the Run() helper is bound to the fixture's own host.
  EXPECT_FALSE(CalcItems(failing, *rows).Run(2, row));
  // Holds only as long as an item writes the row after its last step that can throw.
  EXPECT_TRUE(Unchanged());
  ASSERT_EQ(failing.messages.size(), 1u);
  // The exception must not leave Run(): it becomes a message with the item number and its own
  // text, and the result is false.
  EXPECT_EQ(failing.messages[0], L"计算项目 2 出错: project database is locked");
}

}  // namespace
}  // namespace calc_test
