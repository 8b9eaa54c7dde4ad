// The model check's drawing rules at size.
//
// BM_Rule<type>/N: one rule's CheckFloor on a generated floor of about N
// component entities laid out in cells of a grid, every hundredth cell drawn
// twice (1% copies), in a normal run that selects every entity:
//   108 duplicates: a wall, a column and a slab per cell;
//   109 missing hosts: a wall, a door in it, a lintel over the door, a slab
//       and slab rebar over it;
//   115 openings beyond walls: a wall with a door and a window in it;
//   133 rooms without doors: a wall, a door in it and the room along it;
//   116 missing rebar: a brick wall ending in a column, a slab with support
//       bars, a frame beam and a secondary beam ending under it (drawn
//       pieces and spans).
// BM_Rule<type>AllPairs/N: the same rule on the same floor with every
// pairing of the suite (SLPubFun::GetObjIn, the point queries) walking all
// pairs instead of asking an index (qzplan::SetAllPairsWalk): the reference.
//
// BM_Pairing108/N, BM_Pairing108AllPairs/N: the pairing alone on the
// duplicates' floor (SLPubFun::GetObjIn of each kind with itself), indexed
// and walking all pairs.
//
// BM_SelfIntersect/V: QzPoly::IsSelfIntersect on a seven-lobed closed
// outline of V vertices that does not cross itself (every segment must be
// cleared); BM_SelfIntersectAllPairs/V: the walk over every pair of
// segments (QzPoly::IsSelfIntersectAllPairs), the reference.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "modelcheck/engine/CheckAttr.h"
#include "modelcheck/engine/CheckContext.h"
#include "modelcheck/rules/CheckRoomNoDoor.h"
#include "modelcheck/rules/EntRelativeCheacker.h"
#include "modelcheck/rules/EntRepeatCheacker.h"
#include "modelcheck/rules/MCOutWALLJC.h"
#include "modelcheck/rules/SteelLess.h"
#include "platform/acad/db/acdb.h"
#include "platform/acad/db/database.h"
#include "platform/text/encoding.h"
#include "suite/qzarxcore/CGUtilDb.h"
#include "suite/qzcadcore/QzPoly.h"
#include "suite/qzentities/Qzentities.h"
#include "suite/qzlogic/PlanShape.h"
#include "suite/qzlogic/SLPubFun.h"
#include "suite/qzprojdb/ProjectSession.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFloor = 1;
constexpr double kCell = 6000.0;
constexpr int kCellsPerRow = 200;

// An empty project, opened once for the whole program: the rules read names,
// attributes and the floor table from it.
void OpenProjectOnce() {
  static bool open = false;
  if (open) return;
  const fs::path root = fs::temp_directory_path() / ("bench_drawing_rules_" + std::to_string(::getpid()));
  fs::remove_all(root);
  const auto wide = [](const fs::path& p) { return CString(qzplat::Utf8ToWide(p.string())); };
  CString error;
  qzsuite::CreateProject(wide(root / "project"), error);
  qzsuite::OpenProject({wide(root / "project"), wide(root / "sysdata"), wide(root / "app")}, error);
  open = true;
}

// A floor drawing being generated, with the context of a normal run that
// selects all its entities.
class Floor {
 public:
  Floor() : db_(std::make_unique<AcDbDatabase>(true, true)) {}

  AcDbDatabase* Db() const { return db_.get(); }
  CCheckContext& Context() { return context_; }
  int Entities() const { return entities_; }

  AcDbObjectId Add(CQzAcEntity* e, int comType, double bottom = 0, double top = 3000) {
    e->SetComType(comType);
    e->SetComId(++comId_);
    e->SetFloorId(kFloor);
    e->SetBG(bottom, top);
    AcDbObjectId id;
    CGUtilDb::append(e, id, db_.get());
    context_.comTypes.Add(comId_, comType);
    context_.comFloors.Add(comId_, kFloor);
    types_.emplace(comType, 0);
    ++entities_;
    return id;
  }
  AcDbObjectId Wall(double x0, double y0, double x1, double y1, int type = 304, double width = 240) {
    auto* w = new CQzAcWall();
    w->SetCentLine(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0));
    w->SetQH(width);
    return Add(w, type);
  }
  AcDbObjectId Column(double x, double y, double size = 400) {
    auto* c = new CQzAcPole();
    c->SetInsertPt(AcGePoint3d(x, y, 0));
    c->SetSize(size, size);
    return Add(c, 201);
  }
  template <class T>
  AcDbObjectId Area(double x0, double y0, double x1, double y1, int type, double bottom = 2880, double top = 3000) {
    auto* a = new T();
    AcDbPolyline outline;
    outline.addVertexAt(0, AcGePoint2d(x0, y0));
    outline.addVertexAt(1, AcGePoint2d(x1, y0));
    outline.addVertexAt(2, AcGePoint2d(x1, y1));
    outline.addVertexAt(3, AcGePoint2d(x0, y1));
    outline.setClosed(true);
    a->SetOutline(outline);
    a->SetHD(top - bottom);
    return Add(a, type, bottom, top);
  }
  template <class T>
  AcDbObjectId Along(double x0, double y0, double x1, double y1, int type, const AcDbObjectId& host,
                     double width = 240, double bottom = 0, double top = 2100) {
    auto* e = new T();
    e->SetCentLine(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0));
    e->SetWidth(width);
    if (!host.isNull()) e->SetHostObjId(host);
    return Add(e, type, bottom, top);
  }
  // A whole beam of one span with its one drawn piece, tied by their group.
  AcDbObjectId Beam(double x0, double y0, double x1, double y1, int type, double width = 300) {
    auto* zz = new CQzAcLiangZZ();
    AcDbPolyline centre;
    centre.addVertexAt(0, AcGePoint2d(x0, y0));
    centre.addVertexAt(1, AcGePoint2d(x1, y1));
    zz->SetCentPoly(centre);
    zz->SetWidth(width);
    zz->SetKuas({CQzAcLiangKua(QzBulgeSegment{AcGePoint2d(x0, y0), AcGePoint2d(x1, y1), 0.0})});
    const AcDbObjectId beam = Add(zz, type, 2400, 3000);
    const int comId = comId_;
    auto* piece = new CQzAcLiang();
    piece->SetCentLine(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0));
    piece->SetWidth(width);
    piece->SetComType(type);
    piece->SetComId(comId);
    piece->SetFloorId(kFloor);
    piece->SetBG(2400, 3000);
    AcDbObjectId pieceId;
    CGUtilDb::append(piece, pieceId, db_.get());
    ++entities_;
    AcDbDictionary* groups = nullptr;
    db_->getGroupDictionary(groups, AcDb::kForWrite);
    auto* group = new AcDbGroup(L"beam");
    AcDbObjectId groupId;
    const std::wstring name = std::wstring(kQzBeamGroupPrefix) + std::to_wstring(comId);
    groups->setAt(name.c_str(), group, groupId);
    groups->close();
    group->append(AcDbObjectIdArray{beam, pieceId});
    group->close();
    return beam;
  }

  // Selects the check type, the floor and every type drawn.
  void Select(int checkType) {
    AcArray<int> checks, floors, types;
    checks.append(checkType);
    floors.append(kFloor);
    for (const auto& t : types_) types.append(t.first);
    context_.SetSelection(checks, floors, types);
    context_.InvalidateIndexes();
  }

 private:
  std::unique_ptr<AcDbDatabase> db_;
  CCheckContext context_;
  std::map<int, int> types_;
  int comId_ = 1000;
  int entities_ = 0;
};

using CellDrawer = std::function<void(Floor&, double x, double y)>;

// About n entities: cells of perCell entities, every hundredth drawn twice.
std::unique_ptr<Floor> MakeFloor(int n, int perCell, int checkType, const CellDrawer& draw) {
  OpenProjectOnce();
  auto floor = std::make_unique<Floor>();
  const int cells = n / perCell;
  for (int i = 0; i < cells; ++i) {
    const double x = (i % kCellsPerRow) * kCell, y = (i / kCellsPerRow) * kCell;
    for (int copy = 0; copy < (i % 100 == 0 ? 2 : 1); ++copy) draw(*floor, x, y);
  }
  floor->Select(checkType);
  return floor;
}

void Duplicates(Floor& f, double x, double y) {
  f.Wall(x, y, x + 3000, y);
  f.Column(x + 3500, y + 2000);
  f.Area<CQzAcBan>(x + 500, y + 500, x + 2500, y + 2500, 401);
}

void Hosts(Floor& f, double x, double y) {
  const AcDbObjectId wall = f.Wall(x, y, x + 5000, y);
  const AcDbObjectId door = f.Along<CQzAcDwhEnt>(x + 1000, y, x + 2000, y, 601, wall);
  f.Along<CQzAcGuoLiang>(x + 900, y, x + 2100, y, 114, door, 240, 2100, 2300);
  f.Area<CQzAcBan>(x, y, x + 5000, y + 5000, 401);
  f.Area<CQzAcBanJin>(x + 500, y + 500, x + 4500, y + 4500, 1102);
}

void Openings(Floor& f, double x, double y) {
  const AcDbObjectId wall = f.Wall(x, y, x + 5000, y);
  f.Along<CQzAcDwhEnt>(x + 1000, y, x + 2000, y, 601, wall);
  f.Along<CQzAcDwhEnt>(x + 3000, y, x + 4500, y, 602, wall, 240, 900, 2400);
}

void Rooms(Floor& f, double x, double y) {
  const AcDbObjectId wall = f.Wall(x, y, x + 5000, y);
  f.Along<CQzAcDwhEnt>(x + 1000, y, x + 2000, y, 601, wall);
  f.Area<CQzAcRoom>(x, y, x + 5000, y + 5000, 701, 0, 3000);
}

void Rebar(Floor& f, double x, double y) {
  f.Wall(x, y, x + 5000, y);
  f.Column(x + 5000, y);
  f.Area<CQzAcBan>(x + 200, y + 200, x + 4800, y + 4800, 401);
  f.Area<CQzAcChengJin>(x + 1000, y + 1000, x + 2000, y + 2000, 1108);
  f.Beam(x, y + 5000, x + 5000, y + 5000, 101);
  f.Beam(x + 2500, y + 1000, x + 2500, y + 5000, 102, 250);
}

struct RuleCase {
  int type;
  int perCell;
  CellDrawer draw;
  std::function<CheckEntAttr::CCheckAttr*()> make;
};

const RuleCase& CaseOf(int type) {
  static const std::map<int, RuleCase> cases{
      {108, {108, 3, Duplicates, [] { return new CheckEntAttr::CEntRepeatCheacker; }}},
      {109, {109, 5, Hosts, [] { return new CheckEntAttr::CEntRelativeCheacker; }}},
      {115, {115, 3, Openings, [] { return new CheckEntAttr::CMCOutWALLJC; }}},
      {133, {133, 3, Rooms, [] { return new CheckEntAttr::CCheckRoomNoDoor; }}},
      {116, {116, 8, Rebar, [] { return new CheckEntAttr::CSteelLess; }}},
  };
  return cases.at(type);
}

// The generated floor of a rule and size, made when first asked for; the
// one made before goes, so that no run carries the drawings of others (the
// rule and its reference of one size run one after the other).
Floor& FloorOf(int type, int n) {
  static std::pair<int, int> key{0, 0};
  static std::unique_ptr<Floor> floor;
  if (!floor || key != std::make_pair(type, n)) {
    floor.reset();
    floor = MakeFloor(n, CaseOf(type).perCell, type, CaseOf(type).draw);
    key = {type, n};
  }
  return *floor;
}

void RunRule(benchmark::State& state, int type, bool allPairs) {
  const int n = static_cast<int>(state.range(0));
  Floor& floor = FloorOf(type, n);
  floor.Select(type);
  qzplan::SetAllPairsWalk(allPairs);
  int findings = 0;
  for (auto _ : state) {
    std::unique_ptr<CheckEntAttr::CCheckAttr> rule(CaseOf(type).make());
    rule->context = &floor.Context();
    CheckFindingList out;
    rule->CheckFloor(kFloor, floor.Db(), out);
    findings = out.GetSize();
    benchmark::DoNotOptimize(findings);
  }
  qzplan::SetAllPairsWalk(false);
  state.counters["entities"] = floor.Entities();
  state.counters["findings"] = findings;
}

// Each size of a rule beside its reference of that size.
#define RULE_BENCHMARKS(type)                                                                               \
  void BM_Rule##type(benchmark::State& state) { RunRule(state, type, false); }                            \
  void BM_Rule##type##AllPairs(benchmark::State& state) { RunRule(state, type, true); }                   \
  BENCHMARK(BM_Rule##type)->Arg(1000)->Unit(benchmark::kMillisecond);                                     \
  BENCHMARK(BM_Rule##type##AllPairs)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);            \
  BENCHMARK(BM_Rule##type)->Arg(10000)->Unit(benchmark::kMillisecond);                                    \
  BENCHMARK(BM_Rule##type##AllPairs)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);           \
  BENCHMARK(BM_Rule##type)->Arg(50000)->Unit(benchmark::kMillisecond);                                    \
  BENCHMARK(BM_Rule##type##AllPairs)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(1);

RULE_BENCHMARKS(108)
RULE_BENCHMARKS(109)
RULE_BENCHMARKS(115)
RULE_BENCHMARKS(133)
RULE_BENCHMARKS(116)

// The pairing alone: SLPubFun::GetObjIn of each kind of the duplicates' floor
// (walls, columns, slabs) with itself, indexed or walking all pairs.
void RunPairing(benchmark::State& state, bool allPairs) {
  Floor& floor = FloorOf(108, static_cast<int>(state.range(0)));
  std::vector<AcArray<AcDbObjectId>> kinds(3);
  SLPubFun::GetObjsOfComtype(floor.Db(), 304, kinds[0]);
  SLPubFun::GetObjsOfComtype(floor.Db(), 201, kinds[1]);
  SLPubFun::GetObjsOfComtype(floor.Db(), 401, kinds[2]);
  qzplan::SetAllPairsWalk(allPairs);
  long long pairs = 0;
  for (auto _ : state) {
    pairs = 0;
    for (const AcArray<AcDbObjectId>& ids : kinds) {
      CIdMap map;
      SLPubFun::GetObjIn(ids, map, 0.0);
      for (int i = 0; i < map.GetSize(); ++i) pairs += map.GetValueAt(i)->length();
    }
    benchmark::DoNotOptimize(pairs);
  }
  qzplan::SetAllPairsWalk(false);
  state.counters["pairs"] = static_cast<double>(pairs);
}

void BM_Pairing108(benchmark::State& state) { RunPairing(state, false); }
void BM_Pairing108AllPairs(benchmark::State& state) { RunPairing(state, true); }

BENCHMARK(BM_Pairing108)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pairing108AllPairs)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Pairing108)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pairing108AllPairs)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Pairing108)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pairing108AllPairs)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(1);

// A closed outline of v vertices around the origin with seven lobes (radius
// 10000, 5% deep), as a long curved component outline drawn as chords: it
// never crosses itself, so every pair of segments must be cleared.
const AcDbPolyline& Lobes(int v) {
  static std::map<int, std::unique_ptr<AcDbPolyline>> made;
  auto& pl = made[v];
  if (!pl) {
    pl = std::make_unique<AcDbPolyline>();
    for (int i = 0; i < v; ++i) {
      const double a = 2.0 * M_PI * i / v, r = 10000.0 * (1.0 + 0.05 * std::sin(7.0 * a));
      pl->addVertexAt(static_cast<unsigned>(i), AcGePoint2d(r * std::cos(a), r * std::sin(a)));
    }
    pl->setClosed(true);
  }
  return *pl;
}

void RunSelfIntersect(benchmark::State& state, int (*test)(const AcDbPolyline&)) {
  const AcDbPolyline& pl = Lobes(static_cast<int>(state.range(0)));
  int crosses = 0;
  for (auto _ : state) {
    crosses = test(pl);
    benchmark::DoNotOptimize(crosses);
  }
  state.counters["crosses"] = crosses;
}

void BM_SelfIntersect(benchmark::State& state) { RunSelfIntersect(state, QzPoly::IsSelfIntersect); }
void BM_SelfIntersectAllPairs(benchmark::State& state) { RunSelfIntersect(state, QzPoly::IsSelfIntersectAllPairs); }

BENCHMARK(BM_SelfIntersect)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelfIntersectAllPairs)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
