// Opening a project: reading a 100-vehicle file from disk, decoding it and
// rating every vehicle; and saving one through its temporary file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "FullProject.h"
#include "core/ProjectFile.h"
#include "platform/ProjectFiles.h"

namespace {

TDate FixedToday() { return TDate{2026, 12, 15}; }

std::string BenchFile() {
  return (std::filesystem::temp_directory_path() / ("velmora-bench-" + std::to_string(getpid()) + ".car")).string();
}

void BM_LoadAndRate100(benchmark::State& state) {
  const std::string path = BenchFile();
  WriteProjectFile(path, FullProject());
  TProject project;
  project.Today = FixedToday;
  for (auto _ : state) {
    ReplaceVehicles(project, ReadProjectFile(path));
    project.RecalcRatings();
    benchmark::DoNotOptimize(project.BestRating);
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_LoadAndRate100);

// Includes flushing the file to the disk before it replaces the old one.
void BM_Save100(benchmark::State& state) {
  const std::string path = BenchFile();
  const TProject project = FullProject();
  for (auto _ : state) WriteProjectFile(path, project);
  std::filesystem::remove(path);
}
BENCHMARK(BM_Save100)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
