// The deal pane over a full project of 100 vehicles: working out one car's
// breakdown, offers and cost of ownership, and the pane brought up to date when the current
// row changes and after an edit. Target: each update well under 1 ms.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <memory>

#include "FullProject.h"
#include "WindowBenchMain.h"
#include "app/DealPane.h"
#include "app/MainWindow.h"
#include "core/DealOffers.h"
#include "core/DealText.h"
#include "core/OwnershipText.h"
#include "widgets/DrawGrid.h"

namespace {

void Target(benchmark::State& state) { state.SetLabel("target < 1 ms"); }

// One car after another of a full project.
template <class TWork>
void ForEachCar(benchmark::State& state, TWork work) {
  const TProject p = FullProject();
  int index = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(work(p, index));
    index = (index + 1) % p.VehicleCount;
  }
}

void BM_BestBuyOffer100(benchmark::State& state) { ForEachCar(state, BestBuyOffer); }
BENCHMARK(BM_BestBuyOffer100)->Unit(benchmark::kMicrosecond);

void BM_BestBandOffer100(benchmark::State& state) { ForEachCar(state, BestBandOffer); }
BENCHMARK(BM_BestBandOffer100)->Unit(benchmark::kMicrosecond);

// Everything the pane says about one car: breakdown, place and both offers.
void BM_DealLines100(benchmark::State& state) {
  ForEachCar(state, DealLines);
  Target(state);
}
BENCHMARK(BM_DealLines100)->Unit(benchmark::kMicrosecond);

// The section of owning the car: its cost over the years, line by line.
void BM_OwnershipLines100(benchmark::State& state) {
  ForEachCar(state, [](const TProject& p, int index) { return OwnershipLines(p, index, TDistanceUnit::Miles); });
  Target(state);
}
BENCHMARK(BM_OwnershipLines100)->Unit(benchmark::kMicrosecond);

// The main window with a full project, shown, the pane beside the grid.
std::unique_ptr<TMainWindow> ShownWindow() {
  auto window = std::make_unique<TMainWindow>();
  window->ApplyProjectChange(TProjectChange::OpenProject, FillFullProject);
  window->show();
  QCoreApplication::processEvents();
  return window;
}

TDrawGrid* Grid(const TMainWindow& window) { return window.findChild<TDrawGrid*>(QStringLiteral("EvalGrid")); }
TDealBrowser* Browser(const TMainWindow& window) {
  return window.findChild<TDealBrowser*>(QStringLiteral("DealBrowser"));
}

// range(0): 0 brings the pane's text up to date, 1 also paints it (into
// an image: the figure is the pane's, not the platform's copy to screen).
void PaintIfAsked(benchmark::State& state, const TMainWindow& window) {
  if (!state.range(0)) return;
  QWidget* viewport = Browser(window)->viewport();
  static QImage canvas;
  if (canvas.size() != viewport->size()) canvas = QImage(viewport->size(), QImage::Format_ARGB32_Premultiplied);
  viewport->render(&canvas);
}

// A click on another car: its breakdown and offers worked out and shown.
void BM_PaneOnRowChange100(benchmark::State& state) {
  const auto window = ShownWindow();
  TDrawGrid* grid = Grid(*window);
  int row = 1;
  for (auto _ : state) {
    row = row % MaxVehicles + 1;
    grid->SetCurrentCell(1, row);
    PaintIfAsked(state, *window);
  }
  Target(state);
}
BENCHMARK(BM_PaneOnRowChange100)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// An edit of the current car's price as the wizard applies it: the project
// rated anew, the status, the grid marked for repainting and the pane.
void EditPrices(benchmark::State& state, bool paneShown) {
  const auto window = ShownWindow();
  window->findChild<TDealPane*>(QStringLiteral("DealPanel"))->setVisible(paneShown);
  Grid(*window)->SetCurrentCell(1, 50);
  const double price = window->Project().Vehicles[49].Price;
  bool dearer = false;
  for (auto _ : state) {
    dearer = !dearer;
    window->ApplyProjectChange(TProjectChange::EditVehicle,
                               [&](TProject& project) { project.Vehicles[49].Price = dearer ? price + 1000 : price; });
    PaintIfAsked(state, *window);
  }
}

void BM_PaneAfterEdit100(benchmark::State& state) {
  EditPrices(state, true);
  Target(state);
}
BENCHMARK(BM_PaneAfterEdit100)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same edit with the pane hidden: what the pane adds is the difference.
void BM_EditWithoutPane100(benchmark::State& state) { EditPrices(state, false); }
BENCHMARK(BM_EditWithoutPane100)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunWindowBenchmarks(argc, argv); }
