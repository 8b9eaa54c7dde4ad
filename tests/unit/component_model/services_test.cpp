// The suite's model services: operators by kind, overlap queries on the
// R-tree, elevations and beam groups.
#include <gtest/gtest.h>

#include <random>

#include "platform/acad/db/group.h"
#include "suite/qzlogic/BGOpr.h"
#include "suite/qzlogic/CGeLineOpr.h"
#include "suite/qzlogic/CRegistOpSingle.h"
#include "suite/qzlogic/PlanShape.h"
#include "suite/qzlogic/SLPubFun.h"
#include "suite/qzrebarproj/GroupFun.h"
#include "tests/unit/component_model/model_fixture.h"

namespace qztest {
namespace {

using Ids = AcArray<AcDbObjectId>;

// The key has to be in the map even when it has no partners; a null list then reads as an empty
// one. Partners keep the order of the map's list.
std::vector<AcDbObjectId> PartnersOf(const CIdMap& map, const AcDbObjectId& key) {
  IdArrayPtr list;
  EXPECT_TRUE(map.Lookup(key, list));
  std::vector<AcDbObjectId> out;
  if (list)
    for (const AcDbObjectId& id : *list) out.push_back(id);
  return out;
}

TEST_F(ModelTest, OperatorsSortEntitiesByKind) {
  const AcDbObjectId w = Wall(0, 0, 1000, 0);
  const AcDbObjectId c = Column(0, 0);
  const AcDbObjectId s = Slab(0, 0, 1000, 1000);
  Ids walls, cols, slabs, both;
  SLPubFun::GetObjsOfKey(0, walls);
  SLPubFun::GetObjsOfKey(1, cols);
  SLPubFun::GetObjsOfKey(20, slabs);
  // The kinds are asked for with slabs first, but the wall was drawn first and comes first in the
  // result.
  SLPubFun::GetObjsOfKey(nullptr, {20, 0}, both);
  EXPECT_EQ(walls, Ids({w}));
  EXPECT_EQ(cols, Ids({c}));
  EXPECT_EQ(slabs, Ids({s}));
  EXPECT_EQ(both, Ids({w, s})) << "several kinds come in drawing order";
  ASSERT_NE(SLPubFun::GetGJOpSuitable(c), nullptr);
  EXPECT_EQ(SLPubFun::GetGJOpSuitable(c)->GetKind(), 1);
  int kind = -1;
  // The kind comes back through the second argument: component type 302 leads to kind 0, the
  // walls.
  EXPECT_NE(CRegistOpSingle::GetMeByComType(302, kind), nullptr);
  EXPECT_EQ(kind, 0);
  // The type decides here, not the entity class: 201, the fixture's default for a column, belongs
  // to kind 1 and 205 to kind 76.
  EXPECT_EQ(CRegistOpSingle::GetMeByComType(205, kind)->GetKind(), 76);
  EXPECT_EQ(CRegistOpSingle::GetMe({63, 1, 72}).size(), 1u) << "kinds without an operator are left out";
  EXPECT_TRUE(dynamic_cast<CLineTypeOpBase*>(CRegistOpSingle::GetMe(0)) != nullptr);
  EXPECT_EQ(CRegistOpSingle::GetMe(0)->GetName(), CString(L"墙体"));
}

TEST_F(ModelTest, GetObjInListsEveryKeyAndNeverTheKeyItself) {
  const AcDbObjectId a = Column(0, 0);
  const AcDbObjectId b = Column(0, 0);       // stacked on a
  const AcDbObjectId c = Column(5000, 0);    // alone
  Ids ids{a, b, c};
  CIdMap map;
  // The negative tolerance asks for an overlap deeper than 5. The stacked columns share their full
  // 500 and pass.
  SLPubFun::GetObjIn(ids, map, -5);
  // The lone column is a key too, with an empty list, and the keys keep the order of the input.
  ASSERT_EQ(map.GetSize(), 3);
  EXPECT_EQ(map.GetKeyAt(0), a);
  EXPECT_EQ(map.GetKeyAt(2), c);
  EXPECT_EQ(PartnersOf(map, a), std::vector<AcDbObjectId>{b});
  EXPECT_EQ(PartnersOf(map, b), std::vector<AcDbObjectId>{a});
  EXPECT_TRUE(PartnersOf(map, c).empty());
}

TEST_F(ModelTest, TheToleranceWidensOrNarrowsTheOverlap) {
  // Squares of 500: b touches a; d lies 3 beside a; e overlaps a by 4.
  const AcDbObjectId a = Column(0, 0);
  const AcDbObjectId b = Column(500, 0);
  const AcDbObjectId d = Column(0, 503);
  const AcDbObjectId e = Column(-496, 0);
  // A positive tolerance bridges a gap, a negative one demands depth. The gap of 3 to d is bridged
  // by 5 but not by 2; the overlap of 4 with e is enough for -1 but not for -5. At 0 touching
  // counts, so b is found.
  struct Row {
    AcDbObjectId other;
    double tol;
    bool overlaps;
  } rows[] = {
      {b, 0, true},  {b, -1, false}, {b, 5, true},  {d, 0, false}, {d, 5, true},
      {d, 2, false}, {e, -1, true},  {e, -5, false}, {e, 0, true},
  };
  for (const Row& r : rows) {
    CIdMap map;
    // This form takes the keys and the candidates as separate lists, so only a's entry is read.
    SLPubFun::GetObjIn(Ids{a}, Ids{r.other}, map, r.tol);
    EXPECT_EQ(PartnersOf(map, a).size(), r.overlaps ? 1u : 0u) << "tolerance " << r.tol;
  }
}

TEST_F(ModelTest, TheIndexAgreesWithTheAllPairsWalk) {
  // The fixed seed gives the same drawing on each run, so a difference can be reproduced.
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> pos(0, 20000);
  std::vector<AcDbObjectId> ids;
  for (int i = 0; i < 150; ++i) {
    const double x = pos(rng), y = pos(rng);
    // Squares of 800 alternate with slightly sloping walls up to 5000 long, so many bounding boxes
    // meet where the shapes themselves do not.
    ids.push_back(i % 2 ? Column(x, y, 800) : Wall(x, y, x + pos(rng) / 4, y + 300));
  }
  for (double tol : {-5.0, -1.0, 0.0, 5.0}) {
    EXPECT_EQ(qzplan::OverlapPairs(ids, ids, tol), qzplan::OverlapPairsAllPairs(ids, ids, tol)) << tol;
  }
}

TEST_F(ModelTest, PointQueriesAndExtents) {
  const AcDbObjectId w = Wall(0, 0, 1000, 0, 200);
  Ids found;
  // The wall's face is at y = 100, half its width from the centre line. The point at 115 is 15
  // away and within the 20; the one at 150 is 50 away.
  SLPubFun::GetObjInByPoint(AcGePoint3d(500, 115, 0), 20, Ids{w}, found);
  EXPECT_EQ(found.length(), 1);
  // The list is emptied so that the next count does not include the first hit.
  found.setLogicalLength(0);
  SLPubFun::GetObjInByPoint(AcGePoint3d(500, 150, 0), 20, Ids{w}, found);
  EXPECT_EQ(found.length(), 0);
  AcDbExtents ext;
  ASSERT_EQ(SLPubFun::GetExtent(w, ext), 1);
  EXPECT_DOUBLE_EQ(ext.minPoint().y, -100);
  EXPECT_EQ(SLPubFun::GetExtent(AcDbObjectId::kNull, ext), 0);
}

TEST_F(ModelTest, ElevationsReadFromTheEntity) {
  const AcDbObjectId c = Column(0, 0, 500, 201, -1500, 2000);
  boost::shared_ptr<CEntBG> bg;
  ASSERT_EQ(BGOpr::GetEntBG(c, bg), 1);
  double v = 0;
  // BG_DI selects the bottom elevation and BG_DING the top one, as the values -1500 and 2000 show.
  bg->GetBG(v, CEntBG::BG_DI, 0);
  EXPECT_EQ(v, -1500);
  bg->GetBG(v, CEntBG::BG_DING, 0);
  EXPECT_EQ(v, 2000);
  // A failed call also clears the pointer that was filled above, so the earlier component's
  // elevations cannot be read by mistake.
  EXPECT_EQ(BGOpr::GetEntBG(AcDbObjectId::kNull, bg), 0);
  EXPECT_FALSE(bg);

  const AcDbObjectId w = Wall(0, 0, 1000, 0, 200, 302, 100, 3100);
  std::vector<double> lo, hi;
  // A line component reports one elevation for each end; this wall is level, so both are equal.
  ASSERT_EQ(CRegistOpSingle::GetMe(0)->GetEndDiBG(w, 0, lo), 1);
  ASSERT_EQ(CRegistOpSingle::GetMe(0)->GetEndDingBG(w, 0, hi), 1);
  EXPECT_EQ(lo, (std::vector<double>{100, 100}));
  EXPECT_EQ(hi, (std::vector<double>{3100, 3100}));
  CLineEntBG line;
  EXPECT_EQ(line.GetDataFrom(c), 0) << "a column is no line component";
}

TEST_F(ModelTest, ABeamPieceLeadsToItsGroupAndTheWholeBeam) {
  // The whole beam and the drawn piece are different classes on the same centre line, and they
  // share component type 101, so the type alone does not tell them apart.
  auto* zz = new CQzAcLiangZZ();
  AcDbPolyline centre;
  centre.addVertexAt(0, AcGePoint2d(0, 0));
  centre.addVertexAt(1, AcGePoint2d(6000, 0));
  zz->SetCentPoly(centre);
  zz->SetWidth(300);
  zz->SetComType(101);
  const AcDbObjectId beam = Add(zz);
  auto* piece = new CQzAcLiang();
  piece->SetCentLine(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
  piece->SetWidth(300);
  piece->SetComType(101);
  const AcDbObjectId p = Add(piece);
  // A second piece, 9000 away and in no group, for the queries that must find nothing.
  auto* loose = new CQzAcLiang();
  loose->SetCentLine(AcGePoint3d(0, 9000, 0), AcGePoint3d(6000, 9000, 0));
  loose->SetWidth(300);
  loose->SetComType(101);
  const AcDbObjectId q = Add(loose);

  AcDbDictionary* groups = nullptr;
  ASSERT_EQ(db->getGroupDictionary(groups, AcDb::kForWrite), Acad::eOk);
  auto* group = new AcDbGroup(L"KL");
  AcDbObjectId gid;
  // setAt gives the new group to the database but leaves it open. It can still take members after
  // the dictionary is closed, and needs its own close.
  ASSERT_EQ(groups->setAt(L"GJSL_LIANG_7", group, gid), Acad::eOk);
  groups->close();
  group->append(AcDbObjectIdArray{beam, p});
  group->close();

  Ids pieces;
  SLPubFun::GetObjsOfKey(27, pieces);
  EXPECT_EQ(pieces, Ids({p, q})) << "kind 27 is the drawn pieces, not the whole beam";
  AcDbObjectId g;
  Ids members;
  ASSERT_EQ(GroupFun::GetGroup(p, g, members), 1);
  EXPECT_EQ(g, gid);
  // The members include the beam and p itself, in the order in which they were appended.
  EXPECT_EQ(members, Ids({beam, p}));
  CString name;
  GroupFun::GetGroupName(g, name);
  // The name is the key in the group dictionary, not the text KL given to the constructor.
  EXPECT_EQ(name, CString(L"GJSL_LIANG_7"));
  EXPECT_EQ(GroupFun::GetGroup(q, g, members), 0);
  std::vector<Ids> sorted;
  Ids found;
  EXPECT_EQ(GroupFun::SortObjects(Ids{p, q, beam}, sorted, found), 1);
}

TEST(LineOpr, ParallelAndRangeTests) {
  const CGeBorder a(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0));
  // The second line runs the other way and is 5 off, which still counts as parallel. The next is
  // refused for its distance of 300. The third stays within 10 but rises 10 over 1000, an angle of
  // about 0.01 against the 0.003 allowed. An empty border is parallel to nothing.
  EXPECT_TRUE(CGeLineOpr::IsParallel(a, CGeBorder(AcGePoint3d(1000, 5, 0), AcGePoint3d(200, 5, 0)), 0.003, 10));
  EXPECT_FALSE(CGeLineOpr::IsParallel(a, CGeBorder(AcGePoint3d(0, 300, 0), AcGePoint3d(1000, 300, 0)), 0.003, 10));
  EXPECT_FALSE(CGeLineOpr::IsParallel(a, CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 10, 0)), 0.003, 10));
  EXPECT_FALSE(CGeLineOpr::IsParallel(a, CGeBorder(), 0.003, 10));
  // The ranges share 1000 in the first call, nothing but an end in the second, and 5 in the third,
  // which is short of the 10 passed in.
  EXPECT_TRUE(CGeLineOpr::IsRangeInsect(0, 3000, 2000, 6000, 0, 10));
  EXPECT_FALSE(CGeLineOpr::IsRangeInsect(0, 3000, 3000, 6000, 0, 10));
  EXPECT_FALSE(CGeLineOpr::IsRangeInsect(0, 3000, 2995, 6000, 0, 10));
}

}  // namespace
}  // namespace qztest
