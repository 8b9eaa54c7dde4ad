// The model check at size.
//
// BM_DataRunner/N: the data rule runner, all fourteen checks, on a generated
// project of N components on 30 floors (per component its grade, seismic
// grade and cover settings and rebar texts, two bill/quota rows and three
// result rows; twelve rebar-graphics rows per beam and column; a section for
// every tenth column; a fault in every twentieth component). BM_DataRunnerLinear/N:
// the same runner with every look-up by component id, every selection test
// and every re-check search walking its list from the front, as a keyed
// array of the suite does: the reference the per-run indexes replace.
//
// BM_Engine/F: the engine on F floor drawings of 1,000 component entities,
// with one floor rule that takes every component entity of the floor and
// filters it to the selection (FilterIds). BM_CopyAndRead/F: each floor's
// drawing copied into "cloudcheck" and read once, the reference.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "modelcheck/datarules/CheckDataLogic.h"
#include "modelcheck/engine/CheckRegistry.h"
#include "platform/acad/db/database.h"
#include "platform/text/encoding.h"
#include "suite/qzarxcore/CGUtilDb.h"
#include "suite/qzentities/Qzentities.h"
#include "suite/qzlogic/SLPubFun.h"
#include "suite/qzprojdb/CAccessProject_TableBase.h"
#include "suite/qzprojdb/CSLComponentManager.h"
#include "suite/qzprojdb/ProjectSession.h"
#include "suite/qzprojdb/detail/project_schema.h"

#include "bench_project_rows.h"
#include "suite/qzshared/paths/qzmfc_files.h"

namespace {

namespace fs = std::filesystem;
constexpr int kFloors = 30;
// A beam's or column's bars in the rebar graphics (top, bottom, side,
// stirrups ... per span).
constexpr int kBarsPerComponent = 12;

using qzbench::N;
using qzbench::Rows;
using qzbench::Wide;

// The generated projects are removed when the program ends (each is tens of
// megabytes, named after the process).
class MadeRoots {
 public:
  ~MadeRoots() {
    // The project may still be open: its files go all the same.
    std::error_code ec;
    for (const fs::path& root : roots_) fs::remove_all(root, ec);
  }
  void Add(const fs::path& root) { roots_.push_back(root); }

 private:
  std::vector<fs::path> roots_;
};

fs::path Root(const char* what, int n) {
  static MadeRoots made;
  const fs::path root = fs::temp_directory_path() / ("bench_model_check_" + std::string(what) + std::to_string(n) + "_" +
                                                     std::to_string(::getpid()));
  made.Add(root);
  return root;
}

void OpenFresh(const fs::path& root) {
  fs::remove_all(root);
  fs::create_directories(root / "sysdata" / "sysdata");
  CString error;
  qzsuite::CloseProject();
  qzsuite::CreateProject(Wide(root / "project"), error);
  qzsuite::OpenProject({Wide(root / "project"), Wide(root / "sysdata"), Wide(root / "app")}, error);
}

void WriteConfig(const fs::path& root) {
  std::ofstream(root / "sysdata" / "sysdata" / "CloudCheckConfig.ini")
      << "[CheckKZDJ]\nKZModeComType=202\nNOTKZModeComType=112\n"
      << "[CheckJICHUGJTQD]\nNeedCheckComType=501\n"
      << "[CheckBHCHD]\nBANQIANG=401;304\nLIANGZHU=101;201;202\nJICHU=501\n"
      << "[CheckGJSelfJMNoEdgeProp]\nNeedCheckComType=201;101;302;202\n"
      << "[CheckGJNoQDDE]\nNoNeedCheckComType=601\n"
      << "[CheckQDDEUnit]\nAllSupportUnit=m;m2;m3;t\n";
}

// The generated project of n components: every 20th component has a fault
// of some check, the others are clean.
struct DataProject {
  fs::path root;
  AcArray<int> floors, comTypes, drawing;
};

DataProject& MakeDataProject(int n) {
  static std::map<int, DataProject> made;
  auto it = made.find(n);
  if (it != made.end()) {
    CString error;
    qzsuite::CloseProject();
    qzsuite::OpenProject({Wide(it->second.root / "project"), Wide(it->second.root / "sysdata"), CString()}, error);
    return it->second;
  }
  DataProject p;
  p.root = Root("data", n);
  OpenFresh(p.root);
  WriteConfig(p.root);
  using namespace qzsuite::projdb;
  Rows floors(FloorTableDef()), coms(ComponentsTableDef()), parms(ComParmsTableDef()), rebar(FloorGJXXInfoTableDef()),
      qdde(ComponentQDDETableDef()), results(ResultTableDef()), graphics(GraphicsResultV2TableDef()),
      vectors(VectorParmsTableDef());
  for (int f = 1; f <= kFloors; ++f) {
    floors.Add({{L"id", N(f)}, {L"showid", N(f - 2)}, {L"lcmc", N(f - 2)}});
    p.floors.append(f);
    for (int kind : {100, 200, 300, 400, 500})
      rebar.Add({{L"id", N(f * 10 + kind / 100)}, {L"floorid", N(f)}, {L"comtype", N(kind)},
                 {L"component", L"k"}, {L"tqd", f % 7 ? L"C30" : L"C35"}, {L"bhc", L"20"}});
  }
  for (int kind : {100, 200, 300, 400, 500})
    rebar.Add({{L"id", N(kind)}, {L"floorid", L"0"}, {L"comtype", N(kind)}, {L"component", L"k"}, {L"tqd", L"C30"}});
  const int types[] = {201, 101, 401, 304, 202};
  long long parmId = 0, rowId = 0;
  for (int i = 1; i <= n; ++i) {
    const int type = types[i % 5];
    const int floor = 1 + i % kFloors;
    const bool fault = i % 20 == 0;
    coms.Add({{L"id", N(i)}, {L"floorid", N(floor)}, {L"comtype", N(type)}, {L"comname", L"C" + N(i)}, {L"showid", N(i)}});
    p.drawing.append(i);
    auto parm = [&](const wchar_t* name, const CString& value, int parmType, const wchar_t* display) {
      parms.Add({{L"id", N(++parmId)}, {L"comid", N(i)}, {L"parmname", name}, {L"parmvalue", value},
                 {L"parmtype", N(parmType)}, {L"parmdisplayname", display}, {L"SortID", N(parmId)}});
    };
    parm(L"TQD", i % 3 ? L"C30" : L"$tqd", 1, L"混凝土强度等级");
    if (type == 201 || type == 202) parm(L"KZDJ", fault ? L"2" : L"0", 1, L"抗震等级");
    if (type == 101 || type == 201) {
      parm(L"bhc", fault ? L"15" : L"25", 1, L"保护层厚度");
      parm(L"gj", fault ? L"A8@" : L"A8@100/200", 3, L"箍筋");
      parm(L"jbzj", L"4C22", 3, L"角筋");
      for (int b = 0; b < kBarsPerComponent; ++b)
        graphics.Add({{L"id", N(++rowId)}, {L"comid", N(i)}, {L"cadhandle", N(0x100 + i)},
                      {L"cd", fault && b == 0 ? L"0" : L"3000"}, {L"gs", L"4"}, {L"zz", L"12.5"}});
    }
    if (type == 201 && i % 10 == 1)
      for (const wchar_t* v : {L"1", fault ? L"2" : L"3", L"1"})
        vectors.Add({{L"id", N(++rowId)}, {L"comid", N(i)}, {L"parmmode", L"Line"}, {L"parmvalue", v}});
    qdde.Add({{L"id", N(++rowId)}, {L"comid", N(i)}, {L"sortqdid", L"01"}});
    if (!fault) qdde.Add({{L"id", N(++rowId)}, {L"comid", N(i)}, {L"sortqdid", L"0001"}});
    results.Add({{L"id", N(++rowId)}, {L"comid", N(i)}, {L"cadhandle", N(0x100 + i)}, {L"calitemname", L"清单"},
                 {L"quantity", fault ? L"0" : L"1.5"}, {L"unit", fault ? L"M3" : L"m3"}});
    results.Add({{L"id", N(++rowId)}, {L"comid", N(i)}, {L"cadhandle", N(0x100 + i)}, {L"calitemname", L"实体"},
                 {L"quantity", L"2"}, {L"unit", L"m3"}});
    results.Add({{L"id", N(++rowId)}, {L"comid", N(i)}, {L"cadhandle", N(0x100 + i)}, {L"calitemname", L"清单"},
                 {L"quantity", L"0.8"}, {L"unit", L"m2"}});
  }
  for (Rows* rows : {&floors, &coms, &parms, &rebar, &qdde, &results, &graphics, &vectors}) rows->Save();
  for (int t : types) p.comTypes.append(t);
  return made.emplace(n, std::move(p)).first->second;
}

void RunData(benchmark::State& state, bool linear) {
  DataProject& p = MakeDataProject(static_cast<int>(state.range(0)));
  int findings = 0;
  for (auto _ : state) {
    CCheckDataLogic data;
    data.checkTypes = {1, 3, 100, 101, 102, 107, 127, 128, 129, 130, 131, 132, 136, 137};
    data.floors = p.floors;
    data.comTypesSelected = p.comTypes;
    data.drawingComponents = p.drawing;
    data.SetLinearLookups(linear);
    CCheckResultMap results;
    data.Run(nullptr, results);
    findings = results.TotalCount();
    benchmark::DoNotOptimize(findings);
  }
  state.counters["findings"] = findings;
}

void BM_DataRunner(benchmark::State& state) { RunData(state, false); }
void BM_DataRunnerLinear(benchmark::State& state) { RunData(state, true); }

BENCHMARK(BM_DataRunner)->Arg(10000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_DataRunnerLinear)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The engine's project: f floors, each drawing 1,000 columns of components.
constexpr int kEntitiesPerFloor = 1000;

fs::path MakeEngineProject(int f) {
  static std::map<int, fs::path> made;
  auto it = made.find(f);
  if (it != made.end()) {
    CString error;
    qzsuite::CloseProject();
    qzsuite::OpenProject({Wide(it->second / "project"), Wide(it->second / "sysdata"), CString()}, error);
    return it->second;
  }
  const fs::path root = Root("engine", f);
  OpenFresh(root);
  using namespace qzsuite::projdb;
  Rows floors(FloorTableDef()), coms(ComponentsTableDef());
  int comId = 0;
  for (int floor = 1; floor <= f; ++floor) {
    floors.Add({{L"id", N(floor)}, {L"showid", N(floor)}, {L"lcmc", N(floor)}});
    AcDbDatabase db(true, true);
    for (int e = 0; e < kEntitiesPerFloor; ++e) {
      auto* c = new CQzAcPole();
      c->SetInsertPt(AcGePoint3d((e % 50) * 1000.0, (e / 50) * 1000.0, 0));
      c->SetSize(500, 500);
      c->SetComType(201);
      c->SetComId(++comId);
      c->SetBG(0, 3000);
      AcDbObjectId id;
      CGUtilDb::append(c, id, &db);
      coms.Add({{L"id", N(comId)}, {L"floorid", N(floor)}, {L"comtype", L"201"}, {L"comname", L"KZ"}});
    }
    db.saveAs(Wide(root / "project" / ("floor_" + std::to_string(floor) + ".dwg")), false);
  }
  floors.Save();
  coms.Save();
  return made.emplace(f, root).first->second;
}

class FilterEveryEntity : public CheckEntAttr::CCheckAttr {
 public:
  void CheckFloor(int floorId, AcDbDatabase* db, CheckFindingList& out) override {
    AcArray<AcDbObjectId> ids;
    SLPubFun::GetAllCustomEnt(db, ids);
    FilterIds(108, ids);
    kept += ids.length();
  }
  static long long kept;
};
long long FilterEveryEntity::kept = 0;

void BM_Engine(benchmark::State& state) {
  const int f = static_cast<int>(state.range(0));
  MakeEngineProject(f);
  CCheckRegistry::SetRuleRegistrar(
      [] { CCheckRegistry::Instance()->RegisterFloorRule(108, new FilterEveryEntity); });
  AcArray<int> floors;
  for (int floor = 1; floor <= f; ++floor) floors.append(floor);
  for (auto _ : state) {
    FilterEveryEntity::kept = 0;
    CCheckRegistry::Instance()->Context().SetSelection({108}, floors, {201});
    CCheckResultMap results;
    CCheckRegistry::Instance()->Run(nullptr, results);
    benchmark::DoNotOptimize(FilterEveryEntity::kept);
  }
  state.counters["kept"] = static_cast<double>(FilterEveryEntity::kept);
  CCheckRegistry::SetRuleRegistrar(nullptr);
  DestroyCheckRegistry();
}

void BM_CopyAndRead(benchmark::State& state) {
  const int f = static_cast<int>(state.range(0));
  const fs::path root = MakeEngineProject(f);
  fs::create_directories(root / "project" / "cloudcheck");
  long long entities = 0;
  for (auto _ : state) {
    entities = 0;
    for (int floor = 1; floor <= f; ++floor) {
      const std::string name = "floor_" + std::to_string(floor) + ".dwg";
      QzMfc::Fun::CopySimFile(Wide(root / "project" / name), Wide(root / "project" / "cloudcheck" / name), 0);
      AcDbDatabase db(false, true);
      db.readDwgFile(Wide(root / "project" / "cloudcheck" / name));
      AcArray<AcDbObjectId> ids;
      SLPubFun::GetAllCustomEnt(&db, ids);
      entities += ids.length();
    }
    benchmark::DoNotOptimize(entities);
  }
  state.counters["entities"] = static_cast<double>(entities);
}

BENCHMARK(BM_Engine)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyAndRead)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond);

}  // namespace
