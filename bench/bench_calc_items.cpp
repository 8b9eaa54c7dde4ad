// The calculation items at size: the net edge length of walls on k x k
// room grids (R-tree candidates against the all-pairs walk, side by side),
// the earthwork sums over N result rows (against a plain loop over the
// same rows held as structs), and all 34 items on one building floor: a
// generated one, and floor 1 of the built sample project.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unordered_set>

#include <unistd.h>

#include "otheritems/OperateVariable.h"
#include "otheritems/CalcItemTable.h"
#include "otheritems/calc/CalcItems.h"
#include "otheritems/calc/EarthworkSums.h"
#include "otheritems/calc/WallNetEdgeLength.h"
#include "platform/acad/db/acdb.h"
#include "platform/acad/docman/doc_manager.h"
#include "platform/text/crt.h"
#include "platform/text/encoding.h"
#include "suite/qzprojdb/CAccessProject_ComponentsTable.h"
#include "suite/qzarxcore/CGUtilDb.h"
#include "suite/qzentities/Qzentities.h"
#include "suite/qzprojdb/CAccessProject_EditOtherItemTable.h"
#include "suite/qzprojdb/CProject_ResultTable.h"
#include "suite/qzprojdb/ProjectSession.h"
#include "suite/qzprojdb/CAccessProject_FloorTable.h"
#include "suite/qzprojdb/CProjectInfoOpr.h"
#include "suite/qzprojdb/CSLComponentManager.h"

namespace {

// Draws one wall from its centre line into the database and returns its id. The net-edge grids
// leave comId at -1; BM_ExtractAll passes the id of a matching component row.
AcDbObjectId AddWall(AcDbDatabase* db, double x0, double y0, double x1, double y1, double t, int type,
                     int comId = -1) {
  auto* wall = new CQzAcWall();
  wall->SetComId(comId);
  wall->SetCentLine(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0));
  wall->SetQH(t);
  wall->SetComType(type);
  wall->SetBG(0, 3000);
  AcDbObjectId id;
  CGUtilDb::append(wall, id, db);
  return id;
}

// A grid of rooms of 3600 x 4200; every wall spans one room side. About
// 2k(k+1) walls.
AcDbObjectIdArray Grid(AcDbDatabase* db, int k) {
  AcDbObjectIdArray ids;
  // i counts the k + 1 grid lines and j the k sides along each, with one wall in either direction
  // per step: k = 2 gives 3 x 2 x 2 = 12 walls, which is 2k(k+1).
  for (int i = 0; i <= k; ++i)
    for (int j = 0; j < k; ++j) {
      // This wall runs along x and the next one along y. For i = 1, j = 0 they are (0,
      // 4200)-(3600, 4200) and (3600, 0)-(3600, 4200), meeting in a shared corner.
      ids.append(AddWall(db, j * 3600.0, i * 4200.0, (j + 1) * 3600.0, i * 4200.0, 200, 303));
      ids.append(AddWall(db, i * 3600.0, j * 4200.0, i * 3600.0, (j + 1) * 4200.0, 200, 305));
    }
  return ids;
}

// A new document for the length of one benchmark. The destructor closes all open documents, not
// just its own, so two of these must not overlap.
class Drawing {
 public:
  Drawing() {
    acDocManager->appContextNewDocument();
    db = curDoc()->database();
  }
  ~Drawing() { acDocManager->closeAll(); }
  // Belongs to the document, so it is valid only until the destructor closes that document.
  AcDbDatabase* db;
};

// Finds the smallest grid with at least the wanted number of walls: for 100, k = 6 gives 84 and k
// = 7 gives 112, so 7 is returned. The grid is therefore usually a little larger than asked, and
// the "walls" counter reports the true number.
int SideFor(int walls) {
  int k = 1;
  while (2 * k * (k + 1) < walls) ++k;
  return k;
}

void BM_NetEdge_RTree(benchmark::State& state) {
  Drawing d;
  // Drawn before the timed loop, so the timings hold the length calculation and not the creation
  // of the walls.
  const AcDbObjectIdArray walls = Grid(d.db, SideFor(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    double length = 0;
    otheritems::GetWallNetEdgeLength(walls, walls, length);
    // Marks the result as used, so the compiler cannot drop the calculation.
    benchmark::DoNotOptimize(length);
  }
  state.counters["walls"] = walls.length();
}

// Same grids and arguments as BM_NetEdge_RTree, so the timings can be compared size by size; a
// change to one belongs in the other.
void BM_NetEdge_AllPairs(benchmark::State& state) {
  Drawing d;
  const AcDbObjectIdArray walls = Grid(d.db, SideFor(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    double length = 0;
    otheritems::GetWallNetEdgeLengthAllPairs(walls, walls, length);
    benchmark::DoNotOptimize(length);
  }
  state.counters["walls"] = walls.length();
}

BENCHMARK(BM_NetEdge_RTree)->Arg(100)->Arg(500)->Arg(1000)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NetEdge_AllPairs)->Arg(100)->Arg(500)->Arg(1000)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond);

// Result rows over 1000 components of ten types, half of each mode.
struct Results {
  // Writes the same n rows twice, as text fields of a data set and as plain structs, so both
  // earthwork benchmarks work on equal data.
  explicit Results(int n) {
    using R = CProject_ResultTable::CFieldInfo;
    set.AddField(R::id, ftInteger, true);
    set.AddField(R::comid, ftInteger);
    for (const wchar_t* f : {R::mainmode, R::calitemid, R::quantity, R::unit}) set.AddField(f, ftString);
    const wchar_t* items[] = {L"01", L"03", L"05", L"07"};
    // The patterns overlap: mode "0" falls on even i, where i % 4 is 0 or 2, so those rows carry
    // items 01 and 05 while 03 and 07 occur in mode "1" alone. Every seventh row, starting with i
    // = 0, is in m2.
    for (int i = 0; i < n; ++i) {
      const int r = set.InsertRow(0);
      set.SetAsInteger(R::id, r, i + 1);
      set.SetAsInteger(R::comid, r, i % 1000);
      set.SetAsString(R::mainmode, r, i % 2 ? L"1" : L"0");
      set.SetAsString(R::calitemid, r, items[i % 4]);
      set.SetAsString(R::quantity, r, L"1.5");
      set.SetAsString(R::unit, r, i % 7 ? L"m3" : L"m2");
      // The item number is kept as an integer, "05" becoming 5, because the plain loop calculates
      // with it.
      rows.push_back({i % 1000, i % 2, _wtoi(items[i % 4]), 1.5, i % 7 != 0});
    }
  }
  // Stands in for a component lookup by using the last digit of the id: 0 to 4 give type 104, and
  // 5 to 9 give 506 to 510. Component 17, for example, is of type 508.
  static int TypeOf(int comId) { return comId % 10 < 5 ? 104 : 501 + comId % 10; }
  struct Row {
    int comId, mode, item;
    double quantity;
    bool m3;
  };
  NDataModelDataSet set;
  std::vector<Row> rows;
};

void BM_EarthworkSum(benchmark::State& state) {
  const Results results(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    double sum = otheritems::SumResultRows(results.set, 0, otheritems::ResultSet::Excavation, &Results::TypeOf) +
                 otheritems::SumResultRows(results.set, 0, otheritems::ResultSet::FoundationOrCushion, &Results::TypeOf);
    benchmark::DoNotOptimize(sum);
  }
  // Two sums walk the rows in each iteration, hence the factor 2.
  state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}

// The baseline: both sums in one pass over the structs, with type and item joined into one number
// for the set lookups.
void BM_EarthworkSum_PlainLoop(benchmark::State& state) {
  const Results results(static_cast<int>(state.range(0)));
  const std::unordered_set<int> excavation{10405, 10705, 11305, 50105, 50206, 50305, 50405,
                                           50505, 50705, 50804, 50905, 51103, 80807};
  const std::unordered_set<int> cushion{10401, 10407, 10701, 10707, 11301, 11307, 50101, 50107, 50201, 50301,
                                        50307, 50401, 50407, 50701, 50708, 50801, 50907, 51101, 80801, 10403,
                                        10703, 11303, 50103, 50202, 50303, 50403, 50703, 50803, 51103, 80803};
  for (auto _ : state) {
    double sum = 0;
    for (const Results::Row& r : results.rows) {
      if (r.mode != 0) continue;
      // Type times 100 plus item: type 104 with item 5 gives 10405. Row i = 2 has this code and
      // adds 1.5 as excavation whatever its unit. Row i = 4 has 10401 and adds 1.5 as cushion
      // because it is in m3; row i = 0 has the same code but is in m2 and adds nothing.
      const int code = Results::TypeOf(r.comId) * 100 + r.item;
      if (excavation.count(code)) sum += r.quantity;
      // A separate test and not an else: 51103 stands in both sets, so such a row in m3 counts in
      // both sums.
      if (r.m3 && cushion.count(code)) sum += r.quantity;
    }
    benchmark::DoNotOptimize(sum);
  }
  // Keeps the factor 2 of BM_EarthworkSum, although one pass does both sums here, so that the
  // items per second compare directly.
  state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}

BENCHMARK(BM_EarthworkSum)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EarthworkSum_PlainLoop)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Every prompt answered at once: a quota project, nothing cancelled.
class QuietHost : public otheritems::CalcItemHost {
 public:
  int CheckFloorOpen() override { return 1; }
  int BillMode() override { return 0; }
  // Must equal the floorid that BM_ExtractAll writes into its component rows.
  int CurrentFloorId() override { return 2; }
  bool AskNumber(const CString&, const CString&, const CString&, double& value) override {
    value = 2;
    return true;
  }
  bool AskBillQuantities(int& billFlag) override {
    billFlag = 1;
    return true;
  }
  void ShowMessage(const CString&) override {}
};

// All 34 items into fresh rows on a floor like the sample's first: a
// 12 x 8 m box of outer walls, inner walls in T and cross joints, doors
// and windows, on a project of its own.
void BM_ExtractAll(benchmark::State& state) {
  // The process id keeps benchmark runs that go on at the same time out of each other's directory;
  // a leftover under the same id is removed first.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("bench_calc_items_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  CString error;
  const CString project(qzplat::Utf8ToWide((dir / "project").string()).c_str());
  qzsuite::CreateProject(project, error);
  qzsuite::OpenProject({project, project, project}, error);
  {
    // Lives in an inner block so that the drawing is closed before the project is closed and its
    // directory deleted.
    Drawing d;
    struct W { double x0, y0, x1, y1, t; int type; };
    const W walls[] = {{0, 0, 12000, 0, 300, 302},       {12000, 0, 12000, 8000, 300, 302},
                       {12000, 8000, 0, 8000, 240, 304}, {0, 8000, 0, 0, 240, 304},
                       {6000, 0, 6000, 8000, 200, 303},  {0, 4000, 12000, 4000, 120, 305}};
    CAccessProject_ComponentsTable components;
    auto coms = components.GetEmptyDataSet();
    int comId = 0;
    for (const W& w : walls) {
      // The id is raised in this call and used again for the component row below, so the walls and
      // rows pair up as 1 to 6.
      AddWall(d.db, w.x0, w.y0, w.x1, w.y1, w.t, w.type, ++comId);
      const int r = coms->InsertRow(0);
      coms->SetAsInteger(L"id", r, comId);
      coms->SetAsInteger(L"floorid", r, 2);
      coms->SetAsInteger(L"comtype", r, w.type);
    }
    components.SaveDataSet(*coms);
    auto rows = CAccessProject_EditOtherItemTable().GetEmptyDataSet();
    QuietHost host;
    for (auto _ : state) {
      // Emptying the rows of the previous iteration is kept out of the timing.
      state.PauseTiming();
      while (rows->GetRowCount() > 0) rows->DeleteRow(1);
      state.ResumeTiming();
      // Made anew inside the timed part, so nothing it holds carries over from one iteration to
      // the next.
      otheritems::CalcItems items(host, *rows);
      for (int item = otheritems::kFirstCalcItem; item <= otheritems::kLastCalcItem; ++item)
        items.Run(item, rows->InsertRow(0));
    }
  }
  qzsuite::CloseProject();
  std::filesystem::remove_all(dir);
}

BENCHMARK(BM_ExtractAll)->Unit(benchmark::kMillisecond);

// The built sample project's floor 1 as the editor finds it: a copy of
// samples/project opened with its system data, the floor's drawing open.
class SampleFloor {
 public:
  // Stops at the first failure and leaves the reason in error, so a caller has to look at error
  // before using the floor ids.
  SampleFloor() {
    const std::filesystem::path samples = std::filesystem::path(QZ_BINARY_DIR) / "samples";
    dir_ = std::filesystem::temp_directory_path() / ("bench_calc_items_sample_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    std::error_code ec;
    // The benchmark works on a copy, so the built sample stays as it was. The second copy is tried
    // only after the first succeeded, which keeps the first reason in ec.
    std::filesystem::copy(samples / "project", dir_ / "project", std::filesystem::copy_options::recursive, ec);
    if (!ec) std::filesystem::copy(samples / "sysdata", dir_ / "sysdata", std::filesystem::copy_options::recursive, ec);
    if (ec) {
      error = "the built sample is missing (build the target qzsamples): " + ec.message();
      return;
    }
    CString why;
    if (!qzsuite::OpenProject({Wide(dir_ / "project"), Wide(dir_ / "sysdata"), Wide(dir_)}, why)) {
      error = why.ToUtf8();
      return;
    }
    floorId = CSLComponentManager::Instance()->GetCurFloorID();
    CString name;
    // The name is looked up first; if that fails, the || skips the opening, which would have no
    // file name to work with.
    if (!CAccessProject_FloorTable().GetFloorDwgName(floorId, name) ||
        acDocManager->appContextOpenDocument(Wide(dir_ / "project" / qzplat::WideToUtf8(name.str())).str().c_str()) !=
            Acad::eOk)
      error = "the drawing of the current floor does not open";
    CAccessProject_FloorTable().GetFloorShowID(floorId, showId);
    // floorId is the project's own id of the floor and showId the number tested here. An earlier
    // error is kept and not overwritten.
    if (error.empty() && showId != 1) error = "the sample's current floor is not floor 1";
  }
  // Also runs after a failed opening, because the constructor returns normally then. The drawing
  // is closed first, then the project, and the copied files go last.
  ~SampleFloor() {
    acDocManager->closeAll();
    qzsuite::CloseProject();
    std::filesystem::remove_all(dir_);
  }
  static CString Wide(const std::filesystem::path& p) { return CString(qzplat::Utf8ToWide(p.string()).c_str()); }

  std::string error;
  int floorId = 0, showId = 0;

 private:
  std::filesystem::path dir_;
};

// The editor's answers on the sample, as tests/acceptance/calc_items.scr
// gives them: every result-mode prompt confirmed as it opens (bill
// results), a site-levelling extension of 2 m, every message box taken.
class SampleHost : public otheritems::CalcItemHost {
 public:
  explicit SampleHost(int floorId) : floorId_(floorId) {}
  // Compares the project's current floor with the one the benchmark opened, so the items see an
  // open floor only while the two agree.
  int CheckFloorOpen() override { return CurrentFloorId() == floorId_ ? 1 : 0; }
  int BillMode() override { return CProjectInfoOpr::GetProjectQDMode(); }
  int CurrentFloorId() override { return CSLComponentManager::Instance()->GetCurFloorID(); }
  bool AskNumber(const CString&, const CString&, const CString&, double& value) override {
    value = 2;
    return true;
  }
  bool AskBillQuantities(int& billFlag) override {
    billFlag = 1;
    return true;
  }
  // Counted instead of shown, so that no window stops the run; the total appears as the "messages"
  // counter.
  void ShowMessage(const CString&) override { ++messages; }
  int messages = 0;

 private:
  int floorId_;
};

// "提取所有" on the sample's floor 1 through the window-free item frame: the
// floor's rows as the editor loads them, 34 rows appended as the editor
// appends them (floor, item number, unit, mode), each item computed into
// its row. The grid's redraw is not part of it.
void BM_ExtractAll_SampleFloor1(benchmark::State& state) {
  using F = CProject_EditOtherItemTable::CFieldInfo;
  // Declared before the table access and the rows, so these are destroyed first, while the project
  // is still open.
  SampleFloor floor;
  if (!floor.error.empty()) {
    state.SkipWithError(floor.error.c_str());
    return;
  }
  CAccessProject_EditOtherItemTable access;
  auto rows = access.GetDataSet();
  if (!rows) {
    state.SkipWithError(access.GetLastError().ToUtf8().c_str());
    return;
  }
  // The rows that came with the sample. Before each iteration, rows are deleted from the end down
  // to this count, which removes the 34 appended ones and leaves the sample's own in place.
  const int loaded = rows->GetRowCount();
  SampleHost host(floor.floorId);
  CString floorText, showText;
  floorText.Format(L"%d", floor.floorId);
  showText.Format(L"%d", floor.showId);
  int written = 0;
  for (auto _ : state) {
    state.PauseTiming();
    while (rows->GetRowCount() > loaded) rows->DeleteRow(rows->GetRowCount());
    // Both counts start again here, so the counters reported at the end describe the last
    // iteration and not a total.
    host.messages = 0;
    written = 0;
    state.ResumeTiming();
    otheritems::CalcItems items(host, *rows);
    for (int item = otheritems::kFirstCalcItem; item <= otheritems::kLastCalcItem; ++item) {
      // Appending and filling the row is part of the timed work, as it is part of what the editor
      // does for an item.
      const int r = rows->InsertRow(0);
      CString number;
      number.Format(L"%d", item);
      rows->SetAsString(F::floorid, r, floorText);
      rows->SetAsString(F::floorshowid, r, showText);
      rows->SetAsString(F::calitemname, r, number);
      rows->SetAsString(F::unit, r, L"m2");
      rows->SetAsString(F::mainmode, r, L"0");
      // Counts the items for which Run returns true; the others still leave their appended row
      // behind until the next iteration.
      if (items.Run(item, r)) ++written;
    }
  }
  state.counters["items"] = otheritems::kLastCalcItem - otheritems::kFirstCalcItem + 1;
  state.counters["written"] = written;
  state.counters["messages"] = host.messages;
}

BENCHMARK(BM_ExtractAll_SampleFloor1)->Unit(benchmark::kMillisecond);

}  // namespace
