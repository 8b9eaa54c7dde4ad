// RemoveDuplicates over 100,000 ints: all distinct, all equal, and one in
// ten a repeat of an earlier value; beside it the floor, a bare flat
// open-addressing set that only counts the values it has not seen.
#include <benchmark/benchmark.h>

#include <climits>
#include <cstdint>
#include <random>
#include <vector>

#include "common/RemoveDuplicates.h"

namespace {

enum Shape { kAllDistinct = 0, kAllEqual = 1, kTenPercentRepeats = 2 };

AcArray<int> MakeValues(int shape, int n) {
  AcArray<int> values(n);
  std::mt19937 random(20180209);
  for (int i = 0; i < n; ++i) {
    switch (shape) {
      case kAllDistinct: values.append(i); break;
      case kAllEqual: values.append(42); break;
      default:
        // Every tenth value repeats one seen before.
        values.append(i % 10 == 9 ? values[static_cast<int>(random() % static_cast<unsigned>(i))] : i);
        break;
    }
  }
  return values;
}

void BM_RemoveDuplicates(benchmark::State& state) {
  const AcArray<int> input = MakeValues(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    state.PauseTiming();
    AcArray<int> values = input;
    state.ResumeTiming();
    RemoveDuplicates(values);
    benchmark::DoNotOptimize(values.asArrayPtr());
  }
  state.SetItemsProcessed(state.iterations() * state.range(1));
}

void BM_FlatSetFloor(benchmark::State& state) {
  const AcArray<int> input = MakeValues(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const std::vector<int>& v = input.vec();
  for (auto _ : state) {
    // A table of at least twice the values, INT_MIN (absent from the input) marking free places.
    int bits = 4;
    while ((std::size_t{1} << bits) < v.size() * 2) ++bits;
    std::vector<int> table(std::size_t{1} << bits, INT_MIN);
    const std::size_t mask = table.size() - 1;
    std::size_t distinct = 0;
    for (const int value : v) {
      std::size_t at = (static_cast<std::uint32_t>(value) * 0x9E3779B9u) >> (32 - bits);
      while (table[at] != INT_MIN && table[at] != value) at = (at + 1) & mask;
      if (table[at] == INT_MIN) {
        table[at] = value;
        ++distinct;
      }
    }
    benchmark::DoNotOptimize(distinct);
  }
  state.SetItemsProcessed(state.iterations() * state.range(1));
}

void Shapes(benchmark::internal::Benchmark* b) {
  b->ArgNames({"shape", "n"})->Args({kAllDistinct, 100000})->Args({kAllEqual, 100000})->Args({kTenPercentRepeats, 100000});
}

BENCHMARK(BM_RemoveDuplicates)->Apply(Shapes);
BENCHMARK(BM_FlatSetFloor)->Apply(Shapes);

}  // namespace
