// The copy to other floors (CCpmdLogic::CopyToFloor) of 1,000 entities into
// 5 floors of 10,000 existing entities each, half of the copies lying on
// existing ones, with the overlap search on the spatial index beside the
// all-pairs walk over the same floors: the ratio of the two medians is the
// gain. A second series runs the indexed copy into one floor of 2,500 to
// 20,000 entities (a tenth of them copied) to show how it grows.
//
// Each floor is a grid of cells of 6 m, each cell a column, two walls and a
// slab; the copied entities are the same kinds on cells of the grid (they
// overlap) and beside it (they do not). The overlap question is answered yes
// up front; the drawings are made outside the timed part.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/acad/db/acdb.h"
#include "platform/text/encoding.h"
#include "suite/qzarxcore/CGUtilDb.h"
#include "suite/qzentities/Qzentities.h"
#include "suite/qzprojdb/CAccessProject_ComponentsTable.h"
#include "suite/qzprojdb/CAccessProject_FloorTable.h"
#include "suite/qzprojdb/CSLComponentManager.h"
#include "suite/qzprojdb/ProjectSession.h"
#include "tools/CpmdLogic.h"

namespace {

constexpr double kCell = 6000.0;
constexpr double kStorey = 3300.0;
constexpr int kFloors = 5;

CString Wide(const std::filesystem::path& p) { return CString(qzplat::Utf8ToWide(p.string())); }

struct Coms {
  int column = 0, wall = 0, slab = 0;
};

AcDbObjectId Add(AcDbDatabase* db, CQzAcEntity* e, int comId, int type, int floor, double bottom, double top) {
  e->SetComId(comId);
  e->SetComType(type);
  e->SetFloorId(floor);
  e->SetBG(bottom, top);
  AcDbObjectId id;
  CGUtilDb::append(e, id, db);
  return id;
}

// One cell at (x, y): a column, walls along x and y, a slab.
void Cell(AcDbDatabase* db, const Coms& c, int floor, double x, double y, double bottom,
          std::vector<AcDbObjectId>* ids) {
  const double top = bottom + kStorey;
  auto* col = new CQzAcPole();
  col->SetInsertPt(AcGePoint3d(x, y, 0));
  col->SetSize(500, 500);
  const AcDbObjectId a = Add(db, col, c.column, 201, floor, bottom, top);
  auto* wx = new CQzAcWall();
  wx->SetCentLine(AcGePoint3d(x + 250, y, 0), AcGePoint3d(x + kCell - 250, y, 0));
  wx->SetQH(240);
  const AcDbObjectId b = Add(db, wx, c.wall, 304, floor, bottom, top);
  auto* wy = new CQzAcWall();
  wy->SetCentLine(AcGePoint3d(x, y + 250, 0), AcGePoint3d(x, y + kCell - 250, 0));
  wy->SetQH(240);
  const AcDbObjectId d = Add(db, wy, c.wall, 304, floor, bottom, top);
  AcDbPolyline pl;
  pl.addVertexAt(0, AcGePoint2d(x, y));
  pl.addVertexAt(1, AcGePoint2d(x + kCell, y));
  pl.addVertexAt(2, AcGePoint2d(x + kCell, y + kCell));
  pl.addVertexAt(3, AcGePoint2d(x, y + kCell));
  pl.setClosed(true);
  auto* slab = new CQzAcBan();
  slab->SetOutline(pl);
  slab->SetHD(120);
  const AcDbObjectId s = Add(db, slab, c.slab, 401, floor, top - 120, top);
  if (ids) ids->insert(ids->end(), {a, b, d, s});
}

int Side(int cells) {
  int n = 1;
  while (n * n < cells) ++n;
  return n;
}

// A floor of `entities` existing entities (cells of four) on a square grid.
std::unique_ptr<AcDbDatabase> Floor(const Coms& c, int floor, int entities) {
  auto db = std::make_unique<AcDbDatabase>(true, true);
  const int cells = entities / 4, n = Side(cells);
  for (int k = 0; k < cells; ++k) Cell(db.get(), c, floor, (k % n) * kCell, (k / n) * kCell, (floor - 2) * kStorey, nullptr);
  return db;
}

class Project {
 public:
  static Project& Get() {
    static Project project;
    return project;
  }
  // The source floor with `copied` entities: half on cells of a grid of
  // `existing`, half beside it.
  AcDbDatabase* Source(int copied, int existing, std::vector<AcDbObjectId>& ids) {
    sources_.push_back(std::make_unique<AcDbDatabase>(true, true));
    AcDbDatabase* db = sources_.back().get();
    const int cells = copied / 4, n = Side(existing / 4);
    for (int k = 0; k < cells; ++k) {
      const bool over = k % 2 == 0;
      const int cell = over ? (k * 7) % (existing / 4) : k;
      const double x = over ? (cell % n) * kCell : (n + 2 + k % 10) * kCell;
      const double y = over ? (cell / n) * kCell : (k / 10) * kCell;
      Cell(db, source_, 2, x, y, 0, &ids);
    }
    return db;
  }
  const Coms& On(int floor) const { return floors_.at(static_cast<std::size_t>(floor)); }

 private:
  Project() {
    dir_ = std::filesystem::temp_directory_path() / ("bench_copy_to_floors_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    CString error;
    if (!qzsuite::CreateProject(Wide(dir_ / "project"), error) ||
        !qzsuite::OpenProject({Wide(dir_ / "project"), Wide(dir_ / "sysdata"), Wide(dir_ / "app")}, error)) {
      std::fprintf(stderr, "no project: %s\n", error.ToUtf8().c_str());
      std::abort();
    }
    CAccessProject_FloorTable table;
    auto set = table.GetEmptyDataSet();
    using F = CProject_FloorTable::CFieldInfo;
    for (int f = 2; f <= 2 + kFloors; ++f) {
      const int r = set->InsertRow(0);
      set->SetAsInteger(F::id, r, f);
      set->SetAsInteger(F::showid, r, f - 1);
      set->SetAsString(F::lcmc, r, CString(std::to_wstring(f - 1).c_str()));
      set->SetAsInteger(F::cg, r, static_cast<int>(kStorey));
      set->SetAsInteger(F::ldmbg, r, static_cast<int>((f - 2) * kStorey));
    }
    table.SaveDataSet(*set);
    floors_.resize(3 + kFloors);
    CAccessProject_ComponentsTable coms;
    for (int f = 2; f <= 2 + kFloors; ++f) {
      Coms& c = floors_[static_cast<std::size_t>(f)];
      coms.InsertComponent(201, f, L"KZ1", c.column);
      coms.InsertComponent(304, f, L"QTQ1", c.wall);
      coms.InsertComponent(401, f, L"B1", c.slab);
    }
    source_ = floors_[2];
    CSLComponentManager::Instance()->SetCurFloorID(2);
  }
  ~Project() {
    sources_.clear();
    qzsuite::CloseProject();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  std::filesystem::path dir_;
  std::vector<Coms> floors_;
  Coms source_;
  std::vector<std::unique_ptr<AcDbDatabase>> sources_;
};

void Copy(benchmark::State& state, CCpmdLogic::OverlapSearch search, int floors, int existing, int copied) {
  Project& project = Project::Get();
  std::vector<AcDbObjectId> list;
  AcDbDatabase* source = project.Source(copied, existing, list);
  AcDbObjectIdArray ids;
  for (const AcDbObjectId& id : list) ids.append(id);
  long long erased = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<std::unique_ptr<AcDbDatabase>> targets;
    for (int f = 0; f < floors; ++f) targets.push_back(Floor(project.On(3 + f), 3 + f, existing));
    state.ResumeTiming();
    CCpmdLogic logic;
    logic.AskOverlap = 0;
    logic.OverlapAnswer = 1;
    logic.CopyMode = 1;
    logic.SetOverlapSearch(search);
    for (int f = 0; f < floors; ++f)
      if (!logic.CopyToFloor(source, ids, targets[static_cast<std::size_t>(f)].get(), 3 + f))
        state.SkipWithError("a floor failed");
    state.PauseTiming();
    AcDbObjectIdArray left;
    CCpmdLogic::CollectModelSpaceIds(targets[0].get(), left);
    erased = existing + copied - left.length();
    targets.clear();
    state.ResumeTiming();
  }
  state.counters["floors"] = floors;
  state.counters["existing"] = existing;
  state.counters["copied"] = copied;
  state.counters["erased_per_floor"] = static_cast<double>(erased);
}

void BM_CopyToFloors_Indexed(benchmark::State& state) {
  Copy(state, CCpmdLogic::OverlapSearch::kIndexed, kFloors, 10000, 1000);
}
void BM_CopyToFloors_AllPairs(benchmark::State& state) {
  Copy(state, CCpmdLogic::OverlapSearch::kAllPairs, kFloors, 10000, 1000);
}
// One floor, a tenth of it copied: time against the floor's size.
void BM_CopyToOneFloor_Indexed(benchmark::State& state) {
  const int existing = static_cast<int>(state.range(0));
  Copy(state, CCpmdLogic::OverlapSearch::kIndexed, 1, existing, existing / 10);
}

}  // namespace

BENCHMARK(BM_CopyToFloors_Indexed)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyToFloors_AllPairs)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyToOneFloor_Indexed)->Arg(2500)->Arg(5000)->Arg(10000)->Arg(20000)->Iterations(1)->Unit(
    benchmark::kMillisecond);
