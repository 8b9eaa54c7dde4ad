#include <gtest/gtest.h>

#include <map>

#include "suite/qzentities/Qzentities.h"
#include "tests/unit/acad_db/test_support.h"

namespace {

std::wstring FloorFile(int floorId) {
  return (std::filesystem::path(QZ_BINARY_DIR) / "samples" / "project" /
          ("floor_" + std::to_string(floorId) + ".dwg")).wstring();
}

// comid -> entity id of every component of a floor drawing.
std::map<int, AcDbObjectId> Components(AcDbDatabase& db) {
  std::map<int, AcDbObjectId> found;
  AcDbBlockTableRecord* model = nullptr;
  EXPECT_EQ(acdbOpenObject(model, qztest::ModelSpace(db), AcDb::kForRead), Acad::eOk);
  for (const AcDbObjectId& id : model->qzEntities()) {
    if (!id.objectClass()->isDerivedFrom(CQzAcEntity::desc())) continue;
    CQzAcEntity* ent = nullptr;
    acdbOpenObject(ent, id, AcDb::kForRead);
    // Beam pieces share their beam's id; the whole beam is the one kept.
    if (!CQzAcLiang::cast(ent)) found[ent->GetComId()] = id;
    ent->close();
  }
  model->close();
  return found;
}

}  // namespace

TEST(SampleDrawings, EachFloorHoldsItsRoster) {
  // Floor 3 also holds the legality check's components (and its slab rebar,
  // which has no component id: one entry -1), the model check's 14 (its
  // coupling beam counts as a beam piece), two beside the building (5000,
  // 5001) for the copy to floors, the component tools' ten (5501-5510), the
  // drawing rules' 57 on floor 3 (their 60 less two coupling beams and a
  // lintel, which are beam pieces), and the detailing rules' footing and two
  // walls on floor 1 and 39 components on floor 3 (docs/sample-faults.md).
  const std::map<int, std::size_t> expected{{1, 17}, {2, 28}, {3, 149}};
  for (const auto& [floor, count] : expected) {
    AcDbDatabase db(false, true);
    ASSERT_EQ(db.readDwgFile(FloorFile(floor).c_str()), Acad::eOk) << db.lastFilerMessage();
    EXPECT_EQ(Components(db).size(), count) << "floor " << floor;
  }
}

TEST(SampleDrawings, ComponentsCarryTheirGeometryAndLinks) {
  AcDbDatabase db(false, true);
  ASSERT_EQ(db.readDwgFile(FloorFile(2).c_str()), Acad::eOk) << db.lastFilerMessage();
  std::map<int, AcDbObjectId> com = Components(db);

  // KL1 207 runs over the columns at 0, 6000 and 12000: two spans.
  CQzAcLiangZZ* beam = nullptr;
  ASSERT_EQ(acdbOpenObject(beam, com[207], AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(beam->GetKuaCount(), 2);
  EXPECT_EQ(beam->GetComType(), 101);
  EXPECT_STREQ(beam->layer(), L"QZ_梁");
  EXPECT_DOUBLE_EQ(beam->GetDingBG(), 3300.0);
  ASSERT_EQ(beam->reactors()->length(), 1);
  AcDbGroup* group = nullptr;
  ASSERT_EQ(acdbOpenObject(group, acdbPersistentReactorObjectId(beam->reactors()->at(0)), AcDb::kForRead), Acad::eOk);
  EXPECT_STREQ(group->name(), L"GJSL_LIANG_207");
  EXPECT_EQ(group->numEntities(), 3u) << "the beam and its two pieces";
  group->close();
  beam->close();

  // The door M1 215 sits 2000 along the wall 210 (0,0)-(0,6000), 1000 wide.
  CQzAcDwhEnt* door = nullptr;
  ASSERT_EQ(acdbOpenObject(door, com[215], AcDb::kForRead), Acad::eOk);
  AcDbObjectId host;
  ASSERT_EQ(door->GetHostObjId(host), 1);
  EXPECT_EQ(host, com[210]);
  EXPECT_TRUE(door->GetStartPt().isEqualTo(AcGePoint3d(0, 2000, 0)));
  EXPECT_DOUBLE_EQ(door->GetOpeningWidth(), 1000.0);
  EXPECT_DOUBLE_EQ(door->GetWidth(), 240.0) << "the band is the wall's thickness";
  door->close();

  // Slab B1 213 is 6 m by 6 m.
  CQzAcBan* slab = nullptr;
  ASSERT_EQ(acdbOpenObject(slab, com[213], AcDb::kForRead), Acad::eOk);
  AcDbPolyline outline;
  ASSERT_EQ(slab->GetBound(outline), 1);
  double area = 0.0;
  outline.getArea(area);
  EXPECT_DOUBLE_EQ(area, 36e6);
  slab->close();
}

TEST(SampleDrawings, UndergroundFloorStandsBelowZero) {
  AcDbDatabase db(false, true);
  ASSERT_EQ(db.readDwgFile(FloorFile(1).c_str()), Acad::eOk) << db.lastFilerMessage();
  std::map<int, AcDbObjectId> com = Components(db);
  CQzAcEntity* wall = nullptr;
  ASSERT_EQ(acdbOpenObject(wall, com[105], AcDb::kForRead), Acad::eOk);
  EXPECT_DOUBLE_EQ(wall->GetDiBG(), -3600.0);
  EXPECT_DOUBLE_EQ(wall->GetDingBG(), 0.0);
  EXPECT_STREQ(wall->layer(), L"QZ_墙");
  wall->close();
  CQzAcMtjc* raft = nullptr;
  EXPECT_EQ(acdbOpenObject(raft, com[101], AcDb::kForRead), Acad::eOk);
  if (raft) raft->close();
}
