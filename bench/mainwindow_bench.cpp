// The main window against a plain Qt window with a 100-row table: time from
// building the window to its first painted grid, and a full grid repaint.
//
//   mainwindow_bench                      Google Benchmark runs
//   mainwindow_bench --first-paint main   one window in a fresh process, from making it to
//   mainwindow_bench --first-paint bare   its first painted grid: prints the microseconds
//                                         (bench/startup.sh runs them in turn)
//   mainwindow_bench --first-paint bare WIDTHxHEIGHT
//                                         the plain window at that size
//   mainwindow_bench --start-size         prints the size a new user's main window opens
//                                         at ("893x600"), for the plain window to match

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QHeaderView>
#include <QMainWindow>
#include <QSize>
#include <QTableView>
#include <cstdio>
#include <cstring>
#include <memory>

#include "BareWindow.h"
#include "FullProject.h"
#include "WindowBenchMain.h"
#include "app/MainWindow.h"
#include "platform/Application.h"
#include "platform/ModalDialogs.h"
#include "platform/QtText.h"
#include "widgets/DrawGrid.h"
#include "widgets/ProgramPictures.h"

namespace {

// The window's evaluation grid, by the name it is known by.
TDrawGrid* Grid(const TMainWindow* window) { return window->findChild<TDrawGrid*>(QStringLiteral("EvalGrid")); }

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

// Returns once the widget's first paint has been drawn and flushed to the
// window: the paint event is delivered whole within one processEvents.
void WaitForPaint(const TPaintWatch& watch) {
  while (!watch.Painted) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// As the program starts: the main window with its dialogs, then shown.
std::unique_ptr<TMainWindow> ShowMainWindow() {
  auto window = std::make_unique<TMainWindow>();
  window->ApplyProjectChange(TProjectChange::OpenProject, FillFullProject);
  TPaintWatch watch(Grid(window.get())->viewport());
  window->show();
  WaitForPaint(watch);
  return window;
}

// The same window a plain Qt program would build: a table of the same texts,
// at the given size if one is given.
std::unique_ptr<QWidget> ShowBareWindow(QSize size = {}) {
  std::unique_ptr<QMainWindow> window = BareWindow(FromAnsi);
  if (!size.isEmpty()) window->resize(size);
  TPaintWatch watch(static_cast<QTableView*>(window->centralWidget())->viewport());
  window->show();
  WaitForPaint(watch);
  return window;
}

void BM_FirstPaint_MainWindow(benchmark::State& state) {
  for (auto _ : state) ShowMainWindow();
}
BENCHMARK(BM_FirstPaint_MainWindow)->Unit(benchmark::kMillisecond);

void BM_FirstPaint_BareTableWindow(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ShowBareWindow());
}
BENCHMARK(BM_FirstPaint_BareTableWindow)->Unit(benchmark::kMillisecond);

// A shown window of 100 vehicles at the given width and height (a larger
// window shows more cells).
std::unique_ptr<TMainWindow> ShownForm(int width, int height) {
  auto form = std::make_unique<TMainWindow>();
  form->ApplyProjectChange(TProjectChange::OpenProject, FillFullProject);
  form->resize(width, height);
  TPaintWatch watch(Grid(form.get())->viewport());
  form->show();
  WaitForPaint(watch);
  return form;
}

// Counts the cells drawn while a benchmark runs.
void CountCells(TDrawGrid* grid, benchmark::State& state, long& cells) {
  auto draw = grid->OnDrawCell;
  grid->OnDrawCell = [draw, &cells](QPainter& canvas, int col, int row, const QRect& rect, TGridDrawState s) {
    ++cells;
    draw(canvas, col, row, rect, s);
  };
  state.counters["cells"] = benchmark::Counter(0);
}

void ReportCells(benchmark::State& state, long cells) {
  state.counters["cells"] = benchmark::Counter(double(cells), benchmark::Counter::kAvgIterations);
}

// Marks the fixed row and column for repainting too, then paints every
// pending region now.
void RepaintNow(QTableView* table) {
  table->horizontalHeader()->viewport()->update();
  table->verticalHeader()->viewport()->update();
  table->viewport()->repaint();
}

// A full repaint after a change: the grid invalidated, then every visible
// cell drawn, the fixed ones included.
void BM_RepaintGrid(benchmark::State& state) {
  const auto form = ShownForm(int(state.range(0)), int(state.range(1)));
  TDrawGrid* grid = Grid(form.get());
  long cells = 0;
  CountCells(grid, state, cells);
  for (auto _ : state) {
    grid->InvalidateGrid();
    RepaintNow(grid);
  }
  ReportCells(state, cells);
}
BENCHMARK(BM_RepaintGrid)->Args({553, 317})->Args({1280, 800})->Unit(benchmark::kMicrosecond);

// The same for the plain table of the same texts, for comparison.
void BM_RepaintBareTable(benchmark::State& state) {
  std::unique_ptr<QWidget> window = ShowBareWindow();
  window->resize(int(state.range(0)), int(state.range(1)));
  QCoreApplication::processEvents();
  auto* table = static_cast<QTableView*>(static_cast<QMainWindow*>(window.get())->centralWidget());
  for (auto _ : state) RepaintNow(table);
}
BENCHMARK(BM_RepaintBareTable)->Args({553, 317})->Args({1280, 800})->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // A settings folder of the benchmark's own, new as a new user's, unless
  // the caller gives one.
  if (qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME")) qputenv("XDG_CONFIG_HOME", BenchFolder().path().toUtf8());
  TApplication app(argc, argv);
  // The first activation opens the welcome dialog: closed at once, the
  // figures are the main window's.
  SetExecDialogHook([](QDialog&) { return int(QDialog::Rejected); });
  if (argc == 2 && std::strcmp(argv[1], "--start-size") == 0) {
    const TMainWindow window;
    std::printf("%dx%d\n", window.width(), window.height());
    return 0;
  }
  if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "--first-paint") == 0) {
    std::unique_ptr<QWidget> window;
    QElapsedTimer clock;
    if (std::strcmp(argv[2], "bare") == 0) {
      int width = 0;
      int height = 0;
      if (argc == 4 && std::sscanf(argv[3], "%dx%d", &width, &height) != 2) return 2;
      clock.start();
      window = ShowBareWindow(QSize(width, height));
    } else {
      app.HelpFile = QStringLiteral("QUENLO.chm");
      clock.start();
      app.setWindowIcon(ProgramIconImage());
      window = ShowMainWindow();
    }
    std::printf("%lld\n", static_cast<long long>(clock.nsecsElapsed() / 1000));
    std::fflush(stdout);
    std::_Exit(0);  // the figure is the start-up: skip the tear-down
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
