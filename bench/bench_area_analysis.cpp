// CAreaOprFast::AnalyseAreas_Large over rooms drawn the way plans are: an
// n x n block of square rooms, each outlined by its own four sides in two
// pieces each (so shared walls lie on top of one another), with two
// dangling stubs per room. n = 10 gives 1,000 segments and 100 regions.
// A second case draws overlapping circles, whose arcs are cut into chords.
#include <benchmark/benchmark.h>

#include "suite/qzlogic/CAreaOprFast.h"

namespace {

constexpr double kRoom = 3000.0;

void AddLine(CArray<CGeBorder>& borders, double x0, double y0, double x1, double y1) {
  borders.Add(CGeBorder(AcGePoint2d(x0, y0), AcGePoint2d(x1, y1)));
}

CArray<CGeBorder> Rooms(int n) {
  CArray<CGeBorder> borders;
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      const double x = i * kRoom, y = j * kRoom, h = kRoom / 2;
      const double corners[5][2] = {{x, y}, {x + kRoom, y}, {x + kRoom, y + kRoom}, {x, y + kRoom}, {x, y}};
      for (int k = 0; k < 4; ++k) {
        const double mx = (corners[k][0] + corners[k + 1][0]) / 2, my = (corners[k][1] + corners[k + 1][1]) / 2;
        AddLine(borders, corners[k][0], corners[k][1], mx, my);
        AddLine(borders, mx, my, corners[k + 1][0], corners[k + 1][1]);
      }
      AddLine(borders, x + h, y + h, x + h + 400, y + h);           // a stub inside
      AddLine(borders, x + 200, y + kRoom, x + 200, y + kRoom + 300);  // a stub across the top wall
    }
  }
  return borders;
}

CArray<CGeBorder> Circles(int n) {
  CArray<CGeBorder> borders;
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      const double cx = i * 1600.0, cy = j * 1600.0, r = 1000.0;
      borders.Add(CGeBorder(AcGePoint2d(cx + r, cy), AcGePoint2d(cx - r, cy), 1.0));
      borders.Add(CGeBorder(AcGePoint2d(cx - r, cy), AcGePoint2d(cx + r, cy), 1.0));
    }
  }
  return borders;
}

void Run(benchmark::State& state, const CArray<CGeBorder>& borders) {
  const CAreaOprFast analysis;
  CArray<CGeArea> regions;
  for (auto _ : state) {
    analysis.AnalyseAreas_Large(borders, 0, regions);
    benchmark::DoNotOptimize(regions.GetData());
  }
  state.counters["segments"] = borders.GetSize();
  state.counters["regions"] = regions.GetSize();
  state.SetItemsProcessed(state.iterations() * borders.GetSize());
}

void BM_AnalyseRooms(benchmark::State& state) { Run(state, Rooms(static_cast<int>(state.range(0)))); }
void BM_AnalyseOverlappingCircles(benchmark::State& state) { Run(state, Circles(static_cast<int>(state.range(0)))); }

}  // namespace

BENCHMARK(BM_AnalyseRooms)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalyseOverlappingCircles)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond);
