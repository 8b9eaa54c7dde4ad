// The detailing rules of the model check at size.
//
// BM_ConstructionalColumns/W (118) and BM_RingBeams/W (119): the rule on a
// floor of W masonry walls (rows of 6 m walls end to end, 4.5 m high), 2,000
// columns standing at the walls' joints (the rest in a field beside) and
// 3,000 beam pieces (along the walls at mid-height, the rest in a field).
// The ...AllPairs forms run the same rule with every plan query of the suite
// walking all pairs (qzplan::SetAllPairsWalk), the reference the R-tree
// queries replace.
//
// BM_ProjectRules/N: the six project rules (103, 104, 105, 106, 121, 122)
// over a generated project of N components on 30 floors, under the read
// snapshot the engine takes for a run. BM_ProjectRulesLinear/N: the same with
// every look-up by component id and every selection test of the run context
// and the component caches walking its list from the front, as a keyed array
// of the suite does, and the whole-table reads of the caches and rules going
// to the project each time (SetSnapshotTableReads(false)).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include <unistd.h>

#include "modelcheck/engine/CheckContext.h"
#include "modelcheck/engine/ComponentCaches.h"
#include "modelcheck/detailing/CheckGJIsPJ.h"
#include "modelcheck/detailing/CheckGJNameANDType.h"
#include "modelcheck/detailing/CheckGZZ.h"
#include "modelcheck/detailing/CheckJMCC.h"
#include "modelcheck/detailing/CheckMCNameADNSize.h"
#include "modelcheck/detailing/CheckQL.h"
#include "modelcheck/detailing/CheckZhuGJError.h"
#include "modelcheck/detailing/GJCCError.h"
#include "platform/acad/db/database.h"
#include "platform/text/encoding.h"
#include "suite/qzarxcore/CGUtilDb.h"
#include "suite/qzentities/Qzentities.h"
#include "suite/qzlogic/PlanShape.h"
#include "suite/qzprojdb/CAccessProject_TableBase.h"
#include "suite/qzprojdb/CSLComponentManager.h"
#include "suite/qzprojdb/ProjectSession.h"
#include "suite/qzprojdb/detail/project_schema.h"

#include "bench_project_rows.h"

namespace {

namespace fs = std::filesystem;

using qzbench::N;
using qzbench::Rows;
using qzbench::Wide;

// ---- the masonry floor ----

constexpr int kColumns = 2000;
constexpr int kBeams = 3000;
// A row is 25 walls of 6 m, so 150 m long, and the rows lie 8 m apart. The same constant turns a
// wall number into its row and its place in the row for walls and beams alike, so a beam piece
// lands exactly on the wall of its number.
constexpr int kWallsPerRow = 25;

// The drawing and the run context belong together: the context's type and floor entries are keyed
// by the component ids given to this drawing's entities.
struct MasonryFloor {
  std::unique_ptr<AcDbDatabase> db;
  CCheckContext context;
};

// Sets the ids, floor 1 and the heights before the entity enters the database, then records the
// same id in the context. Each id has to be new, since type and floor are entered under it once
// per entity.
AcDbObjectId Append(AcDbDatabase* db, CQzAcEntity* e, int comId, int type, double bottom, double top,
                    CCheckContext& context) {
  e->SetComId(comId);
  e->SetComType(type);
  e->SetFloorId(1);
  e->SetBG(bottom, top);
  AcDbObjectId id;
  CGUtilDb::append(e, id, db);
  context.comTypes.Add(comId, type);
  context.comFloors.Add(comId, 1);
  return id;
}

MasonryFloor& MakeMasonryFloor(int walls) {
  // One floor is kept per wall count for the whole program. The indexed and the all-pairs form
  // thus measure the same drawing, and repeated calls by the benchmark library for one size don't
  // rebuild it.
  static std::map<int, std::unique_ptr<MasonryFloor>> made;
  auto& slot = made[walls];
  if (slot) return *slot;
  qzsuite::CloseProject();
  slot = std::make_unique<MasonryFloor>();
  MasonryFloor& f = *slot;
  f.db = std::make_unique<AcDbDatabase>(true, true);
  AcDbDatabase* db = f.db.get();
  int comId = 0;
  // Rounds up so that a part-filled last row counts: 500 walls give 20 rows, 501 would give 21.
  const int rows = (walls + kWallsPerRow - 1) / kWallsPerRow;
  const auto rowY = [](int r) { return r * 8000.0; };
  for (int w = 0; w < walls; ++w) {
    const int r = w / kWallsPerRow, k = w % kWallsPerRow;
    auto* wall = new CQzAcWall();
    wall->SetCentLine(AcGePoint3d(k * 6000.0, rowY(r), 0), AcGePoint3d((k + 1) * 6000.0, rowY(r), 0));
    wall->SetQH(240);
    Append(db, wall, ++comId, 304, 0, 4500, f.context);
  }
  // Columns at every second joint of the rows, the rest in a field below.
  int columns = 0;
  // k takes 0, 2, ... 24, so a row holds 13 columns. 500 walls (20 rows) place 260 here and leave
  // 1,740 for the field; 5,000 walls (200 rows) would have room for 2,600, so the limit stops the
  // loop in the 154th row and the field stays empty.
  for (int r = 0; r < rows && columns < kColumns; ++r)
    for (int k = 0; k <= kWallsPerRow && columns < kColumns; k += 2, ++columns) {
      auto* c = new CQzAcPole();
      c->SetInsertPt(AcGePoint3d(k * 6000.0, rowY(r), 0));
      c->SetSize(500, 500);
      Append(db, c, ++comId, 201, 0, 4500, f.context);
    }
  // The count runs on from the rows while i restarts at 0 for the grid of 100 per line. With 1,740
  // columns left the last line is at y = -54000, still clear of the beam field that starts at y =
  // -80000.
  for (int i = 0; columns < kColumns; ++i, ++columns) {
    auto* c = new CQzAcPole();
    c->SetInsertPt(AcGePoint3d((i % 100) * 2000.0, -20000.0 - (i / 100) * 2000.0, 0));
    c->SetSize(500, 500);
    Append(db, c, ++comId, 201, 0, 4500, f.context);
  }
  // Beam pieces along the walls at mid-height, the rest in a field below.
  int beams = 0;
  // One piece per wall, up to the first 3,000 walls. 500 walls leave 2,500 pieces for the field;
  // 5,000 walls leave none, and the last 2,000 walls have no beam.
  for (int w = 0; w < walls && beams < kBeams; ++w, ++beams) {
    const int r = w / kWallsPerRow, k = w % kWallsPerRow;
    auto* b = new CQzAcLiang();
    b->SetCentLine(AcGePoint3d(k * 6000.0, rowY(r), 0), AcGePoint3d((k + 1) * 6000.0, rowY(r), 0));
    b->SetWidth(240);
    Append(db, b, ++comId, 101, 2700, 3300, f.context);
  }
  // Pieces 6 m long at a 7 m pitch keep a 1 m gap, so neighbours in a line don't touch.
  for (int i = 0; beams < kBeams; ++i, ++beams) {
    auto* b = new CQzAcLiang();
    const double x = (i % 50) * 7000.0, y = -80000.0 - (i / 50) * 3000.0;
    b->SetCentLine(AcGePoint3d(x, y, 0), AcGePoint3d(x + 6000.0, y, 0));
    b->SetWidth(300);
    Append(db, b, ++comId, 101, 2700, 3300, f.context);
  }
  // Both rules are selected at once because they share the cached floor and its context.
  f.context.SetSelection({118, 119}, {1}, {101, 201, 304});
  return f;
}

// The floor is fetched before the timed loop, so building it isn't measured. Each iteration starts
// with a new rule and an empty list, so findings don't pile up and the counter shows those of the
// last iteration; the two forms of a rule can be compared by it.
template <class Rule>
void RunFloorRule(benchmark::State& state, bool allPairs) {
  MasonryFloor& f = MakeMasonryFloor(static_cast<int>(state.range(0)));
  qzplan::SetAllPairsWalk(allPairs);
  std::size_t findings = 0;
  for (auto _ : state) {
    Rule rule;
    rule.context = &f.context;
    CheckFindingList out;
    rule.CheckFloor(1, f.db.get(), out);
    findings = static_cast<std::size_t>(out.GetSize());
    benchmark::DoNotOptimize(out.GetData());
  }
  // The switch isn't tied to this run, so it has to be put back or the next benchmark would walk
  // all pairs too.
  qzplan::SetAllPairsWalk(false);
  state.counters["findings"] = static_cast<double>(findings);
}

void BM_ConstructionalColumns(benchmark::State& state) { RunFloorRule<CheckEntAttr::CCheckGZZ>(state, false); }
void BM_ConstructionalColumnsAllPairs(benchmark::State& state) { RunFloorRule<CheckEntAttr::CCheckGZZ>(state, true); }
void BM_RingBeams(benchmark::State& state) { RunFloorRule<CheckEntAttr::CCheckQL>(state, false); }
void BM_RingBeamsAllPairs(benchmark::State& state) { RunFloorRule<CheckEntAttr::CCheckQL>(state, true); }

BENCHMARK(BM_ConstructionalColumns)->Arg(500)->Arg(1000)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConstructionalColumnsAllPairs)->Arg(500)->Arg(1000)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RingBeams)->Arg(500)->Arg(1000)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RingBeamsAllPairs)->Arg(500)->Arg(1000)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond);

// ---- the generated project ----

constexpr int kFloors = 30;

struct RuleProject {
  fs::path root;
  AcArray<int> floors, comTypes, drawing;
};

// Returns with the project of size n open. The rules read whichever project is open, and another
// size may have been opened since: the linear run at 10,000 follows the keyed one at 50,000. A
// project already made is therefore closed and opened again, not rebuilt.
RuleProject& MakeRuleProject(int n) {
  static std::map<int, RuleProject> made;
  auto it = made.find(n);
  CString error;
  if (it != made.end()) {
    qzsuite::CloseProject();
    qzsuite::OpenProject({Wide(it->second.root / "project"), Wide(it->second.root / "sysdata"), CString()}, error);
    return it->second;
  }
  RuleProject p;
  // The process id keeps concurrent runs apart; a directory left under the same name is cleared
  // first.
  p.root = fs::temp_directory_path() / ("bench_detailing_" + std::to_string(n) + "_" + std::to_string(::getpid()));
  fs::remove_all(p.root);
  fs::create_directories(p.root / "sysdata" / "sysdata");
  qzsuite::CloseProject();
  qzsuite::CreateProject(Wide(p.root / "project"), error);
  qzsuite::OpenProject({Wide(p.root / "project"), Wide(p.root / "sysdata"), Wide(p.root / "app")}, error);
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before any rule can read it.
  std::ofstream(p.root / "sysdata" / "sysdata" / "CloudCheckConfig.ini")
      << "[CheckGJNameANDType]\nSLCheckTypeToName=101;1;KL;框架梁|102;2;L;非框架梁|201;1;KZ;框架柱\n"
      << "[CheckJMCC]\nNoCheckVectorParm=201;r\n"
      << "[CheckGJIsPJ]\nNeedCheckGJ=201;101\n";
  using namespace qzsuite::projdb;
  Rows floors(FloorTableDef()), coms(ComponentsTableDef()), parms(ComParmsTableDef());
  for (int f = 1; f <= kFloors; ++f) {
    floors.Add({{L"id", N(f)}, {L"showid", N(f - 2)}, {L"lcmc", N(f - 2)}});
    p.floors.append(f);
  }
  const int types[] = {101, 102, 201, 203, 302, 303, 401, 501, 601, 304};
  long long parmId = 0;
  for (int i = 1; i <= n; ++i) {
    // The type follows from the id: component 1 is a 102, component 2 a 201 and component 10 a
    // 101.
    const int type = types[i % 10];
    const bool fault = i % 20 == 0;
    const CString name = (type == 101 || (type == 102 && fault) ? L"KL" : type == 102 ? L"L" : L"C") + N(i);
    coms.Add({{L"id", N(i)}, {L"floorid", N(1 + i % kFloors)}, {L"comtype", N(type)}, {L"comname", name},
              {L"showid", N(i)}});
    p.drawing.append(i);
    // parmId is captured by reference and runs on across components, so parameter ids stay unique
    // and SortID follows the order of creation.
    auto parm = [&](const wchar_t* parmName, const CString& value, int parmType, const wchar_t* display) {
      parms.Add({{L"id", N(++parmId)}, {L"comid", N(i)}, {L"parmname", parmName}, {L"parmvalue", value},
                 {L"parmtype", N(parmType)}, {L"parmdisplayname", display}, {L"Hide", L"0"}, {L"SortID", N(parmId)}});
    };
    // Component 10 gets 2C20 here, component 20 an empty value.
    if (type == 101) parm(L"stcj", fault ? L"" : L"2C20", 3, L"上部通长筋");
    if (type == 201) {
      parm(L"kj", L"A8@100/200", 3, L"箍筋");
      parm(L"qbzj", fault ? L"4C36" : L"4C22+8C20", 3, L"全部纵筋");
    }
    if (type == 302 || type == 303 || type == 401) parm(L"hd", fault ? L"50" : L"250", 1, L"厚度");
    if (type == 302 || type == 303) parm(L"KZDJ", L"2", 1, L"抗震等级");
    parm(L"componenttype", L"1", 1, L"类型");
  }
  for (Rows* rows : {&floors, &coms, &parms}) rows->Save();
  for (int t : types) p.comTypes.append(t);
  // Map nodes don't move, so the returned reference stays valid when other sizes are added.
  return made.emplace(n, std::move(p)).first->second;
}

void RunProjectRules(benchmark::State& state, bool linear) {
  RuleProject& p = MakeRuleProject(static_cast<int>(state.range(0)));
  CCheckContext context;
  context.SetSelection({103, 104, 105, 106, 121, 122}, p.floors, p.comTypes);
  context.drawingComponents = p.drawing;
  {
    // This snapshot covers only the untimed filling of the caches and the context, and ends with
    // the block. The timed loop takes its own in each iteration, so that cost is part of the
    // result.
    CSLComponentManager::CReadSnapshot snapshot;
    RefreshComponentCaches();
    // The type cache's size bounds the reads from both caches, so they must hold equally many
    // entries. Their order may differ, as each entry brings its own key.
    for (int i = 0; i < g_comTypeCache.GetSize(); ++i) {
      context.comTypes.Add(g_comTypeCache.GetKeyAt(i), g_comTypeCache.GetValueAt(i));
      context.comFloors.Add(g_comFloorCache.GetKeyAt(i), g_comFloorCache.GetValueAt(i));
    }
  }
  context.SetLinearLookups(linear);
  g_comTypeCache.SetLinear(linear);
  g_comFloorCache.SetLinear(linear);
  // The sense is reversed here: the linear form turns the snapshot's table reads off.
  SetSnapshotTableReads(!linear);
  std::size_t findings = 0;
  for (auto _ : state) {
    CSLComponentManager::CReadSnapshot snapshot;
    CheckEntAttr::CCheckGJNameANDType r103;
    CheckEntAttr::CCheckJMCC r104;
    CheckEntAttr::CCheckMCNameADNSize r105;
    CheckEntAttr::CCheckGJIsPJ r106;
    CheckEntAttr::CGJCCError r121;
    CheckEntAttr::CCheckZhuGJError r122;
    CheckFindingList out;
    // All six rules add to one list, so the findings counter is their sum.
    for (CheckEntAttr::CCheckAttr* rule : std::initializer_list<CheckEntAttr::CCheckAttr*>{
             &r121, &r106, &r122, &r104, &r103, &r105}) {
      rule->context = &context;
      rule->CheckProject(out);
    }
    findings = static_cast<std::size_t>(out.GetSize());
    benchmark::DoNotOptimize(out.GetData());
  }
  // The context goes with this function, but the two caches are global and the table-read switch
  // outlives the run, so these are set back for the next benchmark.
  g_comTypeCache.SetLinear(false);
  g_comFloorCache.SetLinear(false);
  SetSnapshotTableReads(true);
  state.counters["findings"] = static_cast<double>(findings);
}

void BM_ProjectRules(benchmark::State& state) { RunProjectRules(state, false); }
void BM_ProjectRulesLinear(benchmark::State& state) { RunProjectRules(state, true); }

BENCHMARK(BM_ProjectRules)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
// A fixed count of one keeps the library from repeating the slow list walks to reach its minimum
// time.
BENCHMARK(BM_ProjectRulesLinear)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
