// The rows of the two region-check pages, built from result tables written here.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "otheritems/OperateVariable.h"
#include "platform/text/encoding.h"
#include "reports/DataSetItemInfo_UnitGcl.h"
#include "reports/DataSetItemInfo_Zfgcl.h"
#include "reports/UnitGclRows.h"
#include "reports/ZfgclRows.h"
#include "suite/qzprojdb/CProject_ResultTable.h"

namespace reports_test {
namespace {

using R = CProject_ResultTable::CFieldInfo;

// The members stand in the order of the brace lists passed to Add. ccinfo comes last so that most
// rows can leave it out and count as a single piece.
struct Result {
  int comid;
  const wchar_t* handle;
  const wchar_t* calitem;
  const wchar_t* node;
  const wchar_t* code;
  const wchar_t* name;
  const wchar_t* unit;
  const wchar_t* quantity;
  const wchar_t* mode;
  const wchar_t* ccinfo = L"1";
};

class RegionRows : public ::testing::Test {
 protected:
  void Add(const Result& x) {
    // The first Add also creates the fields. The names are compared as std::wstring because
    // comparing two wchar_t pointers would compare addresses, not text.
    if (results.GetFieldCount() == 0)
      for (const wchar_t* f : {R::id, R::comid, R::cadhandle, R::calitemid, R::nodeid, R::qddeid, R::qddename, R::unit,
                               R::quantity, R::mainmode, R::ccinfo, R::comname, R::rationrow})
        results.AddField(f, std::wstring(f) == R::comid ? ftInteger : ftString);
    const int r = results.InsertRow(0);
    results.SetAsInteger(R::comid, r, x.comid);
    results.SetAsString(R::cadhandle, r, x.handle);
    results.SetAsString(R::calitemid, r, x.calitem);
    results.SetAsString(R::nodeid, r, x.node);
    results.SetAsString(R::qddeid, r, x.code);
    results.SetAsString(R::qddename, r, x.name);
    results.SetAsString(R::unit, r, x.unit);
    results.SetAsString(R::quantity, r, x.quantity);
    results.SetAsString(R::mainmode, r, x.mode);
    results.SetAsString(R::ccinfo, r, x.ccinfo);
    // An id used in Add needs an entry in names first: operator[] adds a null pointer for an id it
    // does not find.
    results.SetAsString(R::comname, r, names[x.comid]);
  }

  // The lambdas hold this and read floors and names when called, so a test can change the maps
  // until it builds its rows, and the services must not outlive the fixture.
  reports::RegionServices Services() {
    reports::RegionServices s;
    s.floorOf = [this](int com, int& floor) {
      // A component without an entry is on floor 1, the same as currentFloor in Region, so tests
      // name a floor only to put a component elsewhere.
      floor = floors.count(com) ? floors[com] : 1;
      return true;
    };
    s.comName = [this](int com) { return CString(names[com]); };
    s.formatQuantity = [](const CString& t) { return COperateVariable::Instance()->FormatQuantity(t); };
    return s;
  }

  reports::RegionInput Region(bool billMode) {
    reports::RegionInput in;
    // Component 9 has a name below but is not in this list, which lets a test add a result row
    // from outside the region.
    for (int id : {1, 2, 3, 4, 5}) in.comIds.Add(static_cast<UINT>(id));
    for (const wchar_t* h : {L"A1", L"A2", L"A3", L"A4", L"A5", L"B5"}) in.handles.Add(h);
    in.currentFloor = 1;
    in.billMode = billMode;
    return in;
  }

  // "code|calitem|unit|gcl" per row.
  std::vector<std::string> Zfgcl(bool billMode) {
    auto s = Services();
    // Selection comes first and decides which result rows count. BuildZfgclRows then turns the
    // selected sets into page rows, and both get the same services and the same mode.
    auto sets = reports::SelectRegionResults(results, Region(billMode), s);
    CDataSetItemInfo_Zfgcl items;
    reports::BuildZfgclRows(sets, billMode, s, items);
    std::vector<std::string> out;
    for (int r = 1; r <= items.GetRowCount(); ++r) {
      // Checked in each use of this helper: the row numbers on the page run from 1 without gaps.
      EXPECT_EQ(items.GetAsInteger(L"indexs", r), r);
      out.push_back(qzplat::WideToUtf8((items.GetAsString(L"code", r) + L"|" + items.GetAsString(L"calitem", r) + L"|" +
                                        items.GetAsString(L"unit", r) + L"|" + items.GetAsString(L"gcl", r))
                                           .str()));
    }
    return out;
  }

  NDataModelDataSet results;
  std::map<int, int> floors;
  // Components 1 and 2 share the name KZ1, so a test can see whether they keep separate rows.
  std::map<int, const wchar_t*> names{{1, L"KZ1"}, {2, L"KZ1"}, {3, L"KZ2"}, {4, L"QTQ"}, {5, L"L1"}, {9, L"X"}};
};

// Components 1 and 2 have the same bill and quota texts and merge: the bill row gives 0.825 +
// 0.825 = 1.65, the quota row 0.825 + 0.8 = 1.625. Component 3 has the same bill row but another
// quota, so it starts a group of its own.
TEST_F(RegionRows, BillProjectMergesEqualSetsAndKeepsDifferentQuotasApart) {
  Add({1, L"A1", L"0501", L"N1", L"B-1", L"柱", L"m3", L"0.825", L"1"});
  Add({1, L"A1", L"050101", L"", L"5-12", L"混凝土柱", L"m3", L"0.825", L"0"});
  Add({2, L"A2", L"0501", L"N1", L"B-1", L"柱", L"m3", L"0.825", L"1"});
  Add({2, L"A2", L"050101", L"", L"5-12", L"混凝土柱", L"m3", L"0.8", L"0"});
  Add({3, L"A3", L"0501", L"N1", L"B-1", L"柱", L"m3", L"0.5", L"1"});
  Add({3, L"A3", L"050101", L"", L"5-13", L"混凝土柱C35", L"m3", L"0.5", L"0"});
  const std::vector<std::string> expected = {
      "B-1|柱|m3|1.65", "5-12|混凝土柱|m3|1.625", "KZ1||m3|0.825", "KZ1||m3|0.8",
      "B-1|柱|m3|0.5",  "5-13|混凝土柱C35|m3|0.5", "KZ2||m3|0.5"};
  // Order matters: bill row, its quotas, then one row per component. Those are not summed by name,
  // so KZ1 appears twice, and 0.8 shows that they carry the quota's quantity, not the bill's
  // 0.825.
  EXPECT_EQ(Zfgcl(true), expected);
}

// A quota row with no bill row before it gives no page row in a bill project. It must also not
// shift the pairing: B-4 still gets 4-10 and not 5-20.
TEST_F(RegionRows, AnOrphanQuotaRowDoesNotTakeLaterBillRowsQuotas) {
  Add({3, L"A3", L"050301", L"", L"5-20", L"梁", L"m3", L"1.5", L"0"});  // no bill row of its own
  Add({4, L"A4", L"0401", L"N0", L"B-4", L"砖墙", L"m3", L"4.752", L"1"});
  Add({4, L"A4", L"040101", L"", L"4-10", L"混水砖墙", L"m3", L"4.752", L"0"});
  const std::vector<std::string> expected = {"B-4|砖墙|m3|4.752", "4-10|混水砖墙|m3|4.752", "QTQ||m3|4.752"};
  EXPECT_EQ(Zfgcl(true), expected);
}

TEST_F(RegionRows, NamesWithBarsDoNotMergeDifferentGroups) {
  // Joined with "|", both keys would read "0501|B|a|b|c|".
  Add({1, L"A1", L"0501", L"N", L"B", L"a|b", L"c", L"1", L"1"});
  Add({2, L"A2", L"0501", L"N", L"B", L"a", L"b|c", L"2", L"1"});
  const auto rows = Zfgcl(true);
  ASSERT_EQ(rows.size(), 2u);
  // Zfgcl joins with bars as well, so the two rows read alike except for their quantities, 1 and
  // 2. Merged groups would give a single row with 3.
  EXPECT_NE(rows[0], rows[1]);
}

TEST_F(RegionRows, OtherFloorsUnmatchedHandlesAndOtherModesAreLeftOut) {
  // Moves component 2 off the current floor. It has to be set before Zfgcl runs, since the floor
  // is asked for during selection.
  floors[2] = 7;
  Add({1, L"A1", L"0501", L"N", L"B-1", L"柱", L"m3", L"1", L"1"});
  Add({2, L"A2", L"0501", L"N", L"B-1", L"柱", L"m3", L"5", L"1"});      // another floor
  Add({1, L"ZZ", L"0501", L"N", L"B-1", L"柱", L"m3", L"7", L"1"});      // no handle of the region
  Add({9, L"A1", L"0501", L"N", L"B-1", L"柱", L"m3", L"9", L"1"});      // no component of the region
  Add({1, L"|B5|", L"0501", L"N", L"B-1", L"柱", L"m3", L"2", L"1"});    // a piece matches
  Add({1, L"A1", L"0501", L"N", L"B-1", L"柱", L"m3", L"3", L"2"});      // neither bill nor quota
  const auto rows = Zfgcl(true);
  ASSERT_FALSE(rows.empty());
  // Only two of the six rows count: 1 from handle A1 and 2 from the handle text that contains B5
  // between bars. Any other row let in would raise the sum above 3.
  EXPECT_EQ(rows[0], "B-1|柱|m3|3");
}

TEST_F(RegionRows, QuotaProjectCountsEachCcinfoPieceAndRowsWithoutPiecesOnce) {
  Add({1, L"A1", L"050101", L"", L"5-12", L"混凝土柱", L"m3", L"1.5", L"0", L"1,2,3"});
  Add({2, L"A2", L"050101", L"", L"5-12", L"混凝土柱", L"m3", L"2", L"0", L""});
  Add({1, L"A1", L"0501", L"N", L"B-1", L"柱", L"m3", L"9", L"1"});  // a bill row: not in a quota project
  // The pieces "1,2,3" count 1.5 three times, which is 4.5, and the row with no pieces counts its
  // 2 once, so the quota has 6.5. Component rows have a single space as name here, where a bill
  // project has an empty one.
  const std::vector<std::string> expected = {"5-12|混凝土柱|m3|6.5", "KZ1| |m3|4.5", "KZ1| |m3|2"};
  EXPECT_EQ(Zfgcl(false), expected);
}

// Units are compared as written: m3 and M3 stay apart, and an empty unit has a row of its own.
// Bill and quota rows go to two separate pages.
TEST_F(RegionRows, UnitPageSumsByExactUnitText) {
  Add({1, L"A1", L"0501", L"N", L"B-1", L"柱", L"m3", L"0.825", L"1"});
  Add({1, L"A1", L"050101", L"", L"5-12", L"柱", L"m3", L"0.825", L"0"});
  Add({2, L"A2", L"050101", L"", L"5-12", L"柱", L"M3", L"4.7525", L"0"});
  Add({3, L"A3", L"050102", L"", L"5-100", L"模板", L"m2", L"0.0004", L"0"});
  Add({4, L"A4", L"050103", L"", L"5-101", L"x", L"", L"2.5", L"0"});
  auto sets = reports::SelectRegionResults(results, Region(true), Services());
  CDataSetItemInfo_UnitGcl quota, bill;
  reports::BuildUnitGclRows(sets, quota, bill);
  std::vector<std::string> rows;
  for (int r = 1; r <= quota.GetRowCount(); ++r)
    rows.push_back(std::to_string(quota.GetAsInteger(L"indexs", r)) + ":" +
                   qzplat::WideToUtf8((quota.GetAsString(L"unit", r) + L"=" + quota.GetAsString(L"gcl", r)).str()));
  // Sorted by character code, so the empty unit comes first and M3 before m2. 4.7525 is rounded to
  // 4.753; 0.0004 rounds to 0, yet its row stays.
  const std::vector<std::string> expected = {"1:=2.5", "2:M3=4.753", "3:m2=0", "4:m3=0.825"};
  EXPECT_EQ(rows, expected);
  ASSERT_EQ(bill.GetRowCount(), 1);
  EXPECT_EQ(bill.GetAsString(L"gcl", 1), L"0.825");
}

// Rounds to three decimals, then drops trailing zeros and a bare point: 20.050 becomes 20.05 and
// 3.000 becomes 3, while the zeros of 100 stay. Text that is no number, and empty text, give 0.
TEST(TrimQuantity, Cases) {
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L"2.500", L"2.5"}, {L"3.000", L"3"},   {L"10.000", L"10"}, {L"0.0004", L"0"}, {L"1.2345", L"1.235"},
      {L"100", L"100"},   {L"abc", L"0"},     {L"", L"0"},        {L"0.5", L"0.5"},  {L"20.050", L"20.05"}};
  for (const auto& [in, out] : cases) EXPECT_EQ(reports::TrimQuantity(in), CString(out)) << qzplat::WideToUtf8(in);
}

}  // namespace
}  // namespace reports_test
