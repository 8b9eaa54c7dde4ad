// Block insertion: the copies' component ids remapped to the definitions the
// project gave them, and the cover mode chosen for names the floor has.
#include <gtest/gtest.h>

#include "platform/res/module_resources.h"
#include "platform/text/encoding.h"
#include "platform/ui/scripted_ui_driver.h"
#include "platform/ui/ui_render.h"
#include "resources/resource.h"
#include "suite/qzarxcore/CQzAcDbOpenAction.h"
#include "suite/qzprojdb/CComponentsContainer.h"
#include "tests/unit/floorcopy/floor_copy_fixture.h"
#include "tools/BlockGjLogic.h"
#include "tools/Dialog_KgjCoverMode.h"

namespace {

using floorcopy_test::FloorCopyTest;
using floorcopy_test::U8;

class BlockInsertTest : public FloorCopyTest {
 protected:
  // Returns -99 when the entity can't be opened as a CQzAcEntity. No test here expects that
  // number, so a failed open can't pass for a real id.
  int ComIdOf(const AcDbObjectId& id) {
    TQzAcDbOpenAcTion<CQzAcEntity> e(id);
    return e ? e->GetComId() : -99;
  }
};

// The two id arrays are parallel: an entity's id is looked up in oldIds and replaced by the entry
// at the same index in newIds. Id 12 stands at index 1 and so becomes 5012. Entities a and c share
// id 11, and both must become 5011.
TEST_F(BlockInsertTest, RemapComIdsGivesEveryCopyItsNewIdOrStopsAtTheFirstUnknown) {
  const AcDbObjectId a = Column(source, 11, 0, 0, 0, 3300);
  const AcDbObjectId b = Column(source, 12, 6000, 0, 0, 3300);
  const AcDbObjectId c = Column(source, 11, 12000, 0, 0, 3300);
  AcArray<int> oldIds, newIds;
  oldIds.append(11);
  oldIds.append(12);
  newIds.append(5011);
  newIds.append(5012);
  AcDbObjectIdArray all{a, b, c};
  EXPECT_EQ(CBlockGjLogic::RemapComIds(all, oldIds, newIds), 1);
  EXPECT_EQ(ComIdOf(a), 5011);
  EXPECT_EQ(ComIdOf(b), 5012);
  EXPECT_EQ(ComIdOf(c), 5011);

  // Arrays of different lengths change nothing.
  AcArray<int> shortNew;
  shortNew.append(1);
  EXPECT_EQ(CBlockGjLogic::RemapComIds(all, oldIds, shortNew), 0);
  EXPECT_EQ(ComIdOf(a), 5011);

  // A copy whose id is not among the old ids ends the walk there.
  const AcDbObjectId d = Column(source, 13, 0, 6000, 0, 3300);
  // This id is in the list and could be remapped, but it stands behind the unknown 13. The call
  // returns 0 and leaves it at 11.
  const AcDbObjectId e = Column(source, 11, 6000, 6000, 0, 3300);
  AcDbObjectIdArray mixed{d, e};
  EXPECT_EQ(CBlockGjLogic::RemapComIds(mixed, oldIds, newIds), 0);
  EXPECT_EQ(ComIdOf(d), 13);
  EXPECT_EQ(ComIdOf(e), 11) << "entities after the unknown one are left";
}

// Runs the cover mode dialog against a script. Each test states beforehand which dialog will open
// and what is done in it, and the teardown fails the test if that did not happen as stated.
class CoverModeDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The dialog templates are read from the resource script in the source tree, registered here
    // under a null module handle, as no module is loaded in these tests.
    qzplat::res::SetResourceScript(nullptr,
                                   qzplat::Utf8ToWide(std::string(QZ_SOURCE_DIR) + "/resources/qzeditother.rc"));
  }
  void TearDown() override { EXPECT_TRUE(ui.Verify()) << qzplat::WideToUtf8(ui.Report()); }
  qzplat::ScriptedUiDriver ui;
};

TEST_F(CoverModeDialogTest, TheCheckedRadioGivesTheMode) {
  struct Row {
    int radio;  // 0: leave the default
    int mode;
  } rows[] = {{0, 0}, {IDC_KGJCOVER_NEW, 0}, {IDC_KGJCOVER_COVER, 1}, {IDC_KGJCOVER_KEEP, 2}};
  for (const Row& r : rows) {
    std::wstring shown;
    // The steps run in the order they are added, so the window is rendered before any radio is
    // checked. That is why each row, including those for modes 1 and 2, expects radio 273 to be
    // shown as checked.
    auto& script = ui.ExpectDialog(IDD_DLG_KGJCOVERMODE).Call([&](CDialog& d) { shown = qzplat::RenderWindow(d); });
    if (r.radio) script.Check(r.radio);
    script.Ok();
    CStringArray names;
    names.Add(L"KZ1");
    names.Add(L"QTQ1");
    CDialog_KgjCoverMode dialog;
    dialog.SetSameNames(names);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetCoverMode(), r.mode);
    // The list counts from 0, so the second name added appears as #1.
    EXPECT_NE(shown.find(L"#1 \"QTQ1\""), std::wstring::npos) << qzplat::WideToUtf8(shown);
    EXPECT_NE(shown.find(L"radio 273 \"新增\" [checked]"), std::wstring::npos);
  }
}

TEST_F(CoverModeDialogTest, OnlyNewLeavesOnlyNewAndCancelEndsIt) {
  std::wstring shown;
  ui.ExpectDialog(IDD_DLG_KGJCOVERMODE).Call([&](CDialog& d) { shown = qzplat::RenderWindow(d); }).Cancel();
  CDialog_KgjCoverMode dialog;
  // Leaves the user no choice but adding: the radios for the other two modes are drawn disabled
  // and unchecked.
  dialog.SetOnlyNew();
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_NE(shown.find(L"radio 274 \"覆盖\" [disabled, unchecked]"), std::wstring::npos) << qzplat::WideToUtf8(shown);
  EXPECT_NE(shown.find(L"radio 275 \"沿用\" [disabled, unchecked]"), std::wstring::npos);
  // With no radio checked there is no mode, and -1 keeps that apart from mode 0.
  EXPECT_EQ(CDialog_KgjCoverMode::ModeFromChecks(false, false, false), -1);
}

// The project applies the mode to a block's definitions (the five sets
// read back from a block); bill/quota rows, section parameters and the rebar
// graphic travel with them.
TEST_F(BlockInsertTest, TheProjectAppliesTheCoverModeToTheDefinitions) {
  const int src = Component(2, 201, L"KZ1", L"600");
  GiveData(src, L"B");
  // The call hands back five newly created sets through these pointers, and the caller has to
  // delete them. The unique_ptr array below takes that over, while the raw pointers stay in use
  // for the append calls.
  CQZ_StorageDataSet *s1 = nullptr, *s2 = nullptr, *s3 = nullptr, *s4 = nullptr, *s5 = nullptr;
  CUIntArray ids;
  ids.Add(static_cast<UINT>(src));
  ASSERT_EQ(CComponentsContainer::GetComponentInfoDataSetArr(ids, s1, s2, s3, s4, s5), 1);
  std::unique_ptr<CQZ_StorageDataSet> own[] = {std::unique_ptr<CQZ_StorageDataSet>(s1),
                                               std::unique_ptr<CQZ_StorageDataSet>(s2),
                                               std::unique_ptr<CQZ_StorageDataSet>(s3),
                                               std::unique_ptr<CQZ_StorageDataSet>(s4),
                                               std::unique_ptr<CQZ_StorageDataSet>(s5)};
  // The sets survive the trip through a block's vertex.
  for (auto& set : own) {
    // Writes each set to a buffer and reads it into an empty one, the way a block stores them. The
    // row count is what is compared here.
    NBlob buffer;
    ASSERT_TRUE(set->DataSet2Buffer(buffer));
    CQZ_StorageDataSet back;
    ASSERT_TRUE(back.Buffer2DataSet(buffer));
    EXPECT_EQ(back.GetRowCount(), set->GetRowCount());
  }
  // The append works on the current floor. Switching to floor 3 makes the KZ1 created there the
  // name clash, while the source KZ1 stays on floor 2.
  CSLComponentManager::Instance()->SetCurFloorID(3);
  const int existing = Component(3, 201, L"KZ1", L"400");
  // Taken before any append, as the reference for showing that mode 2 leaves the existing
  // component's data alone.
  const CString before = DataOf(existing);
  struct Row {
    int mode;
    bool sameAsExisting;  // the new id is the floor's KZ1
    const char* name;
    bool hasBlockData;
  } rows[] = {{2, true, "KZ1", false}, {1, true, "KZ1", true}, {0, false, "KZ1_1", true}};
  // The order of the rows matters, because they share one project. Mode 2 must see the floor's KZ1
  // untouched, so it runs before mode 1 overwrites it with the block's data. Mode 0 comes last and
  // adds a new component, which gets the name KZ1_1 because KZ1 is taken.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.mode);
    CUIntArray oldIds, newIds;
    ASSERT_EQ(CComponentsContainer::AppendComponentInfoDataSetArr(s1, s2, s3, s4, s5, oldIds, newIds, r.mode), 1);
    ASSERT_EQ(newIds.GetSize(), 1);
    const int got = static_cast<int>(newIds[0]);
    // Modes 1 and 2 both return the id of the existing KZ1 and differ in whose data it holds
    // afterwards; mode 0 returns a new id.
    EXPECT_EQ(got == existing, r.sameAsExisting);
    EXPECT_EQ(U8(CSLComponentManager::Instance()->GetComName(got)), r.name);
    EXPECT_EQ(DataOf(got) == DataOf(src), r.hasBlockData) << U8(DataOf(got));
    if (r.mode == 2) {
      EXPECT_EQ(U8(DataOf(existing)), U8(before)) << "mode 2 keeps the floor's component";
    }
  }
  // The current floor is shared state, so it goes back to 2, the floor of the source component.
  CSLComponentManager::Instance()->SetCurFloorID(2);
}

}  // namespace
