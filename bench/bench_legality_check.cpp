// The legality check on generated floors.
//
// BM_CheckRepeat/N: duplicate detection (CCheck::CheckRepeat, quantity
// edition) on a floor of N components, a third each walls, columns and
// slabs on a grid, plus 1% stacked copies of each kind. BM_AllPairsWalk/N:
// the unindexed all-pairs overlap walk over the same three lists with the
// same tolerances, the reference the indexed queries replace.
//
// BM_SetCheckResult: the result rows of 100,000 findings (codes 5, 102 and
// 111 mixed) built from the drawing, as the result window fills;
// BM_DataSetDirect: the same number of rows written straight into a data
// set, the reference.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "legality/Check.h"
#include "legality/HfjcResultRows.h"
#include "legality/HfjcResultView.h"
#include "platform/acad/docman/doc_manager.h"
#include "suite/qzarxcore/CGUtilDb.h"
#include "suite/qzentities/Qzentities.h"
#include "suite/qzlogic/PlanShape.h"
#include "suite/qztables/NDataModelDataSet.h"

namespace {

struct Floor {
  AcDbDatabase* db = nullptr;
  std::vector<AcDbObjectId> walls, columns, slabs;
};

AcDbObjectId Append(AcDbDatabase* db, CQzAcEntity* e, double bottom, double top, int comId) {
  e->SetBG(bottom, top);
  e->SetComId(comId);
  AcDbObjectId id;
  CGUtilDb::append(e, id, db);
  return id;
}

// Cell i of a 200-wide grid of 4000 mm cells holds a wall along its bottom,
// a column at its right and a slab in its middle; every hundredth cell's
// components are drawn twice.
Floor MakeFloor(int n) {
  acDocManager->closeAll();
  acDocManager->appContextNewDocument();
  Floor f;
  f.db = acDocManager->curDocument()->database();
  const int cells = n / 3;
  int comId = 1000;
  for (int i = 0; i < cells; ++i) {
    const double x = (i % 200) * 4000.0, y = (i / 200) * 4000.0;
    const int copies = i % 100 == 0 ? 2 : 1;
    for (int c = 0; c < copies; ++c) {
      auto* wall = new CQzAcWall();
      wall->SetCentLine(AcGePoint3d(x, y, 0), AcGePoint3d(x + 3000, y, 0));
      wall->SetQH(200);
      wall->SetComType(304);
      f.walls.push_back(Append(f.db, wall, 0, 3000, ++comId));
      auto* column = new CQzAcPole();
      column->SetInsertPt(AcGePoint3d(x + 3500, y + 2000, 0));
      column->SetSize(400, 400);
      column->SetComType(201);
      f.columns.push_back(Append(f.db, column, 0, 3000, ++comId));
      AcDbPolyline pl;
      pl.addVertexAt(0, AcGePoint2d(x + 500, y + 500));
      pl.addVertexAt(1, AcGePoint2d(x + 2500, y + 500));
      pl.addVertexAt(2, AcGePoint2d(x + 2500, y + 2500));
      pl.addVertexAt(3, AcGePoint2d(x + 500, y + 2500));
      pl.setClosed(true);
      auto* slab = new CQzAcBan();
      slab->SetOutline(pl);
      slab->SetHD(120);
      slab->SetComType(401);
      f.slabs.push_back(Append(f.db, slab, 2880, 3000, ++comId));
    }
  }
  return f;
}

void BM_CheckRepeat(benchmark::State& state) {
  const Floor floor = MakeFloor(static_cast<int>(state.range(0)));
  std::size_t findings = 0;
  for (auto _ : state) {
    ErrList found;
    CCheck::Instance()->CheckRepeat(nullptr, found, 0);
    findings = found.size();
    benchmark::DoNotOptimize(found.data());
  }
  state.counters["findings"] = static_cast<double>(findings);
  state.counters["components"] = static_cast<double>(floor.walls.size() * 3);
  acDocManager->closeAll();
}

void BM_AllPairsWalk(benchmark::State& state) {
  const Floor floor = MakeFloor(static_cast<int>(state.range(0)));
  std::size_t pairs = 0;
  for (auto _ : state) {
    pairs = 0;
    for (const auto& [ids, tolerance] : {std::pair{&floor.walls, -1.0}, std::pair{&floor.columns, -5.0},
                                         std::pair{&floor.slabs, -5.0}}) {
      const auto found = qzplan::OverlapPairsAllPairs(*ids, *ids, tolerance);
      for (const auto& p : found) pairs += p.size();
    }
    benchmark::DoNotOptimize(pairs);
  }
  state.counters["pairs"] = static_cast<double>(pairs);
  acDocManager->closeAll();
}

BENCHMARK(BM_CheckRepeat)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllPairsWalk)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(1);

constexpr int kFindings = 100000;

// 100,000 findings over 20,000 columns: duplicates (code 5) of neighbouring
// pairs, sections (102) of one column, columns without bars (111).
struct Findings {
  CArray<CHFJC_ErrInfo*> list;
  ~Findings() {
    for (int i = 0; i < list.GetSize(); ++i) delete list[i];
  }
};

std::unique_ptr<Findings> MakeFindings(const Floor& floor) {
  auto out = std::make_unique<Findings>();
  const int n = static_cast<int>(floor.columns.size());
  for (int i = 0; i < kFindings; ++i) {
    auto* rec = new CHFJC_ErrInfo();
    const int k = i % 3;
    rec->ErrorModeId = k == 0 ? 5 : k == 1 ? 102 : 111;
    rec->ErrInfo = k == 0 ? L"构件重复" : k == 1 ? L"柱顶标高小于等于底标高;" : L"KZ1没有纵筋.";
    if (k == 0) {
      rec->ObjIds.append(floor.columns[i % n]);
      rec->ObjIds.append(floor.columns[(i + 1) % n]);
    } else if (k == 1) {
      rec->ObjIds.append(floor.columns[i % n]);
    } else {
      rec->ComId = 1000 + i % n;
    }
    out->list.Add(rec);
  }
  return out;
}

void BM_SetCheckResult(benchmark::State& state) {
  const Floor floor = MakeFloor(60000);
  const auto findings = MakeFindings(floor);
  for (auto _ : state) {
    HfjcResultView view;
    view.Fill(findings->list);
    benchmark::DoNotOptimize(view.DataSet());
    state.PauseTiming();
    view.Close();
    state.ResumeTiming();
  }
  state.counters["findings"] = kFindings;
  acDocManager->closeAll();
}

void BM_DataSetDirect(benchmark::State& state) {
  std::vector<HfjcFindingRow> rows(kFindings + 4);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    rows[i].errormodeid = i % 3 == 0 ? 5 : 102;
    rows[i].errinfo = L"柱顶标高小于等于底标高; 2/B";
    rows[i].handle = L"2A|2B|";
  }
  for (auto _ : state) {
    auto set = MakeHfjcDataSet(rows);
    benchmark::DoNotOptimize(set.get());
  }
  state.counters["rows"] = static_cast<double>(rows.size());
}

BENCHMARK(BM_SetCheckResult)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_DataSetDirect)->Unit(benchmark::kMillisecond);

}  // namespace
