/*
 * Checks ItemColumnRules against an open editor model and an in-memory library, and checks the
 * lookup tables for calculation items. The ItemColumns tests start with one floor and two rows, A
 * with a stored sub-item and B without, and with the cursor on A. They call either the end-edit
 * rules, which take a data set row counted from 1, or the picker entry points, which act on the
 * cursor row, and then read the cells back. Lookups go through FakeLibrary, whose load counter
 * shows when characteristics were fetched.
 */
#include <map>

#include "editor_fixture.h"
#include "otheritems/CalcItemTable.h"
#include "otheritems/ItemColumnRules.h"

namespace editor_test {
namespace {

// A small library: two rations and one bill with its node code.
class FakeLibrary : public otheritems::LibraryLookup {
 public:
  FakeLibrary() {
    rations[7] = {7, L"1-1", L"平整场地", L"m2"};
    rations[8] = {8, L"1-2", L"挖土方", L"m3"};
    // The empty name next to a filled unit lets a test see that the two are handled separately:
    // the unit is taken over, the name is not.
    rations[9] = {9, L"1-3", L"", L"m3"};
  }
  bool FindRationByNumber(const CString& n, otheritems::RationInfo& out) override {
    // The map is keyed by id, so a number needs a scan. The match is exact, and out stays
    // untouched on a miss.
    for (auto& [id, r] : rations)
      if (r.denumber == n) return out = r, true;
    return false;
  }
  bool FindRationById(int id, otheritems::RationInfo& out) override {
    auto it = rations.find(id);
    // The && keeps the copy from running on end(); the comma operator then turns the copy into the
    // result true.
    return it != rations.end() && (out = it->second, true);
  }
  bool FindBillIndexByCode(const CString& qdid, otheritems::BillIndexInfo& out) override {
    if (qdid != L"010101001") return false;
    // The index name carries the node code and two blanks before the title, which the rule must
    // strip to get 平整场地.
    out = {qdid, L"N01", L"N01  平整场地", L"m2"};
    return true;
  }
  bool GetQdInfo(const CString& node, otheritems::BillInfo& out) override {
    if (node != L"N01") return false;
    out = {L"010101001", L"平整场地", L"m2"};
    return true;
  }
  bool BillCharacterBuffer(const CString& node, NBlob& out) override {
    // Counted before the node is checked, so a load tried for an unknown node would count too.
    ++characterLoads;
    if (node != L"N01") return false;
    out = {1, 2, 3};
    return true;
  }
  // The item columns never ask for these.
  std::unique_ptr<CQZ_StorageDataSet> EmptyCharacteristics() override { return nullptr; }
  std::unique_ptr<NDataModelDataSet> BillVariables(const CString&) override { return nullptr; }
  std::map<int, otheritems::RationInfo> rations;
  int characterLoads = 0;
};

class ItemColumns : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    AddFloors({{1, 1, L"首层"}});
    // A's sub-item has formula 4 and value 4; a later test relies on this when it expects 12.5 + 4
    // = 16.5.
    SeedRows({{1, L"A", L"1", L"2*3", L"", L"6", DetailXml({{L"4", L"4"}})}, {1, L"B"}});
    Open(1);
    rules = std::make_unique<otheritems::ItemColumnRules>(model->Rows(), model->Detail(), library);
    // Enter counts rows from 0, while Set(), Cell() and the end-edit rules count from 1.
    Enter(0);
  }
  // Declared before rules, so it is destroyed after the object that keeps using it.
  FakeLibrary library;
  std::unique_ptr<otheritems::ItemColumnRules> rules;
};

TEST_F(ItemColumns, ModeSwitchClearsTheFieldsOfTheOldMode) {
  Set().SetAsString(F::decode, 1, L"1-1");
  Set().SetAsString(F::unit, 1, L"m2");
  Set().SetAsString(F::qdcode, 1, L"010101001");
  // The new mode is passed in and the row's own cell is taken as the old one.
  rules->EndEditMainMode(1, L"0");  // unchanged: nothing cleared
  EXPECT_EQ(Cell(1, F::decode), "1-1");
  rules->EndEditMainMode(1, L"1");  // quota row becomes a bill row
  EXPECT_EQ(Cell(1, F::decode), "");
  EXPECT_EQ(Cell(1, F::unit), "");
  EXPECT_EQ(Cell(1, F::qdcode), "010101001");
  // The cell has to hold 1 first; with 0 in it, passing 0 below would count as unchanged and the
  // bill code would stay.
  Set().SetAsString(F::mainmode, 1, L"1");
  rules->EndEditMainMode(1, L"0");
  EXPECT_EQ(Cell(1, F::qdcode), "");
  EXPECT_TRUE(model->IsModified());
}

// code is the text typed into the cell; the other three are the cells expected afterwards.
// rationrow receives the ration's id, such as 8 for 1-2, or -1 if the lookup fails.
struct DecodeCase {
  const wchar_t* code;
  const char* dename;
  const char* unit;
  const char* rationrow;
};

class DecodeTable : public ItemColumns, public ::testing::WithParamInterface<DecodeCase> {};

TEST_P(DecodeTable, LooksTheQuotaCodeUp) {
  // A name of its own in the row shows whether the lookup replaced it or left it alone.
  Set().SetAsString(F::dename, 1, L"旧名");
  rules->EndEditDecode(1, GetParam().code);
  EXPECT_EQ(Cell(1, F::dename), GetParam().dename);
  EXPECT_EQ(Cell(1, F::unit), GetParam().unit);
  EXPECT_EQ(Cell(1, F::rationrow), GetParam().rationrow);
}

// The last code begins with the existing 1-1 but has a quote and more text after it. It must be
// compared as a whole, so it finds nothing and gives the same result as 9-9.
INSTANTIATE_TEST_SUITE_P(Table, DecodeTable,
                         ::testing::Values(DecodeCase{L"1-2", "挖土方", "m3", "8"},
                                           DecodeCase{L"1-3", "旧名", "m3", "9"},   // empty name keeps the old one
                                           DecodeCase{L"9-9", "旧名", "m2", "-1"},  // not in the library
                                           DecodeCase{L"1-1' OR 1=1", "旧名", "m2", "-1"}));

TEST_F(ItemColumns, BillCodeOnABillRowLoadsItsCharacteristicsOnce) {
  Set().SetAsString(F::mainmode, 1, L"1");
  // The last argument is the code held when the edit began. An empty one makes this a change, so
  // the node is looked up and its characteristics are loaded.
  rules->EndEditQdCode(1, L"010101001", L"");
  EXPECT_EQ(Cell(1, F::qdid), "N01");
  EXPECT_EQ(Cell(1, F::qdname), "平整场地");  // node code removed, blanks trimmed
  EXPECT_EQ(Cell(1, F::qdunit), "m2");
  NBlob blob;
  ASSERT_TRUE(Set().GetBlob(F::itemcharacter, 1, blob));
  EXPECT_EQ(blob, (NBlob{1, 2, 3}));
  // The same code again (unchanged from the edit start) loads nothing more.
  rules->EndEditQdCode(1, L"010101001", L"010101001");
  EXPECT_EQ(library.characterLoads, 1);
  // An unknown code: no node, the row's own name and unit stay.
  rules->EndEditQdCode(1, L"999", L"010101001");
  EXPECT_EQ(Cell(1, F::qdid), "");
  EXPECT_EQ(Cell(1, F::qdname), "平整场地");
}

TEST_F(ItemColumns, BillCodeOnAQuotaRowSetsOnlyTheNode) {
  rules->EndEditQdCode(1, L"010101001", L"");
  EXPECT_EQ(Cell(1, F::qdid), "N01");
  // On a quota row the code resolves the node only; the bill's unit is not copied and its
  // characteristics are not loaded.
  EXPECT_EQ(Cell(1, F::qdunit), "");
  EXPECT_EQ(library.characterLoads, 0);
  rules->EndEditQdCode(1, L"", L"");  // an empty code changes nothing
  EXPECT_EQ(Cell(1, F::qdid), "N01");
}

TEST_F(ItemColumns, ChoosingAPredefinedItemComputesItAndHidesTheSubItems) {
  std::vector<std::pair<int, int>> computed;
  // Records each call and writes a result straight into the formula cell, as a computed item
  // would.
  auto compute = [&](int row, int item) {
    computed.push_back({row, item});
    Set().SetAsString(F::transformula, row, L"12.5");
  };
  rules->EndEditCalcItem(1, L"30", compute);
  EXPECT_EQ(computed, (std::vector<std::pair<int, int>>{{1, 30}}));
  EXPECT_FALSE(model->Detail().Enabled());  // disabled at once, also for 30..35
  EXPECT_EQ(model->Detail().Count(), 0);
  EXPECT_EQ(Cell(1, F::transformula), "12.5");  // no sum token appended to a computed formula
  EXPECT_FALSE(Set().GetAsString(F::calitemnamelistdata, 1).IsEmpty());  // stored sub-items kept
  // Back to a free formula: the stored sub-items come back and their sum joins the formula.
  rules->EndEditCalcItem(1, L"1", compute);
  EXPECT_TRUE(model->Detail().Enabled());
  EXPECT_EQ(model->Detail().Count(), 1);
  EXPECT_EQ(Cell(1, F::transformula), "12.5+子项工程量");
  EXPECT_EQ(Cell(1, F::quantity), "16.5");
  // Item 1 is the free formula, so going back to it must not call compute again.
  EXPECT_EQ(computed.size(), 1u);
}

TEST_F(ItemColumns, PickerMessagesRefuseWhatThePickerDoesNotSend) {
  EXPECT_FALSE(rules->ApplyRation(0));      // a node without a ration
  EXPECT_FALSE(rules->ApplyRation(12345));  // no such ration
  EXPECT_EQ(Cell(1, F::rationrow), "");
  EXPECT_FALSE(rules->ApplyBill(nullptr, L"N01"));
  EXPECT_FALSE(rules->ApplyBill(L"010101001", nullptr));
  // One character over the limit, the shortest text that must be refused for its length.
  std::wstring huge(otheritems::ItemColumnRules::kMaxPickerText + 1, L'9');
  EXPECT_FALSE(rules->ApplyBill(huge.c_str(), L"N01"));
  // The table has two rows, so index 5 points at none. Ration 8 does exist, which leaves the
  // cursor as the reason for the refusal.
  model->Rows().SetCursorRow(5);  // the cursor outside the table
  EXPECT_FALSE(rules->ApplyRation(8));
}

TEST_F(ItemColumns, PickerMessagesFillTheCurrentRow) {
  // Counted from 0, so this is row B, read back below as data set row 2.
  model->Rows().SetCursorRow(1);
  ASSERT_TRUE(rules->ApplyRation(8));
  EXPECT_EQ(Cell(2, F::decode), "1-2");
  EXPECT_EQ(Cell(2, F::dename), "挖土方");
  EXPECT_EQ(Cell(2, F::unit), "m3");
  EXPECT_EQ(Cell(2, F::rationrow), "8");
  // Unlike a code typed on a quota row, a picked bill also fills the name and loads the
  // characteristics.
  ASSERT_TRUE(rules->ApplyBill(L"010101001", L"N01"));
  EXPECT_EQ(Cell(2, F::qdcode), "010101001");
  EXPECT_EQ(Cell(2, F::qdid), "N01");
  EXPECT_EQ(Cell(2, F::qdname), "平整场地");
  EXPECT_EQ(library.characterLoads, 1);
}

TEST(CalcItemTable, DispatchNamesAndCodeSets) {
  EXPECT_STREQ(otheritems::CalcItemOperationName(2), L"CalcItem_MainBuildingArea");
  EXPECT_STREQ(otheritems::CalcItemOperationName(34), L"CalcItem_InnerConcreteWallNetEdgeLength");
  EXPECT_STREQ(otheritems::CalcItemOperationName(35), L"CalcItem_InnerBrickWallNetEdgeLength");
  // 1 and 36 lie just outside the predefined items 2 to 35. They give an empty string and not a
  // null pointer, which STREQ would tell apart.
  EXPECT_STREQ(otheritems::CalcItemOperationName(1), L"");
  EXPECT_STREQ(otheritems::CalcItemOperationName(36), L"");
  struct Code {
    int type;
    const wchar_t* id;
    // cushion is the answer for foundation or cushion together, so the foundation item 501/01 has
    // a 1 there too.
    int excavation, foundation, cushion;
  };
  // Type and id decide together: 501 is a foundation item with 01 but an excavation item with 05.
  // An id of one character or an unknown type belongs to no set.
  for (const Code& c : {Code{511, L"03xx", 1, 0, 1}, Code{501, L"01", 0, 1, 1}, Code{501, L"05", 1, 0, 0},
                        Code{808, L"03", 0, 0, 1}, Code{501, L"0", 0, 0, 0}, Code{999, L"01", 0, 0, 0}}) {
    int type = c.type;
    EXPECT_EQ(otheritems::IsExcavationCalcItem(type, c.id), c.excavation) << c.type;
    EXPECT_EQ(otheritems::IsFoundationCalcItem(type, c.id), c.foundation) << c.type;
    EXPECT_EQ(otheritems::IsFoundationOrCushionCalcItem(type, c.id), c.cushion) << c.type;
  }
}

}  // namespace
}  // namespace editor_test
