// The floor checks of the two rules that check both a floor and the
// project, run by the engine over floor-drawing copies: slabs without slab
// rebar (106) and slab thickness by roof or not (121).
#include <gtest/gtest.h>

#include "drawing_fixture.h"
#include "modelcheck/engine/CheckRegistry.h"
#include "modelcheck/detailing/CheckGJIsPJ.h"
#include "modelcheck/detailing/GJCCError.h"

namespace mctest {
namespace {

class FloorChecksTest : public DrawingFixture {
 protected:
  void SetUp() override {
    DrawingFixture::SetUp();
    DestroyCheckRegistry();
  }
  void TearDown() override {
    CCheckRegistry::SetRuleRegistrar(nullptr);
    DestroyCheckRegistry();
    DrawingFixture::TearDown();
  }
  // Writes the drawing made so far as floor's and starts a new one.
  void SaveFloor(int floorId) {
    const fs::path file = ProjectDir() / ("floor_" + std::to_string(floorId) + ".dwg");
    ASSERT_EQ(db_->saveAs(Wide(file), false), Acad::eOk);
    db_ = std::make_unique<AcDbDatabase>(true, true);
  }
  AcDbObjectId SlabOn(int floorId, int comId, double x0, double x1, const CString& thickness) {
    entityFloor_ = floorId;
    const AcDbObjectId id = Slab(comId, x0, 0, x1, 6000);
    Parm(comId, L"hd", thickness);
    return id;
  }
  // One run of the engine with the rule's floor object only.
  CheckFindingList Run(int type, CheckEntAttr::CCheckAttr* (*make)()) {
    CCheckRegistry::SetRuleRegistrar([type, make] { CCheckRegistry::Instance()->RegisterFloorRule(type, make()); });
    CCheckRegistry::Instance()->Context().SetSelection({type}, {1, 2, 3}, {401});
    CCheckResultMap results;
    CCheckRegistry::Instance()->Run(nullptr, results);
    const CheckFindingList* list = results.Get(type);
    return list ? *list : CheckFindingList();
  }
};

TEST_F(FloorChecksTest, RoofSlabsAreThoseNoSlabOfTheNextFloorCovers) {
  SlabOn(2, 11, 0, 6000, L"100");      // nothing above: a roof slab, below 120
  SlabOn(2, 12, 10000, 16000, L"100");  // covered: against 60
  SaveFloor(2);
  SlabOn(3, 13, 10000, 16000, L"100");  // the top floor: a roof slab
  SaveFloor(3);
  EXPECT_EQ(Rows(Run(121, &CheckEntAttr::MakeCGJCCError)),
            (std::vector<Found>{{11, 2, "B11的厚度小于120mm"}, {13, 3, "B13的厚度小于120mm"}}));
}

TEST_F(FloorChecksTest, ANextFloorWithoutDrawingCoversNothing) {
  SlabOn(2, 21, 10000, 16000, L"100");
  SaveFloor(2);
  // Floor 3 is in the floor table but has no drawing.
  EXPECT_EQ(Rows(Run(121, &CheckEntAttr::MakeCGJCCError)), (std::vector<Found>{{21, 2, "B21的厚度小于120mm"}}));
}

TEST_F(FloorChecksTest, ANextFloorWhoseDrawingCannotBeReadStopsTheSlabCheck) {
  SlabOn(2, 31, 10000, 16000, L"100");
  SaveFloor(2);
  std::ofstream(ProjectDir() / "floor_3.dwg", std::ios::binary) << "no drawing";
  EXPECT_EQ(Run(121, &CheckEntAttr::MakeCGJCCError).GetSize(), 0);
}

TEST_F(FloorChecksTest, ASlabWithoutRebarIsReportedOncePerComponentWithItsWholeHandle) {
  // Handles above 32 bits: the finding keeps all 64.
  db_->qzSetHandseed(AcDbHandle(0x5, 0x1));
  const AcDbObjectId first = SlabOn(2, 41, 0, 6000, L"120");
  Slab(41, 6000, 0, 12000, 6000);  // a second slab of the same component
  const AcDbObjectId barred = Slab(42, 20000, 0, 26000, 6000);
  auto* bar = new CQzAcBanJin();
  Area(bar, -1, 0, {20000, 0, 26000, 0, 26000, 6000, 20000, 6000}, 2880, 3000);
  const AcDbHandle firstHandle = first.handle();
  ASSERT_EQ(firstHandle, AcDbHandle(0x5, 0x1));
  SaveFloor(2);
  const CheckFindingList found = Run(106, &CheckEntAttr::MakeCCheckGJIsPJ);
  ASSERT_EQ(found.GetSize(), 1);
  EXPECT_EQ(found[0].comId, 41);
  EXPECT_EQ(found[0].handle, firstHandle);
  EXPECT_EQ(found[0].handle.high(), 1u);
  EXPECT_EQ(found[0].message, CString(L"B41未设置配筋"));
  (void)barred;
}

TEST_F(FloorChecksTest, ARecheckFindsTheSlabsAgain) {
  SlabOn(2, 51, 0, 6000, L"100");
  SaveFloor(2);
  const CheckFindingList thin = Run(121, &CheckEntAttr::MakeCGJCCError);
  const CheckFindingList bare = Run(106, &CheckEntAttr::MakeCCheckGJIsPJ);
  ASSERT_EQ(thin.GetSize(), 1);
  ASSERT_EQ(bare.GetSize(), 1);
  CCheckResultMap previous;
  previous.Merge(121, thin);
  previous.Merge(106, bare);
  CCheckRegistry::Instance()->SetRecheckResults(1, previous);
  EXPECT_EQ(Rows(Run(121, &CheckEntAttr::MakeCGJCCError)), Rows(thin));
  EXPECT_EQ(Rows(Run(106, &CheckEntAttr::MakeCCheckGJIsPJ)), Rows(bare));
}

}  // namespace
}  // namespace mctest
