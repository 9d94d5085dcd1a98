// The main window against a plain Qt window with a 100-row table: time from
// building the window to its first painted grid, and a full grid repaint.
//
//   mainwindow_bench                      Google Benchmark runs
//   mainwindow_bench --first-paint main   one start-up to the first painted grid, then exit
//   mainwindow_bench --first-paint bare   (bench/startup.sh times whole processes)

#include <benchmark/benchmark.h>

#include <QHeaderView>
#include <QMainWindow>
#include <QStandardItemModel>
#include <QTableView>
#include <cstdio>
#include <cstring>
#include <memory>

#include "app/Forms.h"
#include "app/GridText.h"
#include "app/MainWindow.h"
#include "app/ProgramIcon.h"
#include "platform/Application.h"
#include "platform/QtText.h"

namespace {

TDate BenchToday() { return TDate{2024, 6, 1}; }

void FillHundred(TProject& project) {
  project.Today = BenchToday;
  project.ResetProject();
  for (int i = 0; i < MaxVehicles; ++i) {
    TVehicleRecord r;
    r.Description = "Candidate number " + std::to_string(i + 1);
    r.Make = i % 2 ? "Toyota" : "Volkswagen";
    r.Model = i % 3 ? "Corolla" : "Golf";
    r.Year = 1995 + i % 30;
    r.Price = 2000 + 137.5 * i;
    r.Mileage = 5000 + 2311.0 * i;
    r.Tires = i % 5;
    r.Body = (i + 1) % 5;
    r.Engine = (i + 2) % 5;
    r.Drivetrain = (i + 3) % 5;
    r.Reliability = (i + 4) % 5;
    r.Accessories[0] = {"Roof rack", double(i % 7) * 50};
    project.AppendVehicle(r);
  }
}

// Notes the first paint of a widget.
class TPaintWatch : public QObject {
 public:
  explicit TPaintWatch(QWidget* w) { w->installEventFilter(this); }
  bool Painted = false;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) Painted = true;
    return false;
  }
};

void WaitForPaint(const TPaintWatch& watch) {
  while (!watch.Painted) QCoreApplication::processEvents(QEventLoop::AllEvents);
  QCoreApplication::processEvents(QEventLoop::AllEvents);  // let the paint finish and flush
}

// As the program starts: the five forms, then the main window shown.
void ShowMainWindow() {
  CreateForms();
  Form1->Project.Today = BenchToday;
  FillHundred(Form1->Project);
  Form1->RecalcRatings();
  Form1->RepaintGrid();
  TPaintWatch watch(Form1->EvalGrid->viewport());
  Form1->show();
  WaitForPaint(watch);
}

// The same window a plain Qt program would build: a table of the same texts.
std::unique_ptr<QWidget> ShowBareWindow() {
  auto window = std::make_unique<QMainWindow>();
  window->setWindowTitle(QStringLiteral("Velmora"));
  TProject project;
  FillHundred(project);
  project.RecalcRatings();
  auto* model = new QStandardItemModel(MaxVehicles, EvalGridColCount - 1, window.get());
  for (int col = 1; col < EvalGridColCount; ++col)
    model->setHorizontalHeaderItem(col - 1, new QStandardItem(FromAnsi(EvalGridHeader(col))));
  for (int row = 1; row <= MaxVehicles; ++row)
    for (int col = 1; col < EvalGridColCount; ++col)
      model->setItem(row - 1, col - 1, new QStandardItem(FromAnsi(EvalGridCellText(project, col, row))));
  auto* table = new QTableView(window.get());
  table->setModel(model);
  table->verticalHeader()->setDefaultSectionSize(EvalGridRowHeight + 1);
  for (int col = 1; col < EvalGridColCount; ++col) table->setColumnWidth(col - 1, EvalGridColWidths[col] + 1);
  window->setCentralWidget(table);
  window->resize(553, 317);
  TPaintWatch watch(table->viewport());
  window->show();
  WaitForPaint(watch);
  return window;
}

void BM_FirstPaint_MainWindow(benchmark::State& state) {
  for (auto _ : state) {
    ShowMainWindow();
    DestroyForms();
  }
}
BENCHMARK(BM_FirstPaint_MainWindow)->Unit(benchmark::kMillisecond);

void BM_FirstPaint_BareTableWindow(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ShowBareWindow());
}
BENCHMARK(BM_FirstPaint_BareTableWindow)->Unit(benchmark::kMillisecond);

// RepaintGrid and the paint it causes; the argument is the window's width and
// height (the grid shows more cells in a larger window).
void BM_FullGridRepaint(benchmark::State& state) {
  TForm1 form;
  FillHundred(form.Project);
  form.RecalcRatings();
  form.resize(int(state.range(0)), int(state.range(1)));
  TPaintWatch watch(form.EvalGrid->viewport());
  form.show();
  WaitForPaint(watch);
  for (auto _ : state) {
    form.RepaintGrid();
    form.EvalGrid->repaint();  // every cell, the fixed ones included, now
  }
}
BENCHMARK(BM_FullGridRepaint)->Args({553, 317})->Args({1280, 800})->Unit(benchmark::kMicrosecond);

// The same for the plain table of the same texts, for comparison.
void BM_FullTableRepaint_Bare(benchmark::State& state) {
  std::unique_ptr<QWidget> window = ShowBareWindow();
  window->resize(int(state.range(0)), int(state.range(1)));
  auto* table = static_cast<QTableView*>(static_cast<QMainWindow*>(window.get())->centralWidget());
  QCoreApplication::processEvents();
  for (auto _ : state) table->repaint();
}
BENCHMARK(BM_FullTableRepaint_Bare)->Args({553, 317})->Args({1280, 800})->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  TApplication app(argc, argv);
  if (argc == 3 && std::strcmp(argv[1], "--first-paint") == 0) {
    std::unique_ptr<QWidget> bare;
    if (std::strcmp(argv[2], "bare") == 0) {
      bare = ShowBareWindow();
    } else {
      app.setWindowIcon(ProgramIconImage());
      app.HelpFile = QStringLiteral("QUENLO.chm");
      ShowMainWindow();
    }
    std::fflush(stdout);
    std::_Exit(0);  // the figure is the start-up: skip the tear-down
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
