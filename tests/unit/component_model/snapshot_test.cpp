// The queries a duplicate run asks many times: the model snapshot's answers
// against a walk of the drawing, the candidate index against every pair of
// boxes, and the rectangle shortcut of the deep-overlap rule against the
// shrunk polygons it stands for.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "platform/acad/db/line.h"
#include "platform/acad/db/open_object.h"
#include "suite/qzlogic/PlanBoxIndex.h"
#include "suite/qzlogic/PlanShape.h"
#include "suite/qzlogic/QzModelSnapshot.h"
#include "suite/qzlogic/SLPubFun.h"
#include "tests/unit/component_model/model_fixture.h"

namespace qztest {
namespace {

using Ids = AcArray<AcDbObjectId>;

// Every query that the snapshot answers, as one comparable record.
struct Answers {
  // The position is that of the kind in the list Ask walks through, not the kind's number: entry 2
  // is for kind 2, but entry 4 is for kind 12.
  std::vector<Ids> byKind;
  std::vector<std::vector<int>> typesByKind;
  Ids several, walls, poles, components, byType, scatter, byName;
  // Compares field by field, so a query added to the record has to be added here as well or its
  // differences go unnoticed.
  bool operator==(const Answers& o) const {
    return byKind == o.byKind && typesByKind == o.typesByKind && several == o.several && walls == o.walls &&
           poles == o.poles && components == o.components && byType == o.byType && scatter == o.scatter &&
           byName == o.byName;
  }
};

// Runs the same calls whether or not a snapshot is active; the caller decides by holding a
// QzModelSnapshotScope or not. Two results can then be compared as a whole.
Answers Ask() {
  Answers a;
  // The list also holds numbers such as 63, which has no operator, and -4, so that an empty answer
  // is compared too.
  for (int kind : {0, 1, 2, 3, 12, 13, 20, 27, 28, 30, 40, 54, 76, 63, -4}) {
    a.byKind.emplace_back();
    SLPubFun::GetObjsOfKey(kind, a.byKind.back());
    Ids ids;
    a.typesByKind.emplace_back();
    // The form that also returns component types must find the same ids as the plain one.
    SLPubFun::GetObjsOfKey(kind, ids, a.typesByKind.back());
    EXPECT_EQ(ids, a.byKind.back()) << kind;
  }
  SLPubFun::GetObjsOfKey(nullptr, {20, 0, 1}, a.several);
  SLPubFun::GetObjsOfKey(nullptr, CQzAcWall::desc(), a.walls);
  SLPubFun::GetObjsOfKey(nullptr, CQzAcDotEnt::desc(), a.poles);
  SLPubFun::GetAllCustomEnt(nullptr, a.components);
  // The last two types occur nowhere in the drawing, and the slab type is asked for ahead of the
  // wall type, which brings the order of the result into the comparison.
  SLPubFun::GetObjsOfComtype(nullptr, {401, 302, 999999, -7}, a.byType);
  std::vector<int> scatter;
  for (int t = 200; t <= 299; ++t) scatter.push_back(t);
  SLPubFun::GetObjsOfComtype(nullptr, scatter, a.scatter);
  SLPubFun::GetCurDWGEntsBy(L"CQzAcBan", a.byName);
  return a;
}

TEST_F(ModelTest, TheSnapshotAnswersAsAWalkOfTheDrawingWould) {
  Wall(0, 0, 1000, 0);
  Column(0, 0);
  Column(0, 0, 500, 205);
  Slab(0, 0, 1000, 1000);
  Wall(0, 500, 1000, 500, 200, 307);
  const AcDbObjectId gone = Column(3000, 0, 500, 202);
  auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
  AcDbObjectId lineId;
  ASSERT_EQ(CGUtilDb::append(line, lineId, db), 1);
  Slab(2000, 0, 3000, 1000, 405);
  AcDbEntity* e = nullptr;
  ASSERT_EQ(acdbOpenObject(e, gone, AcDb::kForWrite), Acad::eOk);
  // The erased column keeps its id, so this covers a snapshot that would list erased objects.
  e->erase();
  e->close();

  // Taken before a scope exists, so these answers come from walking the drawing and serve as the
  // reference.
  const Answers walked = Ask();
  EXPECT_EQ(walked.byKind[0].length(), 2);
  EXPECT_EQ(walked.components.length(), 6) << "the erased column and the line are no components";
  {
    const QzModelSnapshotScope scope;
    ASSERT_NE(QzModelSnapshot::Current(nullptr), nullptr);
    // Eight entities were added and one erased. The snapshot keeps the plain line among its seven
    // entries, while the component query leaves it out and gives six.
    EXPECT_EQ(QzModelSnapshot::Current(nullptr)->Entries().size(), 7u);
    EXPECT_TRUE(Ask() == walked);
    {
      const QzModelSnapshotScope inner;
      EXPECT_EQ(QzModelSnapshot::Current(nullptr), QzModelSnapshot::Current(db)) << "the inner scope reuses it";
      EXPECT_TRUE(Ask() == walked);
    }
    EXPECT_NE(QzModelSnapshot::Current(nullptr), nullptr) << "the inner scope leaves the outer one in place";
    // The snapshot belongs to one database. Answering for another from it would return ids of the
    // wrong drawing.
    AcDbDatabase other;
    EXPECT_EQ(QzModelSnapshot::Current(&other), nullptr) << "another drawing is walked, not answered";
  }
  // The snapshot ends with the outermost scope, so later queries see the drawing as it is then.
  EXPECT_EQ(QzModelSnapshot::Current(nullptr), nullptr);
}

// Overlaps found from the snapshot's plan boxes are those found from the
// entities, also for lists out of drawing order or holding an id twice.
TEST_F(ModelTest, OverlapsFromTheSnapshotsPlansAreThoseFromTheEntities) {
  std::mt19937 rng(3);
  std::uniform_real_distribution<double> pos(0, 8000);
  std::vector<AcDbObjectId> ids;
  for (int i = 0; i < 90; ++i) {
    const double x = pos(rng), y = pos(rng);
    // Columns, sloping walls and slabs in turn, 30 of each, close enough together for many
    // overlaps.
    ids.push_back(i % 3 == 0 ? Column(x, y, 600) : i % 3 == 1 ? Wall(x, y, x + 1500, y + 700) : Slab(x, y, x + 900, y + 900));
  }
  std::vector<AcDbObjectId> shuffled(ids);
  std::shuffle(shuffled.begin(), shuffled.end(), rng);
  std::vector<AcDbObjectId> twice(ids.begin(), ids.begin() + 10);
  // Inserting at position 5 puts the second copy of ids[4] right behind the first, in a list of
  // eleven.
  twice.insert(twice.begin() + 5, ids[4]);
  // Nine results, three tolerances for each list. The second pass reads them back through k, so
  // both loops must keep the same order.
  std::vector<std::vector<std::vector<int>>> walked;
  for (const auto* list : {&ids, &shuffled, &twice})
    for (double tol : {-5.0, 0.0, 5.0}) walked.push_back(qzplan::OverlapPairs(*list, *list, tol));
  // The second argument asks for the plan boxes as well. The scope has to start after the first
  // pass, which would otherwise be answered from the snapshot and compare it with itself.
  const QzModelSnapshotScope scope(nullptr, true);
  ASSERT_TRUE(QzModelSnapshot::Current(nullptr)->HasPlans());
  std::size_t k = 0;
  for (const auto* list : {&ids, &shuffled, &twice})
    for (double tol : {-5.0, 0.0, 5.0}) EXPECT_EQ(qzplan::OverlapPairs(*list, *list, tol), walked[k++]) << tol;
}

// The smaller corner must come first, since the box type does not sort its corners.
qzplan::BBox Box(double x0, double y0, double x1, double y1) {
  return qzplan::BBox(qzplan::BPoint(x0, y0), qzplan::BPoint(x1, y1));
}

// The reference for the index: tests each listed box in turn. Only the stored box is grown, on all
// four sides, not the query; a growth of 2.5 bridges a gap of 2.5. The result follows the order of
// which, which is ascending in the test below.
std::vector<int> Brute(const std::vector<qzplan::BBox>& boxes, const std::vector<int>& which, double grow,
                       const qzplan::BBox& q) {
  std::vector<int> out;
  for (int k : which) {
    const qzplan::BBox& b = boxes[static_cast<std::size_t>(k)];
    const qzplan::BBox g = Box(b.min_corner().x() - grow, b.min_corner().y() - grow, b.max_corner().x() + grow,
                               b.max_corner().y() + grow);
    if (boost::geometry::intersects(g, q)) out.push_back(k);
  }
  return out;
}

TEST(PlanBoxIndex, FindsWhatEveryPairWouldFindWhateverTheSizes) {
  std::mt19937 rng(11);
  std::uniform_int_distribution<int> pos(0, 400), small(0, 12);
  struct Case {
    const char* what;
    // 0 means no large boxes at all. With 40 there are 15 among the 600, with 3 there are 200.
    int large;  // one box in this many is far larger than the rest
    double grow;
  } cases[] = {{"like sizes", 0, 0}, {"a few large boxes", 40, 0}, {"uneven sizes", 3, 0}, {"grown boxes", 40, 2.5}};
  for (const Case& c : cases) {
    std::vector<qzplan::BBox> boxes;
    std::vector<int> which;
    for (int k = 0; k < 600; ++k) {
      const double x = pos(rng), y = pos(rng);
      // c.large is tested first because k % 0 is undefined. Large boxes are 150 to 550 wide but no
      // higher than the rest; a size of 0 is possible and gives a line or a point.
      const double w = (c.large && k % c.large == 0) ? 150 + pos(rng) : small(rng);
      boxes.push_back(Box(x, y, x + w, y + small(rng)));
      // Leaves out 86 of the 600, so the index must report positions in boxes, not positions in
      // which.
      if (k % 7 != 3) which.push_back(k);  // some boxes are left out of the index
    }
    const qzplan::PlanBoxIndex index(boxes, which, c.grow);
    // Each box is also used as a query, including those that were left out of the index.
    std::vector<qzplan::BBox> queries(boxes);
    queries.push_back(Box(-1e9, -1e9, 1e9, 1e9));  // meets everything
    queries.push_back(Box(5000, 5000, 5001, 5001));  // beyond every box
    queries.push_back(Box(100, 100, 100, 100));      // a point
    for (const qzplan::BBox& q : queries) {
      std::vector<int> hits;
      index.Query(q, hits);
      // The order of hits is not part of the contract, but a box reported twice still makes the
      // comparison fail.
      std::sort(hits.begin(), hits.end());
      ASSERT_EQ(hits, Brute(boxes, which, c.grow, q)) << c.what;
    }
  }
}

TEST(PlanBoxIndex, TouchingBoxesMeet) {
  const std::vector<qzplan::BBox> boxes{Box(0, 0, 10, 10), Box(10, 0, 20, 10), Box(20.5, 0, 30, 10)};
  const qzplan::PlanBoxIndex index(boxes, {0, 1, 2}, 0);
  std::vector<int> hits;
  // Box 1 finds itself and box 0, with which it shares the edge x = 10; the gap of 0.5 to box 2
  // keeps that one out.
  index.Query(boxes[1], hits);
  std::sort(hits.begin(), hits.end());
  EXPECT_EQ(hits, (std::vector<int>{0, 1}));
}

// Builds the same rectangle either way; only the rect flag differs. With false, Overlaps has to
// work on the polygon, which gives the answer that the shortcut is measured against.
qzplan::PlanShape Rect(double x0, double y0, double x1, double y1, bool markRect) {
  qzplan::PlanShape s;
  for (const qzplan::BPoint& p : {qzplan::BPoint(x0, y0), qzplan::BPoint(x1, y0), qzplan::BPoint(x1, y1),
                                  qzplan::BPoint(x0, y1)})
    boost::geometry::append(s.polygon.outer(), p);
  // Closes the ring and gives it the direction the polygon type expects; only four corners were
  // appended, and the geometry algorithms rely on a valid ring.
  boost::geometry::correct(s.polygon);
  boost::geometry::envelope(s.polygon, s.box);
  s.rect = markRect;
  return s;
}

// The shortcut decides only away from the boundary (an overlap of exactly
// |t|, a side exactly |t| long), where the shrunk polygons decide as before.
TEST(PlanShape, TheRectangleShortcutAgreesWithTheShrunkPolygons) {
  struct Row {
    // Corners as x0, y0, x1, y1. In the second row the shapes share x from 495 to 500, exactly the
    // 5 that t = -5 asks for.
    double a[4], b[4], t;
  } rows[] = {
      {{0, 0, 500, 500}, {0, 0, 500, 500}, -5},        // stacked
      {{0, 0, 500, 500}, {495, 0, 900, 500}, -5},      // overlap exactly 5
      {{0, 0, 500, 500}, {494.9, 0, 900, 500}, -5},    // a hair deeper
      {{0, 0, 500, 500}, {495.1, 0, 900, 500}, -5},    // a hair shallower
      {{0, 0, 5, 500}, {0, 0, 500, 500}, -5},          // a side exactly 5
      {{0, 0, 4, 500}, {0, 0, 500, 500}, -5},          // a side shorter than 5
      {{0, 0, 3000, 200}, {2999, 0, 6000, 200}, -1},   // wall ends overlapping by 1
      {{0, 0, 3000, 200}, {2998, 0, 6000, 200}, -1},
      {{0, 0, 3000, 200}, {3000, 0, 6000, 200}, -1},   // touching
      {{0, 0, 3000, 200}, {3000.5, 0, 6000, 200}, -1}, // apart
  };
  for (const Row& r : rows) {
    const bool quick = qzplan::Overlaps(Rect(r.a[0], r.a[1], r.a[2], r.a[3], true),
                                        Rect(r.b[0], r.b[1], r.b[2], r.b[3], true), r.t);
    const bool shrunk = qzplan::Overlaps(Rect(r.a[0], r.a[1], r.a[2], r.a[3], false),
                                         Rect(r.b[0], r.b[1], r.b[2], r.b[3], false), r.t);
    EXPECT_EQ(quick, shrunk) << r.b[0] << " t " << r.t;
  }
  std::mt19937 rng(5);
  std::uniform_int_distribution<int> pos(0, 80), size(1, 40);
  int overlapping = 0;
  for (int k = 0; k < 3000; ++k) {
    // Coordinates are whole multiples of 1 or 0.5 and so exact in floating point. Overlaps and
    // sides of exactly |t| therefore come up often, which arbitrary real numbers would hardly ever
    // give.
    const double t = k % 3 == 0 ? -5 : k % 3 == 1 ? -1 : -0.5, unit = k % 2 ? 0.5 : 1;
    const double ax = pos(rng) * unit, ay = pos(rng) * unit, bx = pos(rng) * unit, by = pos(rng) * unit;
    const double aw = size(rng) * unit, ah = size(rng) * unit, bw = size(rng) * unit, bh = size(rng) * unit;
    const bool quick = qzplan::Overlaps(Rect(ax, ay, ax + aw, ay + ah, true), Rect(bx, by, bx + bw, by + bh, true), t);
    ASSERT_EQ(quick, qzplan::Overlaps(Rect(ax, ay, ax + aw, ay + ah, false),
                                      Rect(bx, by, bx + bw, by + bh, false), t))
        << ax << "," << ay << " " << aw << "x" << ah << " / " << bx << "," << by << " " << bw << "x" << bh << " t " << t;
    // Adds 1 for each overlapping pair. Without this count the test could pass on pairs that are
    // all apart.
    overlapping += quick;
  }
  EXPECT_GT(overlapping, 100) << "the table reaches both answers";
}

TEST_F(ModelTest, TheGridAgreesWithTheAllPairsWalkAtTheBoundaryOfTheRule) {
  // Slabs and columns whose overlaps are exactly |t|, a hair more and less.
  std::vector<AcDbObjectId> ids;
  for (int i = 0; i < 12; ++i) {
    const double x = i * 1000.0;
    ids.push_back(Slab(x, 0, x + 1000, 1000));
    // The start moves through x + 994.5, 995 and 995.5, so the overlap with the slab before is
    // 5.5, 5 and 4.5, on both sides of the tolerance -5.
    ids.push_back(Slab(x + 995 + (i % 3) * 0.5 - 0.5, 0, x + 1995, 1000));
    ids.push_back(Column(x, 3000, 500));
    // Columns of 500 placed 496, 497 and 498 apart overlap by 4, 3 and 2: enough for -1, too
    // little for -5.
    ids.push_back(Column(x + 496 + (i % 3), 3000, 500));
  }
  for (double tol : {-5.0, -1.0, 0.0}) {
    // The list is matched with itself, so pairs of a slab and its neighbour from the next step are
    // compared as well.
    const auto quick = qzplan::OverlapPairs(ids, ids, tol);
    EXPECT_EQ(quick, qzplan::OverlapPairsAllPairs(ids, ids, tol)) << tol;
  }
}

}  // namespace
}  // namespace qztest
