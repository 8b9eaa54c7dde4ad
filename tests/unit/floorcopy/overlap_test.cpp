// Which existing components of the target floor a copy overlaps, and what
// becomes of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "platform/acad/db/group.h"
#include "platform/text/encoding.h"
#include "suite/qzarxcore/CQzAcDbOpenAction.h"
#include "suite/qzarxcore/QzFunEnt.h"
#include "suite/qzcadcore/CGeArea.h"
#include "suite/qzlogic/CFastBGCache.h"
#include "tests/unit/floorcopy/floor_copy_fixture.h"
#include "tools/CpmdLogic.h"

namespace floorcopy_test {
namespace {

// Ranges are apart only when a gap lies between them; a shared end still meets. Either end may
// come first in a record: 3000..0 against 6000..3001 is read as 0..3000 against 3001..6000, and
// 3001 > 3000 makes them apart.
TEST(RangesApartTest, RecordsInEitherOrder) {
  struct Row {
    double a1, a2, e1, e2;
    bool apart;
  } rows[] = {
      {0, 3000, 0, 3000, false},      {0, 3000, 3000, 6000, false},  // touching meets
      {0, 3000, 3001, 6000, true},    {3001, 6000, 0, 3000, true},   //
      {3000, 0, 0, 3000, false},      {3000, 0, 6000, 3001, true},   // reversed records
      {6000, 3001, 3000, 0, true},    {2900, 100, 1000, 2000, false},  // one inside the other
      {-3600, -300, -3600, 0, false}, {0, 0, 0, 0, false},
  };
  for (const Row& r : rows)
    EXPECT_EQ(CCpmdLogic::RangesApart(r.a1, r.a2, r.e1, r.e2), r.apart)
        << r.a1 << ".." << r.a2 << " vs " << r.e1 << ".." << r.e2;
}

// Runs the overlap decision on single pairs or whole lists in the target drawing of the base
// fixture. The logic object lives for one test, so its question state carries over from one
// Conflict call to the next.
class OverlapTest : public FloorCopyTest {
 protected:
  // IsConflict on a pair of the target floor, the answer to the question given.
  int Conflict(const AcDbObjectId& added, const AcDbObjectId& existing, AcDbObjectIdArray& extra) {
    // The cache is made anew for each pair and filled for both entities before IsConflict reads
    // it, so nothing from an earlier pair can take part.
    CFastBGCache cache(3);
    cache.CalBG({added, existing});
    CGeArea a = AreaOf(added), e = AreaOf(existing);
    return logic.IsConflict(&cache, &a, &e, added, existing, extra);
  }
  static CGeArea AreaOf(const AcDbObjectId& id) {
    CGeArea area;
    TQzAcDbOpenAcTion<CQzAcEntity> ent(id);
    AcDbPolyline outline;
    // An entity that cannot be opened or gives no outline yields an empty area instead of failing
    // the test here.
    if (ent && ent->GetBound(outline)) area.ResignFrom(outline);
    return area;
  }
  static std::string LineOf(const AcDbObjectId& id) {
    TQzAcDbOpenAcTion<CQzAcWall> wall(id);
    // A wall that cannot be opened as a CQzAcWall reads as "gone", so an erased wall shows up as a
    // plain text difference.
    if (!wall) return "gone";
    char text[96];
    // Rounded to whole millimetres (and -0 shown as 0).
    auto mm = [](double v) { return std::round(v) + 0.0; };
    // A wall from (0,-3000) to (0,9000) reads "0,-3000-0,9000". %g keeps six significant digits,
    // so coordinates of a million and more would turn into exponent form and lose digits.
    std::snprintf(text, sizeof text, "%g,%g-%g,%g", mm(wall->GetStartPt().x), mm(wall->GetStartPt().y),
                  mm(wall->GetEndPt().x), mm(wall->GetEndPt().y));
    return text;
  }

  CCpmdLogic logic;
};

// With the same name, the distance between insertion points decides: 8 apart is a conflict even at
// sizes 400 and 500, 20 apart is none. When a point lies at the origin it tells nothing about the
// place, and the outlines decide instead, as they do for different names.
TEST_F(OverlapTest, PointComponents) {
  const int kz1 = Component(3, 201, L"KZ1"), kz2 = Component(3, 201, L"KZ2");
  struct Row {
    const char* what;
    int addedCom;
    double ax, ay, asize;
    int existingCom;
    double ex, ey;
    int conflict;
  } rows[] = {
      {"same name, same place", kz1, 6000, 0, 500, kz1, 6000, 0, 1},
      {"same name, points 8 apart", kz1, 6008, 0, 400, kz1, 6000, 0, 1},
      {"same name, points 20 apart", kz1, 6020, 0, 500, kz1, 6000, 0, 0},
      {"same name at the origin, other sizes", kz1, 0, 0, 400, kz1, 0, 0, 0},
      {"same name at the origin, same outline", kz1, 5, 0, 500, kz1, 0, 0, 1},
      {"other names, same outline", kz2, 6000, 0, 500, kz1, 6000, 0, 1},
      {"other names, other sizes", kz2, 6000, 0, 400, kz1, 6000, 0, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    // 0 with an answer of 1 is the state after the question was answered yes, so no message box
    // comes up. Both are set again for each row so that no row depends on the one before.
    logic.AskOverlap = 0;
    logic.OverlapAnswer = 1;
    // The columns of earlier rows stay in the drawing; they do not matter, because Conflict is
    // handed only these two ids.
    const AcDbObjectId a = Column(target.get(), r.addedCom, r.ax, r.ay, 3300, 6600, r.asize);
    const AcDbObjectId e = Column(target.get(), r.existingCom, r.ex, r.ey, 3300, 6600);
    AcDbObjectIdArray extra;
    EXPECT_EQ(Conflict(a, e, extra), r.conflict);
    // Extra receives the new pieces of a split component, and a column is never split.
    EXPECT_TRUE(extra.isEmpty());
  }
  // Apart in height: never.
  const AcDbObjectId a = Column(target.get(), kz1, 0, 0, 0, 3000);
  // The heights are 0..3000 and 3300..6600, so the same name and the same place are not enough.
  const AcDbObjectId e = Column(target.get(), kz1, 0, 0, 3300, 6600);
  AcDbObjectIdArray extra;
  EXPECT_EQ(Conflict(a, e, extra), 0);
}

// A result of 1 says that the existing wall is covered whole; IsConflict leaves it in place, and
// erasing it is up to the caller. A partly covered wall gives 0 and is cut on the spot. In "the
// middle", 0..6000 is taken out of -3000..9000, leaving -3000..0 and 6000..9000: one is the old
// wall shortened, the other a new wall in extra.
TEST_F(OverlapTest, WallsCoveredInTheMiddleWhollyOrPartly) {
  const int q = Component(3, 304, L"QTQ1");
  const std::string whole = "0,-3000-0,9000";
  struct Row {
    const char* what;
    double ax0, ay0, ax1, ay1, athick;
    // A shared stretch of height does not suffice for walls: 3300..6000 against 3300..6600 leaves
    // the existing wall uncut.
    double abottom, atop;
    int conflict;
    std::vector<std::string> walls;  // the existing wall and its new pieces afterwards, sorted
  } rows[] = {
      {"the middle", 0, 0, 0, 6000, 240, 3300, 6600, 0, {"0,-3000-0,0", "0,6000-0,9000"}},
      {"wholly", 0, -4000, 0, 10000, 240, 3300, 6600, 1, {whole}},
      {"one end", 0, 6000, 0, 12000, 240, 3300, 6600, 0, {"0,-3000-0,6000"}},
      {"touching end to end", 0, 9000, 0, 12000, 240, 3300, 6600, 0, {whole}},
      {"a crossing wall", -3000, 3000, 3000, 3000, 240, 3300, 6600, 0, {whole}},
      {"a thinner wall along it", 0, 0, 0, 6000, 120, 3300, 6600, 0, {whole}},
      {"other elevations", 0, 0, 0, 6000, 240, 3300, 6000, 0, {whole}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    logic.AskOverlap = 0;
    logic.OverlapAnswer = 1;
    const AcDbObjectId e = Wall(target.get(), q, 0, -3000, 0, 9000, 3300, 6600);
    const AcDbObjectId a = Wall(target.get(), q, r.ax0, r.ay0, r.ax1, r.ay1, r.abottom, r.atop, r.athick);
    AcDbObjectIdArray extra;
    EXPECT_EQ(Conflict(a, e, extra), r.conflict);
    std::vector<std::string> walls{LineOf(e)};
    for (const AcDbObjectId& id : extra) walls.push_back(LineOf(id));
    // The old wall may keep either piece, so the texts are sorted. '-' comes before the digits,
    // which puts "0,-3000-0,0" ahead of "0,6000-0,9000".
    std::sort(walls.begin(), walls.end());
    EXPECT_EQ(walls, r.walls);
  }
}

TEST_F(OverlapTest, OtherClassesAreTheSameOutlineWithin10) {
  const int b1 = Component(3, 401, L"B1");
  logic.AskOverlap = 0;
  logic.OverlapAnswer = 1;
  AcDbObjectIdArray extra;
  // The sides differ by 5 at most: x runs 0..6000 against 5..6005, y 0..6000 against -5..6000.
  EXPECT_EQ(Conflict(Slab(target.get(), b1, 0, 0, 6000, 6000, 6600), Slab(target.get(), b1, 5, -5, 6005, 6000, 6600),
                     extra),
            1);
  // The added slab covers the whole of the smaller existing one, and it is still no conflict:
  // slabs are neither cut nor judged by coverage, only by equal outlines.
  EXPECT_EQ(Conflict(Slab(target.get(), b1, 0, 0, 6000, 6000, 6600), Slab(target.get(), b1, 0, 0, 6000, 3000, 6600),
                     extra),
            0)
      << "a slab covering half of another is not the same slab";
}

TEST_F(OverlapTest, TheQuestionIsAskedOnceAndNoKeepsEveryWall) {
  const int q = Component(3, 304, L"QTQ1");
  qzplat::ScriptedUiDriver ui;
  ui.ExpectMessageBox(IDNO, L"重叠");
  const AcDbObjectId e1 = Wall(target.get(), q, 0, -3000, 0, 9000, 3300, 6600);
  const AcDbObjectId e2 = Wall(target.get(), q, 6000, -3000, 6000, 9000, 3300, 6600);
  const AcDbObjectId a1 = Wall(target.get(), q, 0, 0, 0, 6000, 3300, 6600);
  // This copy runs past both ends of e2, -4000..10000 over -3000..9000, which would return 1 after
  // a yes. The no given for the first pair has to hold here too.
  const AcDbObjectId a2 = Wall(target.get(), q, 6000, -4000, 6000, 10000, 3300, 6600);
  AcDbObjectIdArray extra;
  EXPECT_EQ(Conflict(a1, e1, extra), 0);
  EXPECT_EQ(Conflict(a2, e2, extra), 0);
  EXPECT_TRUE(extra.isEmpty());
  EXPECT_EQ(LineOf(e1), "0,-3000-0,9000") << "answered no: the wall keeps its length";
  // The first question set this to 0; that is what keeps the second pair from asking again.
  EXPECT_EQ(logic.AskOverlap, 0);
  EXPECT_EQ(ui.MessageBoxes().size(), 1u);
  EXPECT_TRUE(ui.Verify()) << qzplat::WideToUtf8(ui.Report());
}

TEST_F(OverlapTest, RemoveOverlapsErasesCoveredComponentsWithTheirGroup) {
  const int kz1 = Component(3, 201, L"KZ1"), kl = Component(3, 101, L"KL2");
  const AcDbObjectId column = Column(target.get(), kz1, 0, 0, 3300, 6600);
  // The same component as the copied column but 6000 away, so it must survive.
  const AcDbObjectId keep = Column(target.get(), kz1, 6000, 0, 3300, 6600);
  // A beam piece in a group with a second piece: the group goes with it.
  auto piece = [&](double x0, double x1) {
    auto* p = new CQzAcLiang();
    p->SetCentLine(AcGePoint3d(x0, 0, 0), AcGePoint3d(x1, 0, 0));
    p->SetWidth(300);
    return Add(target.get(), p, kl, 101, 6000, 6600);
  };
  // The pieces lie end to end, and the copy below covers only p1. Nothing but the shared group can
  // take p2 away.
  const AcDbObjectId p1 = piece(0, 6000), p2 = piece(6000, 12000);
  {
    AcDbDictionary* groups = nullptr;
    ASSERT_EQ(target->getGroupDictionary(groups, AcDb::kForWrite), Acad::eOk);
    auto* group = new AcDbGroup(L"KL2");
    AcDbObjectId groupId;
    // setAt hands the group to the database, so it is closed below and never deleted. "KL2" is
    // only its description; the dictionary key is the name given here.
    ASSERT_EQ(groups->setAt(L"GJSL_LIANG_1", group, groupId), Acad::eOk);
    groups->close();
    group->append(p1);
    group->append(p2);
    // Both the dictionary and the group must be closed before RemoveOverlaps, since an object open
    // for write cannot be opened again.
    group->close();
  }
  const AcDbObjectId copyColumn = Column(target.get(), kz1, 0, 0, 3300, 6600);
  auto* copyPiece = new CQzAcLiang();
  copyPiece->SetCentLine(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
  copyPiece->SetWidth(300);
  const AcDbObjectId copiedPiece = Add(target.get(), copyPiece, kl, 101, 6000, 6600);

  qzplat::ScriptedUiDriver ui;
  ui.ExpectMessageBox(IDYES, L"重叠");
  AcDbObjectIdArray existing{column, keep, p1, p2};
  AcDbObjectIdArray added{copyColumn, copiedPiece};
  // Three are erased: the column, p1 and, through the group, p2. The existing list is changed in
  // place and afterwards holds only what is left.
  EXPECT_EQ(logic.RemoveOverlaps(existing, added, 3), 3);
  EXPECT_FALSE(QzFun::ent::IsObjectValid(column));
  EXPECT_FALSE(QzFun::ent::IsObjectValid(p1));
  EXPECT_FALSE(QzFun::ent::IsObjectValid(p2)) << "the covered piece's group partner goes too";
  EXPECT_TRUE(QzFun::ent::IsObjectValid(keep));
  EXPECT_EQ(existing, AcDbObjectIdArray({keep}));
  EXPECT_TRUE(ui.Verify()) << qzplat::WideToUtf8(ui.Report());
}

// A floor of walls, columns and slabs with copies placed over part of it:
// the indexed walk and the all-pairs walk leave the same floor.
TEST_F(OverlapTest, TheIndexedWalkLeavesWhatTheAllPairsWalkLeaves) {
  const int kz = Component(3, 201, L"KZ1"), q = Component(3, 304, L"QTQ1"), b = Component(3, 401, L"B1");
  auto build = [&](AcDbDatabase* db, AcDbObjectIdArray& existing, AcDbObjectIdArray& added) {
    // Seeded inside build, so both passes draw the same sequence and get the same layout. A
    // generator shared between the passes would give the second one other copies.
    std::mt19937 rnd(7);
    std::uniform_int_distribution<int> cell(0, 14);
    for (int i = 0; i < 15; ++i)
      for (int j = 0; j < 15; ++j) {
        existing.append(Column(db, kz, i * 6000.0, j * 6000.0, 3300, 6600));
        // Walls are 12000 long but start 6000 apart, so neighbours in a column overlap:
        // -3000..9000 and 3000..15000. One copied wall can therefore meet several existing ones.
        existing.append(Wall(db, q, i * 6000.0, j * 6000.0 - 3000, i * 6000.0, j * 6000.0 + 9000, 3300, 6600));
        if ((i + j) % 3 == 0) existing.append(Slab(db, b, i * 6000.0, j * 6000.0, i * 6000.0 + 6000, j * 6000.0 + 6000, 6600));
      }
    for (int k = 0; k < 60; ++k) {
      // x is drawn before y; changing the number or order of draws changes the whole layout.
      const double x = cell(rnd) * 6000.0, y = cell(rnd) * 6000.0;
      switch (k % 3) {
        // Copies with an odd k are shifted by 5, which is still within the tolerance for the same
        // place.
        case 0: added.append(Column(db, kz, x + (k % 2) * 5, y, 3300, 6600)); break;
        // Start and length vary with k to get cuts of different kinds: k = 1 runs from y + 1000 to
        // y + 5000, k = 4 from y to y + 11000.
        case 1: added.append(Wall(db, q, x, y + (k % 4) * 1000.0, x, y + 3000 + (k % 5) * 2000.0, 3300, 6600)); break;
        default: added.append(Slab(db, b, x, y, x + 6000, y + 6000, 6600)); break;
      }
    }
  };
  // Describes a drawing without ids, which cannot be compared between two databases. Class name
  // and extents in whole millimetres are enough, and sorting removes the order in which cut pieces
  // were added.
  auto describe = [](AcDbDatabase* db) {
    std::vector<std::string> out;
    for (const AcDbObjectId& id : ModelSpace(db)) {
      TQzAcDbOpenAcTion<CQzAcEntity> e(id);
      AcDbExtents ext;
      e->getGeomExtents(ext);
      char text[128];
      std::snprintf(text, sizeof text, "%s %.0f,%.0f %.0f,%.0f", qzplat::WideToUtf8(e->isA()->name()).c_str(),
                    ext.minPoint().x, ext.minPoint().y, ext.maxPoint().x, ext.maxPoint().y);
      out.push_back(text);
    }
    std::sort(out.begin(), out.end());
    return out;
  };
  std::vector<std::string> results[2];
  int erased[2] = {0, 0};
  for (int pass = 0; pass < 2; ++pass) {
    auto db = std::make_unique<AcDbDatabase>(true, true);
    AcDbObjectIdArray existing, added;
    build(db.get(), existing, added);
    CCpmdLogic walker;
    // The question counts as already answered yes, so neither pass waits for a message box.
    walker.AskOverlap = 0;
    walker.OverlapAnswer = 1;
    walker.SetOverlapSearch(pass == 0 ? CCpmdLogic::OverlapSearch::kIndexed : CCpmdLogic::OverlapSearch::kAllPairs);
    erased[pass] = walker.RemoveOverlaps(existing, added, 3);
    // Taken while the pass's database still exists; it goes at the end of the loop body.
    results[pass] = describe(db.get());
  }
  // Without this, two walks that both removed nothing would compare as equal and prove nothing.
  EXPECT_GT(erased[0], 10) << "the layout has overlaps to remove";
  EXPECT_EQ(erased[0], erased[1]);
  // Equal counts could still hide different entities, so the remaining drawings are compared as
  // well.
  EXPECT_EQ(results[0], results[1]);
}

}  // namespace
}  // namespace floorcopy_test
