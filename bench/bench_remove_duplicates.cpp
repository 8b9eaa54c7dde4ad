// RemoveDuplicates over 100,000 ints: all distinct, all equal, and one in
// ten a repeat of an earlier value.
#include <benchmark/benchmark.h>

#include <random>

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

BENCHMARK(BM_RemoveDuplicates)
    ->ArgNames({"shape", "n"})
    ->Args({kAllDistinct, 100000})
    ->Args({kAllEqual, 100000})
    ->Args({kTenPercentRepeats, 100000});

}  // namespace
