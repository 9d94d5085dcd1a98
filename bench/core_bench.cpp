// The evaluation core: rating, sorting, the file format and number texts.
#include <benchmark/benchmark.h>

#include "FullProject.h"
#include "core/Formatting.h"
#include "core/ProjectFile.h"

namespace {

void BM_RecalcRatings100(benchmark::State& state) {
  TProject p = FullProject();
  for (auto _ : state) {
    p.RecalcRatings();
    benchmark::DoNotOptimize(p.BestRating);
  }
}
BENCHMARK(BM_RecalcRatings100);

// Sorting works in place, so each pass needs the unsorted order back; otherwise every pass after
// the first would time an already sorted table.
void BM_SortByRating100(benchmark::State& state) {
  const TProject shuffled = FullProject();
  TProject p = shuffled;
  for (auto _ : state) {
    // The copy back is kept off the clock, leaving only the sort in the figure.
    state.PauseTiming();
    p.Vehicles = shuffled.Vehicles;
    state.ResumeTiming();
    p.SortByRating(0, p.VehicleCount - 1);
  }
}
BENCHMARK(BM_SortByRating100);

void BM_EncodeProject100(benchmark::State& state) {
  const TProject p = FullProject();
  for (auto _ : state) benchmark::DoNotOptimize(EncodeProject(p));
}
BENCHMARK(BM_EncodeProject100);

void BM_DecodeProject100(benchmark::State& state) {
  // Encoded once before the loop, so only decoding is timed.
  const std::vector<std::uint8_t> bytes = EncodeProject(FullProject());
  for (auto _ : state) benchmark::DoNotOptimize(DecodeProject(bytes));
}
BENCHMARK(BM_DecodeProject100);

void BM_FixedText(benchmark::State& state) {
  double v = 788.8367;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FixedText(v, 2));
    // A new value each pass: 788.8367 gives 788.84, and nine steps later 788.8457 gives 788.85.
    v += 0.001;
  }
}
BENCHMARK(BM_FixedText);

}  // namespace
