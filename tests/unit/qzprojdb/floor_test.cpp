/*
 * Checks how the floors of a project are read, ordered and changed, through the table accessor and
 * through the static floor operations, which work on the same stored rows. Five floors are saved
 * before each test, and the expected ids, names and heights below go back to that one list. The
 * tests use new accessors rather than the set that filled the table, so what they see has been
 * through the project. Id 42 is never stored and shows what a lookup or a change does for an
 * unknown floor.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "project_fixture.h"
#include "suite/qzprojdb/CAccessProject_FloorTable.h"
#include "suite/qzprojdb/CProjectFloorOpr.h"

namespace qzprojdb_test {
namespace {

using F = CProject_FloorTable::CFieldInfo;

// Ids deliberately out of show-id order, so that an order by id shows.
class FloorTest : public ProjectTest {
 protected:
  void SetUp() override {
    ProjectTest::SetUp();
    // A fatal failure in the base set-up only returns from that function, so without this check
    // the code would go on without a sound project.
    if (HasFatalFailure()) return;
    CAccessProject_FloorTable access;
    auto set = access.GetEmptyDataSet();
    struct Row { int id, showid; const wchar_t* name; int cg, ldmbg; };
    // Show id 0 is the foundation floor, negative ones lie below ground and positive ones above.
    // The two area fields stay unset, which a later test relies on.
    for (const Row& f : {Row{1, 1, L"首层", 3300, 0}, Row{2, -2, L"地下二层", 3000, -7200},
                         Row{3, 2, L"二层", 3000, 3300}, Row{4, 0, L"基础层", 1200, -8400},
                         Row{5, -1, L"地下一层", 3600, -3600}}) {
      const int r = set->InsertRow(0);
      set->SetAsInteger(F::id, r, f.id);
      set->SetAsInteger(F::showid, r, f.showid);
      set->SetAsString(F::lcmc, r, f.name);
      set->SetAsInteger(F::cg, r, f.cg);
      set->SetAsInteger(F::ldmbg, r, f.ldmbg);
    }
    ASSERT_TRUE(access.SaveDataSet(*set)) << access.GetLastError().ToUtf8();
  }

  // Keeps the row order of the set, so comparing the result checks the order as well as the
  // content.
  static std::vector<int> Ids(const NDataModelDataSet& set) {
    std::vector<int> ids;
    for (int r = 1; r <= set.GetRowCount(); ++r) ids.push_back(set.GetAsInteger(F::id, r));
    return ids;
  }
};

TEST_F(FloorTest, SortedSetsFollowTheShowId) {
  // The show ids -2, -1, 0, 1, 2 belong to the floors 2, 5, 4, 1, 3.
  const std::vector<int> byShowId{2, 5, 4, 1, 3};
  auto accessorSet = CAccessProject_FloorTable().GetSortDataSet();
  ASSERT_NE(accessorSet, nullptr);
  EXPECT_EQ(Ids(*accessorSet), byShowId);
  auto oprSet = CProjectFloorOpr::GetSortDataSet();
  ASSERT_NE(oprSet, nullptr);
  EXPECT_EQ(Ids(*oprSet), byShowId);

  CUIntArray ids;
  ASSERT_TRUE(CAccessProject_FloorTable().GetFloorIdAry(ids));
  std::vector<int> ary;
  for (int i = 0; i < ids.GetSize(); ++i) ary.push_back(static_cast<int>(ids[i]));
  EXPECT_EQ(ary, byShowId);
}

TEST_F(FloorTest, DataSetCarriesTheFieldsLaterCodeReads) {
  auto set = CAccessProject_FloorTable().GetDataSet();
  ASSERT_NE(set, nullptr);
  // Unlike the sorted sets, the plain one comes in id order.
  EXPECT_EQ(Ids(*set), (std::vector<int>{1, 2, 3, 4, 5}));
  for (const wchar_t* field : {F::id, F::showid, F::lcmc, F::cg, F::ldmbg, F::ztjzmj, F::ytjzmj})
    EXPECT_GE(set->FindField(field), 0) << CString(field).ToUtf8();
  EXPECT_TRUE(set->GetField(F::id)->IsKey());
  EXPECT_EQ(set->GetAsString(L"LCMC", 2), CString(L"地下二层"));  // names match in any case
  EXPECT_EQ(set->GetAsInteger(F::showid, 2), -2);

  CUIntArray ids;
  CStringArray names;
  ASSERT_TRUE(CAccessProject_FloorTable().GetFloorInfo_FloorID_LCMC(ids, names));
  ASSERT_EQ(names.GetSize(), 5);
  // The two arrays run in parallel and count from 0, so index 2 is the third floor, while rows of
  // a set count from 1.
  EXPECT_EQ(ids[2], 3u);
  EXPECT_EQ(names[2], CString(L"二层"));
}

TEST_F(FloorTest, ShowIdAndUndergroundQuestions) {
  CAccessProject_FloorTable floors;
  EXPECT_EQ(floors.GetFloorShowID(2), -2);
  EXPECT_EQ(floors.GetFloorShowID(3), 2);
  int showId = 99;
  EXPECT_FALSE(floors.GetFloorShowID(42, showId));
  // This form gives 0 for an unknown floor, which is also the show id of the foundation floor.
  // Only the form with an output argument tells the two apart.
  EXPECT_EQ(floors.GetFloorShowID(42), 0);

  CUIntArray under;
  // Floors with a negative show id, in show-id order; the foundation floor with 0 is not among
  // them, although IsUnderBaseFloor counts it.
  ASSERT_TRUE(CProjectFloorOpr::GetUnderFloors(under));
  ASSERT_EQ(under.GetSize(), 2);
  EXPECT_EQ(under[0], 2u);
  EXPECT_EQ(under[1], 5u);

  EXPECT_TRUE(CProjectFloorOpr::IsUnderBaseFloor(4));  // the foundation floor
  EXPECT_TRUE(CProjectFloorOpr::IsUnderBaseFloor(5));
  EXPECT_FALSE(CProjectFloorOpr::IsUnderBaseFloor(1));
  // An unknown floor is not taken for the foundation floor, though its show id reads as 0.
  EXPECT_FALSE(CProjectFloorOpr::IsUnderBaseFloor(42));
}

TEST_F(FloorTest, FloorValuesAndAreasRoundTrip) {
  CString text;
  ASSERT_TRUE(CProjectFloorOpr::GetFloorLCMC(5, text));
  EXPECT_EQ(text, CString(L"地下一层"));
  ASSERT_TRUE(CProjectFloorOpr::GetFloorCg(5, text));
  EXPECT_EQ(text, CString(L"3600"));
  int elevation = 0;
  ASSERT_TRUE(CProjectFloorOpr::GetFloorLDMBG(2, elevation));
  EXPECT_EQ(elevation, -7200);

  // Areas are kept as text, so the trailing zeros have to survive.
  ASSERT_TRUE(CProjectFloorOpr::SetZtjzmj(1, L"123.450000"));
  ASSERT_TRUE(CProjectFloorOpr::SetYtjzmj(1, L"10.5"));
  ASSERT_TRUE(CProjectFloorOpr::GetZtjzmj(1, text));
  EXPECT_EQ(text, CString(L"123.450000"));
  ASSERT_TRUE(CProjectFloorOpr::GetYtjzmj(1, text));
  EXPECT_EQ(text, CString(L"10.5"));
  // An area never set is read with success and gives an empty text; the value left in text from
  // the call before must be cleared.
  EXPECT_TRUE(CProjectFloorOpr::GetZtjzmj(3, text));
  EXPECT_TRUE(text.IsEmpty());

  EXPECT_FALSE(CProjectFloorOpr::SetZtjzmj(42, L"1"));
  // The field name is refused unless it is a known one, and the show id read next is still 1.
  EXPECT_FALSE(CAccessProject_FloorTable().SetFloorText(1, L"showid; DROP TABLE Floor", L"1"));
  EXPECT_EQ(CAccessProject_FloorTable().GetFloorShowID(1), 1);
}

TEST_F(FloorTest, DrawingNameAndItsPresence) {
  CAccessProject_FloorTable floors;
  CString name;
  // The name is filled in even though the file is missing; the result only says whether the
  // drawing is there.
  EXPECT_FALSE(floors.GetFloorDwgName(3, name));
  EXPECT_EQ(name, CString(L"floor_3.dwg"));
  // The temporary stream is destroyed at the end of this statement, so the file is closed before
  // it is looked for.
  std::ofstream(dir_.path() / "project" / "floor_3.dwg") << "drawing";
  name.Empty();
  EXPECT_TRUE(floors.GetFloorDwgName(3, name));
  EXPECT_EQ(name, CString(L"floor_3.dwg"));
  name.Empty();
  EXPECT_FALSE(floors.GetFloorDwgName(42, name));
  EXPECT_TRUE(name.IsEmpty());
}

}  // namespace
}  // namespace qzprojdb_test
