// The bundled sample projects, as the build makes them.
#include <gtest/gtest.h>

#include "project_fixture.h"
#include "suite/qzcomps/CQZUI_Context.h"
#include "suite/qzprojdb/CAccessProject_EditOtherItemTable.h"
#include "suite/qzprojdb/CAccessProject_FloorTable.h"
#include "suite/qzprojdb/CAccessProject_ProjectInfoTable.h"
#include "suite/qzprojdb/CProject_ComParmsSet_ComIdTable.h"
#include "suite/qzprojdb/CProjectInfoOpr.h"
#include "suite/qzprojdb/CProjectVar.h"
#include "suite/qzprojdb/CSLComponentManager.h"

namespace qzprojdb_test {
namespace {

namespace fs = std::filesystem;

// What differs between the samples; the other expected values in the tests below hold for each of
// them.
struct SampleCase {
  const char* folder;
  int billMode;
  const wchar_t* name;
};

// Each test opens a copy, so that the built sample stays as it was.
class SampleProject : public ::testing::TestWithParam<SampleCase> {
 protected:
  void SetUp() override {
    const fs::path source = fs::path(QZ_BINARY_DIR) / "samples" / GetParam().folder;
    // Stops here when the samples have not been built, so the failure names the target to build
    // instead of a copy error.
    ASSERT_TRUE(fs::exists(source / "project.qzdb")) << "build the qzsamples target first: " << source;
    fs::copy(source, dir_.path() / "p", fs::copy_options::recursive);
    CString error;
    ASSERT_TRUE(qzsuite::OpenProject({Wide(dir_.path() / "p"), {}, {}}, error)) << error.ToUtf8();
  }
  void TearDown() override { qzsuite::CloseProject(); }
  TempDir dir_;
};

TEST_P(SampleProject, BillModeAndName) {
  int mode = -1;
  EXPECT_TRUE(CAccessProject_ProjectInfoTable().GetProjectQDMode(mode));
  EXPECT_EQ(mode, GetParam().billMode);
  EXPECT_EQ(CProjectInfoOpr::GetProjectQDMode(), GetParam().billMode);
  EXPECT_EQ(CProjectInfoOpr::GetProjectName(), CString(GetParam().name));
  CString level;
  EXPECT_TRUE(CProjectInfoOpr::GetProjectSWSJDPBG(level));
  // The level is compared as text, so "-0.450" would fail although the number is the same.
  EXPECT_EQ(level, CString(L"-0.45"));
  EXPECT_EQ(CProjectVar::Instance()->GetGangJinCalMode(), 2);
}

TEST_P(SampleProject, ThreeFloorsOneUndergroundAndTheGroundFloorCurrent) {
  auto floors = CAccessProject_FloorTable().GetSortDataSet();
  ASSERT_NE(floors, nullptr);
  ASSERT_EQ(floors->GetRowCount(), 3);
  using F = CProject_FloorTable::CFieldInfo;
  // The sorted set puts the lowest floor first, so row 1 is the underground one: negative showid,
  // shown as "-1".
  EXPECT_LT(floors->GetAsInteger(F::showid, 1), 0);
  EXPECT_EQ(floors->GetAsString(F::lcmc, 1), CString(L"-1"));
  EXPECT_EQ(floors->GetAsInteger(F::ldmbg, 1), -3600);
  // The id and the displayed name are different things: the floor with id 2 is the one shown as
  // "1". FindRow turns the id into a row number before the name is read.
  EXPECT_EQ(CSLComponentManager::Instance()->GetCurFloorID(), 2);
  EXPECT_EQ(floors->GetAsString(F::lcmc, floors->FindRow(F::id, L"2")), CString(L"1"));
  CString drawing;
  EXPECT_TRUE(CAccessProject_FloorTable().GetFloorDwgName(2, drawing));
  EXPECT_EQ(drawing, CString(L"floor_2.dwg"));
}

TEST_P(SampleProject, OtherItemsOnTwoFloors) {
  using F = CProject_EditOtherItemTable::CFieldInfo;
  CAccessProject_EditOtherItemTable access;
  ASSERT_TRUE(access.RemoveDirtyData());
  auto items = access.GetDataSet();
  ASSERT_NE(items, nullptr);
  const int a = items->FindRow(F::variable, L"A");
  // Rows start at 1, so a result above 0 means found. The test has to stop otherwise, as the row
  // is used in the reads below.
  ASSERT_GT(a, 0);
  // The formula and its result are stored side by side: "2*3" and "6".
  EXPECT_EQ(items->GetAsString(F::transformula, a), CString(L"2*3"));
  EXPECT_EQ(items->GetAsString(F::quantity, a), CString(L"6"));
  EXPECT_EQ(items->GetAsString(F::floorshowid, a), CString(L"1"));
  EXPECT_TRUE(items->GetAsString(F::calitemnamelistdata, a).IsEmpty());
  EXPECT_EQ(items->GetAsString(F::itemcharacter, a), CString(L"项目特征"));
  items->SetFilter(F::floorid, L"=", L"3");
  // SetFilter states the condition and DoFilter applies it. The row number in a was found before
  // filtering and should not be used after this.
  items->DoFilter();
  EXPECT_GT(items->GetRowCount(), 0);
  EXPECT_GT(items->GetRowCount(NDataModelDataSet::eFilter), 0);
}

TEST_P(SampleProject, ComponentsByIdWithTheirParameters) {
  auto* manager = CSLComponentManager::Instance();
  EXPECT_EQ(manager->GetComType(201), 201);
  EXPECT_EQ(manager->GetComName(207), CString(L"KL1"));
  int floor = 0;
  EXPECT_TRUE(manager->GetFloorId(306, floor));
  EXPECT_EQ(floor, 3);
  // An id that belongs to no component gives 0, an empty name or FALSE, according to the call, so
  // callers need no lookup beforehand.
  EXPECT_EQ(manager->GetComType(-1), 0);
  EXPECT_TRUE(manager->GetComName(-1).IsEmpty());
  EXPECT_FALSE(manager->GetFloorId(-1, floor));

  NDataModelDataSet* parms = nullptr;
  ASSERT_EQ(manager->GetComParmDataSet(201, parms), 1);
  // The data set handed out through the pointer belongs to the caller, so it is taken into a
  // unique_ptr at once, before a later ASSERT can leave the test.
  std::unique_ptr<NDataModelDataSet> owned(parms);
  using P = CProject_ComParmsSet_ComIdTable::CFieldInfo;
  ASSERT_GE(parms->GetRowCount(), 4);
  EXPECT_EQ(parms->GetAsString(P::parmname, 1), CString(L"b"));
  EXPECT_EQ(parms->GetAsString(P::parmvalue, 1), CString(L"500"));
  // Reading an empty string does not prove that the field exists, so FindField checks that
  // separately; it must return at least 0.
  EXPECT_EQ(parms->GetAsString(L"subcomtype", 1), CString());  // the field exists under any case
  EXPECT_GE(parms->FindField(L"subcomtype"), 0);
  const int tqd = parms->FindRow(P::parmname, L"TQD");
  ASSERT_GT(tqd, 0);
  // The parameter comes back as the stored text "$tqd", with no number put in its place.
  EXPECT_EQ(parms->GetAsString(P::parmvalue, tqd), CString(L"$tqd"));
  // This overload returns the data set itself, and for an id without parameters it must be an
  // empty set, not null, because it is dereferenced directly.
  EXPECT_EQ(manager->GetComParmDataSet(9999)->GetRowCount(), 0);
}

// The folder becomes part of the test name, so it may hold letters, digits and underscores only
// and must differ between samples.
INSTANTIATE_TEST_SUITE_P(Samples, SampleProject,
                         ::testing::Values(SampleCase{"project", 1, L"示例工程"},
                                           SampleCase{"project_quota", 0, L"示例工程(定额)"}),
                         [](const auto& info) { return std::string(info.param.folder); });

// Uses no project: the run mode is process-wide state, set through one singleton and read through
// the other.
TEST(RunMode, TheHostSettingIsSeenByBothContexts) {
  EXPECT_EQ(CQZUI_Context::Instance()->GetSoftRunMode(), 0);  // the default: quantity edition
  CQZUI_Context::Instance()->SetSoftRunMode(1);
  EXPECT_EQ(CProjectVar::Instance()->GetRunMode(), CProjectVar::RUNMODE_REBAR);
  EXPECT_EQ(CQZUI_Context::Instance()->GetSoftRunMode(), 1);
  // Puts the default back, since later tests in the same process share these singletons, and the
  // first check above relies on finding 0.
  CQZUI_Context::Instance()->SetSoftRunMode(0);
  EXPECT_EQ(CProjectVar::Instance()->GetRunMode(), 0);
}

}  // namespace
}  // namespace qzprojdb_test
