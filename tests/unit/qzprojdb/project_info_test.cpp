/*
 * Checks the project's named settings and what is derived from them: bill mode, project name,
 * rebar standard and starting floor. Values are written through the table access class, then read
 * back through it and through the helpers that the rest of the program uses. ProjectTest gives
 * each test a newly created project, so a setting counts as unset until the test stores it.
 */
#include <gtest/gtest.h>

#include "project_fixture.h"
#include "suite/qzprojdb/CAccessProject_FloorTable.h"
#include "suite/qzprojdb/CAccessProject_ProjectInfoTable.h"
#include "suite/qzprojdb/CProjectInfoOpr.h"
#include "suite/qzprojdb/CProjectVar.h"
#include "suite/qzprojdb/CSLComponentManager.h"
#include "suite/qzprojdb/ProjectInfoMacro.h"

namespace qzprojdb_test {
namespace {

using ProjectInfoTest = ProjectTest;

TEST_F(ProjectInfoTest, BillModeReadsOnlyAWholeNumber) {
  // The unset case has to come first, because each later case overwrites the same stored value and
  // none removes it.
  const struct { const wchar_t* stored; BOOL ok; int mode; } cases[] = {
      {nullptr, FALSE, 1}, {L"0", TRUE, 0}, {L"1", TRUE, 1}, {L" 2 ", TRUE, 2}, {L"abc", FALSE, 1}, {L"", FALSE, 1}};
  CAccessProject_ProjectInfoTable info;
  for (const auto& c : cases) {
    if (c.stored) {
      ASSERT_TRUE(info.SetParmValue(ProjectInfoMacro::QDMode, c.stored));
    }
    // The start value -5 shows that the mode is written even when the call returns FALSE: "abc"
    // must turn it into 1.
    int mode = -5;
    EXPECT_EQ(info.GetProjectQDMode(mode), c.ok) << (c.stored ? CString(c.stored).ToUtf8() : "(none)");
    EXPECT_EQ(mode, c.mode);
    // This helper returns no success flag, so a caller gets the fallback 1 for an unreadable
    // value.
    EXPECT_EQ(CProjectInfoOpr::GetProjectQDMode(), c.mode);
  }
}

TEST_F(ProjectInfoTest, ValuesAreKeyedByName) {
  CAccessProject_ProjectInfoTable info;
  ASSERT_TRUE(info.SetParmValue(ProjectInfoMacro::ProjectName, L"旧名"));
  // The second write to the same name must replace the first, leaving one row. The quotes in the
  // value must survive being stored.
  ASSERT_TRUE(info.SetParmValue(ProjectInfoMacro::ProjectName, L"新名 'x'"));
  EXPECT_EQ(CProjectInfoOpr::GetProjectName(), CString(L"新名 'x'"));
  auto set = info.GetDataSet();
  ASSERT_EQ(set->GetRowCount(), 1);
  EXPECT_EQ(set->GetAsString(CProject_ProjectInfoTable::CFieldInfo::parmname, 1), CString(L"GCMC"));

  // A saved set replaces values by name.
  set->SetAsString(CProject_ProjectInfoTable::CFieldInfo::parmvalue, 1, L"第三名");
  // InsertRow returns the number of the new row, which the field setters need; rows count from 1.
  const int r = set->InsertRow(0);
  set->SetAsString(CProject_ProjectInfoTable::CFieldInfo::parmname, r, ProjectInfoMacro::GangJinMode);
  set->SetAsString(CProject_ProjectInfoTable::CFieldInfo::parmvalue, r, L"0");
  ASSERT_TRUE(info.SaveDataSet(*set)) << info.GetLastError().ToUtf8();
  EXPECT_EQ(CProjectInfoOpr::GetProjectName(), CString(L"第三名"));
  EXPECT_EQ(CProjectVar::Instance()->GetGangJinCalMode(), 0);

  CString missing = L"x";
  EXPECT_FALSE(info.GetParmValue(L"NoSuchName", missing));
  EXPECT_TRUE(missing.IsEmpty());
}

TEST_F(ProjectInfoTest, RebarStandardOutsideTheKnownOnesIsTheCurrentOne) {
  CAccessProject_ProjectInfoTable info;
  EXPECT_EQ(CProjectVar::Instance()->GetGangJinCalMode(), 2);  // not named
  ASSERT_TRUE(info.SetParmValue(ProjectInfoMacro::GangJinMode, L"1"));
  EXPECT_EQ(CProjectVar::Instance()->GetGangJinCalMode(), 1);
  // 7 is a whole number but no known standard, so it gives 2, just as an unset value does.
  ASSERT_TRUE(info.SetParmValue(ProjectInfoMacro::GangJinMode, L"7"));
  EXPECT_EQ(CProjectVar::Instance()->GetGangJinCalMode(), 2);
}

TEST_F(ProjectInfoTest, OpeningStartsOnTheNamedFloorOrTheLowest) {
  CAccessProject_FloorTable floors;
  auto set = floors.GetEmptyDataSet();
  // Each pair is id and showid. Floor 2 has the lowest showid, -1, though neither the lowest id
  // nor the first row, so picking by id or by row order would fail.
  for (const auto& [id, show] : {std::pair{1, 1}, std::pair{2, -1}, std::pair{3, 2}}) {
    const int r = set->InsertRow(0);
    set->SetAsInteger(CProject_FloorTable::CFieldInfo::id, r, id);
    set->SetAsInteger(CProject_FloorTable::CFieldInfo::showid, r, show);
  }
  ASSERT_TRUE(floors.SaveDataSet(*set));
  CString error;
  auto reopen = [&] {
    qzsuite::CloseProject();
    EXPECT_EQ(CSLComponentManager::Instance()->GetCurFloorID(), 0);
    // ASSERT_TRUE leaves the lambda alone; the test itself goes on after a failed open.
    ASSERT_TRUE(qzsuite::OpenProject({ProjectDir(), {}, {}}, error)) << error.ToUtf8();
  };
  reopen();
  EXPECT_EQ(CSLComponentManager::Instance()->GetCurFloorID(), 2);
  ASSERT_TRUE(CAccessProject_ProjectInfoTable().SetParmValue(ProjectInfoMacro::CurFloorID, L"3"));
  reopen();
  EXPECT_EQ(CSLComponentManager::Instance()->GetCurFloorID(), 3);
  // No floor has the id 42, so opening falls back to the lowest showid, which is floor 2.
  ASSERT_TRUE(CAccessProject_ProjectInfoTable().SetParmValue(ProjectInfoMacro::CurFloorID, L"42"));
  reopen();
  EXPECT_EQ(CSLComponentManager::Instance()->GetCurFloorID(), 2);
  CSLComponentManager::Instance()->SetCurFloorID(1);  // the host, from the open drawing
  EXPECT_EQ(CSLComponentManager::Instance()->GetCurFloorID(), 1);
}

}  // namespace
}  // namespace qzprojdb_test
