// Findings and the results map, the component caches and the shared
// filler, and the scope tests of the run context and of FilterIds.
#include <gtest/gtest.h>

#include "modelcheck/engine/CheckAttr.h"
#include "modelcheck/engine/CheckContext.h"
#include "modelcheck/engine/CheckResultMap.h"
#include "modelcheck/engine/ComponentCaches.h"
#include "modelcheck_fixture.h"
#include "suite/qzprojdb/CSLComponentManager.h"

namespace mctest {
namespace {

// Checks the records and lookups that the rules share, without running the engine: default and
// copied findings, the lists behind the results map, the component caches with the filler that
// reads them, and the scope questions a context answers for FilterIds. This helper builds the
// short findings used as previous results. The cache tests read the project table through
// RefreshComponentCaches, while the scope tests fill a context by hand. When a test changes the
// fields of a context that has already answered a query, it calls InvalidateIndexes before asking
// again.
ComIdErrorInfo Finding(int comId, int floorId = 1, AcDbHandle handle = AcDbHandle()) {
  ComIdErrorInfo f;
  f.comId = comId;
  f.floorId = floorId;
  f.handle = handle;
  return f;
}

TEST(FindingTest, ANewFindingHasNoFloorNoHandleAndIsEnabled) {
  const ComIdErrorInfo f;
  // 10000 marks a finding without a floor, whereas a missing component or check type is 0. The
  // filler test relies on this value for a component the caches do not know.
  EXPECT_EQ(f.floorId, 10000);
  EXPECT_EQ(f.enable, 1);
  EXPECT_TRUE(f.handle.isNull());
  EXPECT_TRUE(f.relHandles.isEmpty());
  EXPECT_EQ(f.checkType, 0);
  EXPECT_EQ(f.comId, 0);
}

TEST(FindingTest, ACopyReplacesTheRelatedHandlesOfItsTarget) {
  ComIdErrorInfo source;
  source.relHandles = {AcDbHandle(1), AcDbHandle(2), AcDbHandle(3)};
  source.message = L"m";
  ComIdErrorInfo target;
  // The target starts with five handles and the source has three, so a copy that only overwrote
  // the leading entries would leave 6 and 5 at the end.
  target.relHandles = {AcDbHandle(9), AcDbHandle(8), AcDbHandle(7), AcDbHandle(6), AcDbHandle(5)};
  target = source;
  EXPECT_EQ(target.relHandles, (AcArray<AcDbHandle>{AcDbHandle(1), AcDbHandle(2), AcDbHandle(3)}));
  EXPECT_EQ(target.message, CString(L"m"));
}

TEST(ResultMapTest, MergesAppendToTheSharedListThatCopiesSee) {
  CCheckResultMap map;
  map.Merge(108, CheckFindingList{Finding(1), Finding(2)});
  CCheckResultMap copy;
  copy.CopyFrom(map);
  // Merged after the copy was taken, yet the copy counts three: a copy shares the list of a type
  // it already holds, and the two pointers are equal.
  map.Merge(108, CheckFindingList{Finding(3)});
  ASSERT_EQ(map.GetSize(), 1);
  ASSERT_EQ(copy.CountOf(108), 3) << "the copy shares the list";
  EXPECT_EQ(copy.Get(108)->GetAt(2).comId, 3);
  EXPECT_EQ(copy.Get(108), map.Get(108));
  // A new type, even with nothing found, is added at the end.
  map.Merge(100, CheckFindingList{});
  ASSERT_EQ(map.GetSize(), 2);
  EXPECT_EQ(map.GetKeyAt(1), 100);
  EXPECT_EQ(map.CountOf(100), 0);
  EXPECT_EQ(copy.GetSize(), 1);
  // Emptying one map leaves the list to the other.
  const CheckFindingList* list = copy.Get(108);
  // The pointer was taken from the copy, which still holds the list, so it remains valid after the
  // first map is emptied.
  map.RemoveAll();
  EXPECT_EQ(list->GetSize(), 3);
}

TEST(ResultMapTest, MergeCopiesTheFindings) {
  CheckFindingList found{Finding(1)};
  CCheckResultMap map;
  map.Merge(3, found);
  // Changing the source after the merge must not reach the map, so a caller may go on using its
  // own list.
  found[0].comId = 99;
  EXPECT_EQ(map.Get(3)->GetAt(0).comId, 1);
}

class CachesTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    // Floor ids and shown numbers differ on purpose: id 1 is shown as -1, id 4 as -1000 and id 5
    // as 0. A lookup that confused the two would give wrong answers in the tests below.
    AddFloor(1, -1, L"-1");
    AddFloor(2, 1, L"1");
    AddFloor(3, 2, L"2");
    AddFloor(4, -1000, L"基础");
    AddFloor(5, 0, L"0");
    AddComponent(11, 3, 501, L"DJ1");
    AddComponent(12, 1, 501, L"DJ2");
    AddComponent(13, 2, 501, L"DJ3");
    AddComponent(14, 3, 104, L"JCL1");
    AddComponent(15, 3, 201, L"KZ1");
    // The caches are filled only after the last insert, because a row written later stays unseen
    // until the next refresh.
    RefreshComponentCaches();
  }
};

TEST_F(CachesTest, CachesHoldEveryComponentInTableOrder) {
  ASSERT_EQ(g_comTypeCache.GetSize(), 5);
  // Position 3 names component 14 in both caches, which shows that the type cache and the floor
  // cache run in the same order.
  EXPECT_EQ(g_comTypeCache.GetKeyAt(3), 14);
  EXPECT_EQ(g_comTypeCache.GetValueAt(3), 104);
  EXPECT_EQ(g_comFloorCache.GetKeyAt(3), 14);
  EXPECT_EQ(g_comFloorCache.GetValueAt(3), 3);
}

TEST_F(CachesTest, UnderASnapshotTheCachesHoldItsTableUntilTheNextSnapshot) {
  std::vector<std::pair<int, int>> before;
  // Takes the component from one cache and the floor from the other at the same index, so it also
  // depends on that common order.
  for (int i = 0; i < g_comTypeCache.GetSize(); ++i)
    before.emplace_back(g_comTypeCache.GetKeyAt(i), g_comFloorCache.GetValueAt(i));
  const auto held = [] {
    std::vector<std::pair<int, int>> now;
    for (int i = 0; i < g_comTypeCache.GetSize(); ++i) now.emplace_back(g_comTypeCache.GetKeyAt(i), g_comFloorCache.GetValueAt(i));
    return now;
  };
  {
    // The snapshot lives only in this block. Inside it a refresh returns the old table even after
    // component 16 is written; the block must end before the next snapshot can show the new row.
    CSLComponentManager::CReadSnapshot snapshot;
    RefreshComponentCaches();
    EXPECT_EQ(held(), before);
    // Written after the snapshot was taken: neither it nor the caches see it.
    AddComponent(16, 2, 101, L"KL1");
    RefreshComponentCaches();
    EXPECT_EQ(held(), before);
  }
  CSLComponentManager::CReadSnapshot next;
  RefreshComponentCaches();
  // The new component is expected at the end, after the five that were there before.
  before.emplace_back(16, 2);
  EXPECT_EQ(held(), before);
  EXPECT_EQ(g_comTypeCache.ValueOr(16, 0), 101);
}

// The shown number decides, not the id: ids 4, 1 and 2 are shown as -1000, -1 and 1 and count as
// lower floors, while id 5 (shown 0), id 3 (shown 2) and the unknown id 77 do not.
TEST_F(CachesTest, TheLowerReportFloorsAreThoseBelowGroundAndTheFirst) {
  const struct {
    int floor;
    int expected;
  } cases[] = {{4, 1}, {1, 1}, {2, 1}, {5, 0}, {3, 0}, {77, 0}};
  for (const auto& c : cases) EXPECT_EQ(IsLowerReportFloor(c.floor), c.expected) << c.floor;
}

// Types 501 and 104 are refused on floor 3, shown as 2, while 501 passes on floors 1 and 2 and
// type 201 passes on floor 3 as well.
TEST_F(CachesTest, TheFillerDropsFoundationKindsAwayFromTheFoundationFloors) {
  const struct {
    int comId;
    int accepted;
    int floor;
    int type;
  } cases[] = {{11, 0, 3, 501}, {12, 1, 1, 501}, {13, 1, 2, 501}, {14, 0, 3, 104}, {15, 1, 3, 201},
               // Not in the caches: no floor (never a real floor), type 0, kept.
               {99, 1, 10000, 0}};
  for (const auto& c : cases) {
    ComIdErrorInfo f;
    EXPECT_EQ(FillErrorInfoFromCom(c.comId, f), c.accepted) << c.comId;
    // Floor, type and component id are checked for refused components too: the record is filled
    // even when the result is 0, so a caller has to look at the result.
    EXPECT_EQ(f.floorId, c.floor) << c.comId;
    EXPECT_EQ(f.comType, c.type) << c.comId;
    EXPECT_EQ(f.comId, c.comId);
  }
  ComIdErrorInfo f;
  FillErrorInfoFromCom(15, f);
  EXPECT_EQ(f.comName, CString(L"KZ1"));
}

class ScopeTest : public ::testing::Test {
 protected:
  // Each component fails in a different way: 1 meets the selected floor 10 and type 201, 2 has
  // type 101, and 3 is in the drawings but on floor 20.
  void SetUp() override {
    ctx.comTypes.Add(1, 201);
    ctx.comFloors.Add(1, 10);
    ctx.comTypes.Add(2, 101);
    ctx.comFloors.Add(2, 10);
    ctx.comTypes.Add(3, 201);
    ctx.comFloors.Add(3, 20);
    ctx.SetSelection({108}, {10}, {201});
    ctx.drawingComponents = {1, 3};
    ctx.InvalidateIndexes();
  }
  CCheckContext ctx;
};

TEST_F(ScopeTest, ANormalRunTakesTheSelectionAndForComponentsTheDrawings) {
  const struct {
    int comId;
    BOOL com;
    BOOL ent;
  } cases[] = {{1, TRUE, TRUE},    // floor, type and drawing
               {2, FALSE, FALSE},  // its type is not selected
               {3, FALSE, FALSE},  // its floor is not selected
               {4, FALSE, FALSE},  // unknown: floor and type -1
               {-1, FALSE, FALSE}};
  for (const auto& c : cases) {
    EXPECT_EQ(ctx.IsComInScope(c.comId, 108), c.com) << c.comId;
    EXPECT_EQ(ctx.IsEntInScope(c.comId, AcDbHandle(5), 108), c.ent) << c.comId;
  }
  // The drawing test is made for components only.
  ctx.drawingComponents.removeAll();
  ctx.InvalidateIndexes();
  EXPECT_FALSE(ctx.IsComInScope(1, 108));
  EXPECT_TRUE(ctx.IsEntInScope(1, AcDbHandle(5), 108));
  EXPECT_TRUE(ctx.IsCheckTypeSelected(108));
  EXPECT_FALSE(ctx.IsCheckTypeSelected(109));
  EXPECT_TRUE(ctx.IsFloorSelected(10));
  EXPECT_FALSE(ctx.IsFloorSelected(20));
}

TEST_F(ScopeTest, ARecheckTakesWhatThePreviousFindingsNameByComponentAndHandle) {
  ctx.recheck = 1;
  // Finding 7 has no handle and finding 8 carries 0x2A. A component question without a handle
  // matches only 7; for 8 the handle has to be passed and be equal.
  ctx.previous.Merge(108, CheckFindingList{Finding(7, 30), Finding(8, 31, AcDbHandle(0x2A))});
  ctx.previous.Merge(109, CheckFindingList{});
  ctx.InvalidateIndexes();
  EXPECT_TRUE(ctx.IsCheckTypeSelected(108));
  EXPECT_FALSE(ctx.IsCheckTypeSelected(109)) << "an empty previous list";
  EXPECT_FALSE(ctx.IsFloorSelected(10));
  EXPECT_TRUE(ctx.IsFloorSelected(31));
  EXPECT_TRUE(ctx.IsComInScope(7, 108));
  EXPECT_FALSE(ctx.IsComInScope(8, 108)) << "named with a handle";
  EXPECT_TRUE(ctx.IsComInScope(8, 108, AcDbHandle(0x2A)));
  EXPECT_FALSE(ctx.IsComInScope(7, 109));
  EXPECT_TRUE(ctx.IsEntInScope(8, AcDbHandle(0x2A), 108));
  EXPECT_FALSE(ctx.IsEntInScope(8, AcDbHandle(0x2B), 108));
  // Component 1 meets the selected floor, type and drawing, but no previous finding names it, so a
  // re-check refuses it.
  EXPECT_FALSE(ctx.IsEntInScope(1, AcDbHandle(5), 108)) << "the selection plays no part";
}

TEST_F(ScopeTest, LinearLookupsAnswerAsTheIndexesDo) {
  ctx.recheck = 1;
  ctx.previous.Merge(108, CheckFindingList{Finding(7, 30), Finding(8, 31, AcDbHandle(0x2A))});
  // The same questions are put to the indexes and to the linear search, so an index that drifts
  // from the plain search fails in one round only, and the message tells which.
  for (bool linear : {false, true}) {
    ctx.SetLinearLookups(linear);
    EXPECT_TRUE(ctx.IsComInScope(7, 108)) << linear;
    EXPECT_TRUE(ctx.IsComInScope(8, 108, AcDbHandle(0x2A))) << linear;
    EXPECT_FALSE(ctx.IsComInScope(8, 108)) << linear;
    EXPECT_TRUE(ctx.IsFloorSelected(31)) << linear;
    EXPECT_FALSE(ctx.IsCheckTypeSelected(109)) << linear;
  }
}

class FilterTest : public ProjectFixture {
 protected:
  // Adds nothing of its own, so the tests exercise FilterIds as the base class provides it.
  class Rule : public CheckEntAttr::CCheckAttr {};
};

TEST_F(FilterTest, FilterIdsKeepsTheEntitiesInScopeInTheirOrder) {
  AddFloor(1, 1, L"1");
  AddComponent(21, 1, 201, L"KZ1");
  AddComponent(22, 1, 101, L"KL1");
  AddComponent(23, 1, 201, L"KZ2");
  const auto handles = WriteFloorDrawing(1, {21, -1, 22, 23});
  AcDbDatabase db(false, true);
  ASSERT_EQ(db.readDwgFile(Wide(ProjectDir() / "floor_1.dwg")), Acad::eOk);
  AcArray<AcDbObjectId> all;
  SLPubFun::GetAllCustomEnt(&db, all);
  ASSERT_EQ(all.length(), 4);

  Rule rule;
  AcArray<AcDbObjectId> ids = all;
  rule.FilterIds(108, ids);
  EXPECT_EQ(ids, all) << "without a context nothing is removed";

  CCheckContext ctx;
  for (int id : {21, 22, 23}) {
    // Component 22 gets type 101, which is not selected below. The entity drawn with -1 has no
    // entry in either cache.
    ctx.comFloors.Add(id, 1);
    ctx.comTypes.Add(id, id == 22 ? 101 : 201);
  }
  ctx.SetSelection({108}, {1}, {201});
  // The rule only points to the context, so later changes to it take effect in the next FilterIds
  // call.
  rule.context = &ctx;
  rule.FilterIds(108, ids);
  EXPECT_EQ(ids, (AcArray<AcDbObjectId>{all[0], all[3]})) << "no component and an unselected type go";

  ctx.recheck = 1;
  // Both components are named, but the handle given for 21 is not that of its entity, so only 23
  // passes.
  ctx.previous.Merge(108, CheckFindingList{Finding(23, 1, handles[3]), Finding(21, 1, AcDbHandle(0x7777))});
  ctx.InvalidateIndexes();
  // FilterIds shortens the array in place, so the next check has to start again from the full
  // list.
  ids = all;
  rule.FilterIds(108, ids);
  EXPECT_EQ(ids, AcArray<AcDbObjectId>{all[3]});
}

TEST_F(FilterTest, SetFromEntityNamesABeamByItsComponentAndOtherEntitiesThroughTheEntity) {
  AddFloor(1, 1, L"1");
  AddComponent(31, 1, 101, L"KL9");
  AddComponent(32, 1, 201, L"KZ9");
  AcDbDatabase db(true, true);
  auto* beam = new CQzAcLiangZZ();
  beam->SetComId(31);
  beam->SetComType(101);
  // The entity's own name differs from its component's name KL9, so the result shows which of the
  // two SetFromEntity takes for a beam.
  beam->SetName(L"KL9(2)");
  AcDbObjectId beamId, columnId, looseId;
  ASSERT_EQ(CGUtilDb::append(beam, beamId, &db), 1);
  auto* column = new CQzAcPole();
  column->SetComId(32);
  column->SetComType(201);
  ASSERT_EQ(CGUtilDb::append(column, columnId, &db), 1);
  auto* loose = new CQzAcPole();
  loose->SetName(L"无构件");
  ASSERT_EQ(CGUtilDb::append(loose, looseId, &db), 1);

  ComIdErrorInfo f;
  // Set before the call to show that filling the entity data leaves the message alone.
  f.message = L"kept";
  f.SetFromEntity(5, beamId);
  EXPECT_EQ(f.floorId, 5);
  EXPECT_EQ(f.comId, 31);
  EXPECT_EQ(f.comType, 101);
  EXPECT_EQ(f.comName, CString(L"KL9"));
  EXPECT_EQ(f.handle, beamId.handle());
  EXPECT_EQ(f.message, CString(L"kept"));
  f.SetFromEntity(5, columnId);
  EXPECT_EQ(f.comName, CString(L"KZ9"));
  // A fresh record is needed here: the earlier one still holds component 32, so a component id of
  // 0 could not be told apart from a value left untouched.
  ComIdErrorInfo g;
  g.SetFromEntity(5, looseId);
  EXPECT_EQ(g.comId, 0) << "an entity without component leaves the record's 0";
  EXPECT_EQ(g.comName, CString(L"无构件"));
}

}  // namespace
}  // namespace mctest
