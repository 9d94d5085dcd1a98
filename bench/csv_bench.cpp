// CSV files of a full project: writing every vehicle out, and reading a
// whole file back with every cell checked.
#include <benchmark/benchmark.h>

#include "FullProject.h"
#include "core/CsvFile.h"

namespace {

void BM_ExportCsv100(benchmark::State& state) {
  const TProject project = FullProject();
  for (auto _ : state) benchmark::DoNotOptimize(EncodeCsv(project));
}
BENCHMARK(BM_ExportCsv100);

void BM_ImportCsv100(benchmark::State& state) {
  const std::string csv = EncodeCsv(FullProject());
  for (auto _ : state) benchmark::DoNotOptimize(DecodeCsv(csv, MaxVehicles));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * csv.size()));
}
BENCHMARK(BM_ImportCsv100);

}  // namespace
