// Copying components into other floors' drawings: what the target floor
// gets, what the source keeps, and what a failed floor leaves.
#include <gtest/gtest.h>

#include "platform/acad/db/atomic_file.h"
#include "platform/acad/db/dictionary.h"
#include "platform/acad/db/xrecord.h"
#include "platform/acad/host_console.h"
#include "suite/qzarxcore/CQzAcDbOpenAction.h"
#include "suite/qzarxcore/QzFunEnt.h"
#include "suite/qzdrawer/CDisableFloor_Ctrl.h"
#include "suite/qzprojdb/CProjectDbTransaction.h"
#include "suite/qzquantui/floorpicker/SL_UIFunction_ChooseFloor.h"
#include "tests/unit/floorcopy/floor_copy_fixture.h"
#include "tools/CpmdLogic.h"

namespace floorcopy_test {
namespace {

// Plain values copied out of an entity, so that a test can compare them after the entity is closed
// again.
struct Seen {
  CString cls, name;
  int comId = 0, floorId = 0;
  double bottom = 0, top = 0;
  bool locked = false;
};

// Results follow the order in which model space is walked, and the tests pick entities by that
// index. Entities that cannot be opened as CQzAcEntity are left out, so the size counts components
// and not everything drawn.
std::vector<Seen> Components(AcDbDatabase* db) {
  std::vector<Seen> out;
  for (const AcDbObjectId& id : FloorCopyTest::ModelSpace(db)) {
    // The opener lives for one pass of the loop; the fixture's teardown expects no object of the
    // source or target to be left open.
    TQzAcDbOpenAcTion<CQzAcEntity> e(id);
    if (!e) continue;
    out.push_back({e->isA()->name(), e->GetName(), e->GetComId(), e->GetFloorId(), e->GetDiBG(), e->GetDingBG(),
                   e->IsGjLocked()});
  }
  return out;
}

using CopyToFloorTest = FloorCopyTest;

TEST_F(CopyToFloorTest, CopiesTakeTheTargetComponentsFloorAndElevations) {
  const int kz1 = Component(2, 201, L"KZ1");
  const int q = Component(2, 304, L"QTQ1");
  // The target floor already has a KZ1, so the copied component needs a new name there and becomes
  // KZ1_1. QTQ1 is not on floor 3, so the wall keeps its name.
  Component(3, 201, L"KZ1");
  const AcDbObjectId column = Column(source, kz1, 0, 0, 0, 3300);
  const AcDbObjectId column2 = Column(source, kz1, 6000, 0, 0, 3300);
  const AcDbObjectId wall = Wall(source, q, 0, 0, 0, 6000, 100, 2800);
  {
    // The block ends the write access before the copy starts, since CopyToFloor has to open the
    // same column itself.
    TQzAcDbOpenAcTion<CQzAcEntity> e(column, AcDb::kForWrite);
    e->SetGjLocked(true);
  }
  Column(source, kz1, 12000, 0, 0, 3300);  // not chosen
  AcDbObjectIdArray ids{column, column2, wall};
  CCpmdLogic logic;
  ASSERT_EQ(logic.CopyToFloor(source, ids, target.get(), 3), 1);
  EXPECT_EQ(logic.GetMemo().GetSize(), 0) << "the memo is emptied after the floor";
  const std::vector<Seen> seen = Components(target.get());
  ASSERT_EQ(seen.size(), 3u);
  // Both columns of KZ1 map to one new KZ1_1; the wall to a new QTQ1.
  EXPECT_EQ(U8(seen[0].name), "KZ1_1");
  // Two columns sharing one source component must share one target component as well; a second row
  // for the second column would break that link.
  EXPECT_EQ(seen[0].comId, seen[1].comId);
  EXPECT_EQ(U8(CSLComponentManager::Instance()->GetComName(seen[0].comId)), "KZ1_1");
  EXPECT_EQ(U8(seen[2].name), "QTQ1");
  for (const Seen& s : seen) {
    EXPECT_EQ(s.floorId, 3);
    EXPECT_FALSE(s.locked) << "copies are unlocked";
  }
  // Floor bottom and top go to the target's; other heights keep their offset.
  EXPECT_DOUBLE_EQ(seen[0].bottom, 3300);
  EXPECT_DOUBLE_EQ(seen[0].top, 6600);
  // The wall runs from 100 to 2800 on a floor from 0 to 3300. Moved to 3300 .. 6600 it starts 100
  // above the floor bottom, at 3400, and ends 500 below the top, at 6100. Both floors are 3300
  // high, so measuring from either end gives the same result.
  EXPECT_DOUBLE_EQ(seen[2].bottom, 3400);
  EXPECT_DOUBLE_EQ(seen[2].top, 6100);
  // Four means the three chosen entities and the column at 12000 that was not chosen.
  EXPECT_EQ(Components(source).size(), 4u) << "the source keeps what it had";
  int locked = 0;
  // The count comes back through the first argument, and the return value 1 says that there are
  // locked entities. One of the three ids was locked, and it still is after the copy.
  EXPECT_EQ(CCpmdLogic::CountLockedIds(locked, ids), 1);
  EXPECT_EQ(locked, 1);
}

TEST_F(CopyToFloorTest, TheSourceExtensionDictionariesGetTheirFlagsBack) {
  const int kz1 = Component(2, 201, L"KZ1");
  const AcDbObjectId column = Column(source, kz1, 0, 0, 0, 3300);
  AcDbObjectId dictionary;
  {
    TQzAcDbOpenAcTion<CQzAcEntity> e(column, AcDb::kForWrite);
    ASSERT_EQ(e->createExtensionDictionary(), Acad::eOk);
    dictionary = e->extensionDictionary();
  }
  {
    TQzAcDbOpenAcTion<AcDbDictionary> dict(dictionary, AcDb::kForWrite);
    auto* xrec = new AcDbXrecord();
    AcDbObjectId xid;
    ASSERT_EQ(dict->setAt(L"QZ_NOTE", xrec, xid), Acad::eOk);
    // setAt leaves the new record open for writing, so it has to be closed by hand before the
    // dictionary is copied.
    xrec->close();
  }
  AcDbObjectIdArray ids{column};
  CCpmdLogic logic;
  ASSERT_EQ(logic.CopyToFloor(source, ids, target.get(), 3), 1);
  TQzAcDbOpenAcTion<AcDbDictionary> dict(dictionary);
  ASSERT_TRUE(dict);
  // The flag decides whether a dictionary hard-owns its entries. It must read false on the source
  // after the copy, whatever the copy did with it in between.
  EXPECT_FALSE(dict->isTreatElementsAsHard());
  // The copy has a dictionary of its own with the entry.
  const AcDbObjectIdArray copies = ModelSpace(target.get());
  ASSERT_EQ(copies.length(), 1);
  TQzAcDbOpenAcTion<CQzAcEntity> copy(copies[0]);
  const AcDbObjectId copyDict = copy->extensionDictionary();
  ASSERT_FALSE(copyDict.isNull());
  // A different id shows that the entry was cloned into a second dictionary, and that the copy
  // does not point back into the source drawing.
  EXPECT_NE(copyDict, dictionary);
  TQzAcDbOpenAcTion<AcDbDictionary> cd(copyDict);
  EXPECT_TRUE(cd && cd->has(L"QZ_NOTE"));
}

TEST_F(CopyToFloorTest, AFailedFloorEmptiesTheMemoAndItsRowsGoWithTheTransaction) {
  const int kz1 = Component(2, 201, L"KZ1");
  const AcDbObjectId column = Column(source, kz1, 0, 0, 0, 3300);
  AcDbObjectIdArray ids{column};
  // With false as first argument the database is built without the default drawing contents, so
  // there is no model space to copy into and the floor fails after its component row was made.
  AcDbDatabase noModelSpace(false, true);
  CCpmdLogic logic;
  const int before = CountComponents(3);
  {
    // The transaction is left without a commit, so the end of the block rolls back the component
    // row made in it.
    CProjectDbTransaction rows;
    ASSERT_TRUE(rows.IsActive());
    EXPECT_EQ(logic.CopyToFloor(source, ids, &noModelSpace, 3), 0);
    EXPECT_EQ(logic.GetMemo().GetSize(), 0) << "a failed floor lends nothing to the next";
    EXPECT_EQ(CountComponents(3), before + 1) << "made inside the floor's transaction";
  }
  EXPECT_EQ(CountComponents(3), before) << "and gone with it";
  // The next floor maps afresh.
  ASSERT_EQ(logic.CopyToFloor(source, ids, target.get(), 3), 1);
  EXPECT_EQ(CountComponents(3), before + 1);
  // A null source is a failure, while an empty selection on valid drawings counts as done and
  // returns 1.
  EXPECT_EQ(logic.CopyToFloor(nullptr, ids, target.get(), 3), 0);
  AcDbObjectIdArray none;
  EXPECT_EQ(logic.CopyToFloor(source, none, target.get(), 3), 1);
}

TEST_F(CopyToFloorTest, SeveralStoreysAndTheUpperFloorRule) {
  EXPECT_EQ(CCpmdLogic::HasSeveralFloorCC(4), 1) << "\"3~5\" stands for three storeys";
  EXPECT_EQ(CCpmdLogic::HasSeveralFloorCC(3), 0);
  EXPECT_EQ(CCpmdLogic::HasSeveralFloorCC(1), 0) << "\"-1\" is one storey";
}

// The whole command path: the floor chooser, the side drawings, the save,
// the floors opened once, and the return to the starting floor.
class CopyToFloorsTest : public FloorCopyTest {
 protected:
  void SetUp() override {
    FloorCopyTest::SetUp();
    kz1 = Component(2, 201, L"KZ1");
    // The component on floor 2 gets bill, section, remark and rebar data and its namesake on floor
    // 3 does not, so equal data afterwards proves that it was carried over.
    GiveData(kz1, L"S");
    kz1On3 = Component(3, 201, L"KZ1");
    column = Column(source, kz1, 0, 0, 0, 3300);
    // The source becomes floor 2's drawing, opened as the current document.
    ASSERT_EQ(source->saveAs(Wide(dir_ / "project" / "floor_2.dwg")), Acad::eOk);
    acDocManager->closeAll();
    ASSERT_EQ(acDocManager->appContextOpenDocument(Wide(dir_ / "project" / "floor_2.dwg")), Acad::eOk);
    // Closing the documents freed the database that source pointed to, and the column's id
    // belonged to it. Both are fetched again from the reopened file.
    source = curDoc()->database();
    column = ModelSpace(source)[0];
    // Floors 1 and 4 get empty drawings. Floor 3 gets a column at the same point as the source's,
    // which makes the copy overlap it.
    for (int floor : {1, 3, 4}) {
      AcDbDatabase db(true, true);
      if (floor == 3) Column(&db, kz1On3, 0, 0, 3300, 6600);
      ASSERT_EQ(db.saveAs(Wide(dir_ / "project" / ("floor_" + std::to_string(floor) + ".dwg"))), Acad::eOk);
    }
  }
  void TearDown() override {
    // The save fault is a process-wide setting, so it is cleared here too in case a test stops
    // before clearing it itself.
    qzplat::SetSaveFault(qzplat::SaveFault::kNone);
    FloorCopyTest::TearDown();
  }
  // The file is read into a fresh database, so the tests see what was really saved. That database
  // is made without default contents, as readDwgFile needs.
  std::vector<Seen> OnDisk(int floor) {
    AcDbDatabase db(false, true);
    EXPECT_EQ(db.readDwgFile(Wide(dir_ / "project" / ("floor_" + std::to_string(floor) + ".dwg"))), Acad::eOk);
    return Components(&db);
  }
  // Floors are picked by their shown names, not their ids: "-1层" is floor 1, "2层" is floor 3 and
  // "3~5层" is floor 4. Mode 1 checks the cover radio, and any other value the new one.
  void Choose(qzplat::ScriptedUiDriver& ui, std::vector<const wchar_t*> floors, int mode) {
    auto& dialog = ui.ExpectDialog(SL_UIFunction::kChooseFloorCopyDialogId);
    for (const wchar_t* f : floors) dialog.Do(std::wstring(L"check 1001 ") + f);
    dialog.Check(mode == 1 ? SL_UIFunction::kChooseFloorCopyModeCover : SL_UIFunction::kChooseFloorCopyModeNew, 1);
    dialog.Ok();
  }

  int kz1 = 0, kz1On3 = 0;
  AcDbObjectId column;
};

TEST_F(CopyToFloorsTest, CoverModeReusesAndReplacesAfterYes) {
  qzplat::ScriptedUiDriver ui;
  Choose(ui, {L"-1层", L"2层"}, 1);
  // One overlap question is scripted for two floors, because floor 1's drawing is empty and cannot
  // overlap.
  ui.ExpectMessageBox(IDYES, L"重叠");
  AcDbObjectIdArray ids{column};
  CCpmdLogic logic;
  ASSERT_EQ(logic.CopyToFloors(ids), 1);
  EXPECT_TRUE(ui.Verify()) << qzplat::WideToUtf8(ui.Report());
  EXPECT_EQ(logic.CopyMode, 1);
  // Floor 3: its own KZ1 reused with the source's data; the old column replaced by the copy.
  const std::vector<Seen> on3 = OnDisk(3);
  ASSERT_EQ(on3.size(), 1u);
  EXPECT_EQ(on3[0].comId, kz1On3);
  EXPECT_EQ(U8(DataOf(kz1On3)), U8(DataOf(kz1)));
  // Floor 1 had no KZ1: a new one with the data.
  const std::vector<Seen> on1 = OnDisk(1);
  ASSERT_EQ(on1.size(), 1u);
  EXPECT_EQ(U8(on1[0].name), "KZ1");
  EXPECT_EQ(on1[0].floorId, 1);
  // The floors differ in height here: the column of 0 .. 3300 becomes -3600 .. 0, so its top
  // follows the target floor's top. Keeping its length would have ended it at -300.
  EXPECT_DOUBLE_EQ(on1[0].bottom, -3600);
  EXPECT_DOUBLE_EQ(on1[0].top, 0);
  EXPECT_EQ(U8(DataOf(on1[0].comId)), U8(DataOf(kz1)));
  // Back on the starting floor, the other floors closed; the source as it was.
  EXPECT_EQ(CSLComponentManager::Instance()->GetCurFloorID(), 2);
  EXPECT_EQ(acDocManager->documentCount(), 1);
  EXPECT_EQ(curDoc()->database(), source);
  EXPECT_EQ(OnDisk(2).size(), 1u);
  EXPECT_EQ(Components(source).size(), 1u);
}

TEST_F(CopyToFloorsTest, NewModeWithNoKeepsTheTargetsComponents) {
  qzplat::ScriptedUiDriver ui;
  Choose(ui, {L"2层"}, 0);
  ui.ExpectMessageBox(IDNO, L"重叠");
  AcDbObjectIdArray ids{column};
  CCpmdLogic logic;
  ASSERT_EQ(logic.CopyToFloors(ids), 1);
  EXPECT_TRUE(ui.Verify()) << qzplat::WideToUtf8(ui.Report());
  const std::vector<Seen> on3 = OnDisk(3);
  // After No the old column stays beside the copy. New mode does not reuse the KZ1 of floor 3, so
  // the copy's component is named KZ1_1 and carries the source's data.
  ASSERT_EQ(on3.size(), 2u);
  EXPECT_EQ(U8(on3[0].name), "KZ1");
  EXPECT_EQ(U8(on3[1].name), "KZ1_1");
  EXPECT_EQ(U8(DataOf(on3[1].comId)), U8(DataOf(kz1)));
}

TEST_F(CopyToFloorsTest, AFloorWhoseSaveFailsKeepsItsDrawingAndRows) {
  qzplat::ScriptedUiDriver ui;
  Choose(ui, {L"-1层"}, 0);
  AcDbObjectIdArray ids{column};
  const int before = CountComponents(1);
  // The fault makes the save itself fail, after the copy was made in memory. The command still
  // returns 1; the failure shows up in the console text and in the unchanged drawing and row
  // count.
  qzplat::SetSaveFault(qzplat::SaveFault::kRename);
  CCpmdLogic logic;
  ASSERT_EQ(logic.CopyToFloors(ids), 1);
  qzplat::SetSaveFault(qzplat::SaveFault::kNone);
  EXPECT_TRUE(ui.Verify()) << qzplat::WideToUtf8(ui.Report());
  EXPECT_NE(qzplat::HostConsole::Instance().Transcript().find(L"楼层-1的图纸保存失败"), std::wstring::npos)
      << qzplat::WideToUtf8(qzplat::HostConsole::Instance().Transcript());
  EXPECT_TRUE(OnDisk(1).empty());
  EXPECT_EQ(CountComponents(1), before) << "no component row is left without its drawing";
}

TEST_F(CopyToFloorsTest, CancellingTheChooserCopiesNothing) {
  qzplat::ScriptedUiDriver ui;
  ui.ExpectDialog(SL_UIFunction::kChooseFloorCopyDialogId).Cancel();
  AcDbObjectIdArray ids{column};
  CCpmdLogic logic;
  // A cancelled chooser returns 0, and floor 3 still holds just the column it was set up with.
  EXPECT_EQ(logic.CopyToFloors(ids), 0);
  EXPECT_EQ(OnDisk(3).size(), 1u);
  EXPECT_TRUE(ui.Verify()) << qzplat::WideToUtf8(ui.Report());
}

TEST_F(CopyToFloorsTest, LockedSourcesAreCountedPerFloorAndType818StaysOffSeveralStoreys) {
  {
    TQzAcDbOpenAcTion<CQzAcEntity> e(column, AcDb::kForWrite);
    e->SetGjLocked(true);
  }
  const int only = Component(2, 818, L"TS1");
  auto* dot = new CQzAcPole();
  dot->SetInsertPt(AcGePoint3d(3000, 3000, 0));
  dot->SetSize(300, 300);
  const AcDbObjectId single = Add(source, dot, only, 818, 0, 3300);
  qzplat::ScriptedUiDriver ui;
  Choose(ui, {L"-1层", L"3~5层"}, 0);
  // The message counts copies and not sources: one locked column going to two floors gives 2.
  ui.ExpectMessageBox(IDOK, L"复制后有2个构件将被解锁！");
  AcDbObjectIdArray ids{column, single};
  CCpmdLogic logic;
  ASSERT_EQ(logic.CopyToFloors(ids), 1);
  EXPECT_TRUE(ui.Verify()) << qzplat::WideToUtf8(ui.Report());
  // Floor 1 is a single storey and takes both entities. Floor 4 stands for three storeys, so the
  // entity of type 818 is skipped there and the column alone arrives.
  EXPECT_EQ(OnDisk(1).size(), 2u);
  const std::vector<Seen> on4 = OnDisk(4);
  ASSERT_EQ(on4.size(), 1u) << "no type 818 on a floor of three storeys";
  EXPECT_EQ(U8(on4[0].name), "KZ1");
  EXPECT_FALSE(on4[0].locked);
}

TEST(DisableFloorTest, FloorSwitchingIsOffWhileAScopeLives) {
  EXPECT_FALSE(CDisableFloor_Ctrl::IsFloorSwitchDisabled());
  {
    CDisableFloor_Ctrl outer;
    // Two scopes are alive at once. When both have ended, switching must be possible again, so
    // nested scopes may not leave the ban behind.
    CDisableFloor_Ctrl inner;
    EXPECT_TRUE(CDisableFloor_Ctrl::IsFloorSwitchDisabled());
  }
  EXPECT_FALSE(CDisableFloor_Ctrl::IsFloorSwitchDisabled());
}

}  // namespace
}  // namespace floorcopy_test
