// Which component of the target floor a copied component becomes, and what
// data it takes along.
#include <gtest/gtest.h>

#include "suite/qzprojdb/CAccessProject_ComParmsSet_ComIdTable.h"
#include "tests/unit/floorcopy/floor_copy_fixture.h"
#include "tools/CpmdLogic.h"

namespace floorcopy_test {
namespace {

using MapTest = FloorCopyTest;

// In mode 0 a taken name gets "_1" appended, and again while the result is still taken: KZ1, then
// KZ1_1, then KZ1_1_1 rather than KZ1_2. Mode 1 takes the component that already has the name and
// makes one only when there is none.
TEST_F(MapTest, NamesAndReuseByCopyMode) {
  struct Row {
    const char* what;
    int mode;
    std::vector<const wchar_t*> onTarget;  // KZ-named columns already on floor 3
    const wchar_t* expectedName;
    bool reused;  // the target's KZ1 itself
  } rows[] = {
      {"mode 0, free name", 0, {}, L"KZ1", false},
      {"mode 0, KZ1 taken", 0, {L"KZ1"}, L"KZ1_1", false},
      {"mode 0, KZ1 and KZ1_1 taken", 0, {L"KZ1", L"KZ1_1"}, L"KZ1_1_1", false},
      {"mode 1, free name", 1, {}, L"KZ1", false},
      {"mode 1, KZ1 there", 1, {L"KZ1", L"KZ1_1"}, L"KZ1", true},
  };
  int floorIdx = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Each row on a fresh target floor of its own.
    const int floor = 10 + floorIdx++;
    AddFloor(floor, 10 + floor, L"x", 3300, 3300);
    // The source sits on floor 2 while the row's other components sit on the new floor, so its own
    // KZ1 does not count as a taken name there.
    const int src = Component(2, 201, L"KZ1", L"600");
    GiveData(src, L"S");
    // Stays 0 when the row puts no KZ1 on the target; the later comparison with dst then also
    // fails if mapping hands back 0.
    int existingKz1 = 0;
    for (const wchar_t* name : row.onTarget) {
      const int id = Component(floor, 201, name, L"400");
      // The CString makes this a comparison of text; two const wchar_t* would compare by address.
      if (CString(name) == L"KZ1") existingKz1 = id;
    }
    // Counted after the row's own components are in place, so the difference is what MapComponent
    // alone adds.
    const int before = CountComponents(floor);
    CCpmdLogic logic;
    CCpmdLogic::Memo memo;
    int dst = 0;
    ASSERT_EQ(logic.MapComponent(src, floor, row.mode, memo, dst), 1);
    EXPECT_EQ(U8(CSLComponentManager::Instance()->GetComName(dst)), U8(row.expectedName));
    EXPECT_EQ(dst == existingKz1, row.reused);
    EXPECT_EQ(CountComponents(floor), before + (row.reused ? 0 : 1));
    // Made or reused in mode 1, the target carries the source's whole definition.
    EXPECT_EQ(U8(DataOf(dst)), U8(DataOf(src)));
    // A reused component is remembered just like a new one, so the memo holds one pair in both
    // modes.
    ASSERT_EQ(memo.GetSize(), 1);
    EXPECT_EQ(memo[0]->srcComId, src);
    EXPECT_EQ(memo[0]->dstComId, dst);
    // The memo holds pointers to its entries, so the test releases them through FreeMemo once it
    // has read them.
    CCopyFloorDWG_Control::FreeMemo(memo);
  }
}

TEST_F(MapTest, TheMemoMapsTwoEntitiesOfOneComponentToOneTarget) {
  const int src = Component(2, 201, L"KZ1");
  // Floor 3 already has a KZ1, so mode 0 must make a component on the first call. A second call
  // that ignored the memo would make yet another one.
  Component(3, 201, L"KZ1");
  CCpmdLogic logic;
  CCpmdLogic::Memo memo;
  int first = 0, second = 0;
  ASSERT_EQ(logic.MapComponent(src, 3, 0, memo, first), 1);
  const int count = CountComponents(3);
  ASSERT_EQ(logic.MapComponent(src, 3, 0, memo, second), 1);
  EXPECT_EQ(first, second);
  EXPECT_EQ(CountComponents(3), count) << "the second entity makes no second component";
  EXPECT_EQ(memo.GetSize(), 1);
  CCopyFloorDWG_Control::FreeMemo(memo);
}

TEST_F(MapTest, TypesThatAreNotCopiedAndTheFloorOutline) {
  CCpmdLogic logic;
  CCpmdLogic::Memo memo;
  // A value no mapping would give, so the check below shows that a refused call leaves the output
  // untouched.
  int dst = -5;
  EXPECT_EQ(logic.MapComponent(Component(2, 301, L"RFQ1"), 3, 0, memo, dst), 0) << "type 301 is never mapped";
  EXPECT_EQ(logic.MapComponent(999, 3, 0, memo, dst), 0) << "an unknown component";
  EXPECT_EQ(dst, -5);
  // A return of 0 means "nothing to map" and is kept apart from failure, which MapFailed reports.
  EXPECT_FALSE(logic.MapFailed());
  EXPECT_EQ(memo.GetSize(), 0);
  // 1302: the floor's own component of the kind, whatever the name.
  const int outline = Component(3, 1302, L"范围A");
  // Even mode 0, which otherwise makes a new component, takes the existing one here, although the
  // two names differ.
  ASSERT_EQ(logic.MapComponent(Component(2, 1302, L"范围B"), 3, 0, memo, dst), 1);
  EXPECT_EQ(dst, outline);
  CCopyFloorDWG_Control::FreeMemo(memo);
}

// A room (701) refers to components by id in its parameters of DataType 7.
void Refer(int room, const std::vector<int>& referred) {
  using P = CProject_ComParmsSet_ComIdTable::CFieldInfo;
  CAccessProject_ComParmsSet_ComIdTable parms;
  auto set = parms.GetComParmDataSet(room);
  for (std::size_t i = 0; i < referred.size(); ++i) {
    const int r = set->InsertRow(0);
    set->SetAsInteger(P::comid, r, room);
    set->SetNull(P::id, r);
    // Parameters are named by position, ref0, ref1 and so on, which is how the tests look them up
    // on the copy.
    set->SetAsString(P::parmname, r, L"ref" + CString(std::to_wstring(i).c_str()));
    set->SetAsInteger(P::DataType, r, 7);
    // The id is stored as decimal text, so the tests compare strings, and -1 is written as "-1".
    set->SetAsString(P::parmvalue, r, CString(std::to_wstring(referred[i]).c_str()));
  }
  // A fatal assertion leaves only this helper, not the test that called it; it also requires the
  // helper to return void.
  ASSERT_TRUE(parms.SaveDataSet(*set));
}

TEST_F(MapTest, RoomReferencesAreMappedAndRingsEnd) {
  const int a = Component(2, 701, L"FJ1");
  const int b = Component(2, 701, L"FJ2");
  const int wall = Component(2, 304, L"QTQ1");
  // The ring is a to b to a, plus a to itself. Mapping ends only if a's pair is already known when
  // a reference leads back to it.
  Refer(a, {a, b, -1, wall});  // itself, a ring through b, "none", a wall
  Refer(b, {a});
  CCpmdLogic logic;
  CCpmdLogic::Memo memo;
  int dstA = 0;
  ASSERT_EQ(logic.MapComponent(a, 3, 0, memo, dstA), 1);
  EXPECT_EQ(memo.GetSize(), 3) << "a, b and the wall, each once";
  int dstB = 0, dstWall = 0;
  // The test never maps b or the wall itself; their pairs are in the memo because the mapping of a
  // followed its references.
  ASSERT_TRUE(CCopyFloorDWG_Control::FindTarget(memo, b, dstB));
  ASSERT_TRUE(CCopyFloorDWG_Control::FindTarget(memo, wall, dstWall));
  // The self-reference must name the copy; a value equal to a would leave the new room pointing
  // back to floor 2.
  EXPECT_EQ(U8(Param(dstA, L"ref0")), std::to_string(dstA));
  EXPECT_EQ(U8(Param(dstA, L"ref1")), std::to_string(dstB));
  EXPECT_EQ(U8(Param(dstA, L"ref2")), "-1") << "-1 stands for no component and stays";
  EXPECT_EQ(U8(Param(dstA, L"ref3")), std::to_string(dstWall));
  EXPECT_EQ(U8(Param(dstB, L"ref0")), std::to_string(dstA));
  int floor = 0;
  ASSERT_TRUE(CSLComponentManager::Instance()->GetFloorId(dstWall, floor));
  EXPECT_EQ(floor, 3);
  CCopyFloorDWG_Control::FreeMemo(memo);
}

TEST_F(MapTest, AReferenceToATypeThatIsNotCopiedBecomesZero) {
  const int room = Component(2, 701, L"FJ1");
  Refer(room, {Component(2, 301, L"RFQ1")});
  CCpmdLogic logic;
  CCpmdLogic::Memo memo;
  int dst = 0;
  // The room itself is still mapped and returns 1 when one of its references has no target.
  ASSERT_EQ(logic.MapComponent(room, 3, 1, memo, dst), 1);
  EXPECT_EQ(U8(Param(dst, L"ref0")), "0");
  CCopyFloorDWG_Control::FreeMemo(memo);
}

}  // namespace
}  // namespace floorcopy_test
