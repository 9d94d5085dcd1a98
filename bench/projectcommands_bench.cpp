// Opening a project through the main window: the Open command's load of a
// 100-vehicle file with the rating and the status labels, the recent list
// it writes to the settings file, and the grid painted afterwards.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QHeaderView>

#include "FullProject.h"
#include "WindowBenchMain.h"
#include "app/MainWindow.h"
#include "platform/ProjectFiles.h"
#include "widgets/DrawGrid.h"
#include "widgets/RecentFilesMenu.h"

namespace {

// The window's evaluation grid, by the name it is known by.
TDrawGrid* Grid(const TMainWindow* window) { return window->findChild<TDrawGrid*>(QStringLiteral("EvalGrid")); }

QString FullProjectFile() {
  const QString path = BenchFolder().filePath(QStringLiteral("full.car"));
  TProject project = FullProject();
  WriteProjectFile(path.toStdString(), project);
  return path;
}

std::unique_ptr<TMainWindow> MakeForm() {
  auto form = std::make_unique<TMainWindow>();
  form->Document().SetToday([] { return TDate{2026, 12, 15}; });
  return form;
}

// Reading, decoding and rating the file and showing the result, without the
// recent list (no settings file named: nothing is written).
void BM_LoadAndRate100(benchmark::State& state) {
  const QString path = FullProjectFile();
  const auto form = MakeForm();
  form->RecentFiles().INIFile.clear();
  for (auto _ : state) form->LoadProject(path);
  state.counters["vehicles"] = form->Project().VehicleCount;
}
BENCHMARK(BM_LoadAndRate100)->Unit(benchmark::kMicrosecond);

// The whole command as the user runs it: the recent list is written to the
// settings file (through a temporary file flushed to the disk) before the load.
void BM_LoadProjectCommand(benchmark::State& state) {
  const QString path = FullProjectFile();
  const auto form = MakeForm();
  for (auto _ : state) form->LoadProject(path);
}
BENCHMARK(BM_LoadProjectCommand)->Unit(benchmark::kMicrosecond);

// Load and rate, then the first paint of the grid with the new project, in
// a shown window of the program's size.
void BM_LoadAndFirstPaint(benchmark::State& state) {
  const QString path = FullProjectFile();
  const auto form = MakeForm();
  form->RecentFiles().INIFile.clear();
  form->show();
  QCoreApplication::processEvents();
  TDrawGrid* grid = Grid(form.get());
  for (auto _ : state) {
    form->LoadProject(path);
    grid->horizontalHeader()->viewport()->update();
    grid->verticalHeader()->viewport()->update();
    grid->viewport()->repaint();
  }
}
BENCHMARK(BM_LoadAndFirstPaint)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunWindowBenchmarks(argc, argv); }
