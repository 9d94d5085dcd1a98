// Drawing the rating chart of a full project, as a paint of the chart and
// as a saved picture do, by rating and by cost per year.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>

#include "FullProject.h"
#include "output/RatingChart.h"

namespace {

void DrawChart100(benchmark::State& state, TChartMeasure measure) {
  const TProject project = FullProject();
  const QRect area(0, 0, 640, ChartHeight(project));
  QImage image(area.size(), QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&image);
    DrawRatingChart(painter, area, project, -1, measure);
  }
}

void BM_DrawChart100(benchmark::State& state) { DrawChart100(state, TChartMeasure::Rating); }
BENCHMARK(BM_DrawChart100)->Unit(benchmark::kMillisecond);

// Every car's cost of ownership worked out for each paint.
void BM_DrawChartCostPerYear100(benchmark::State& state) { DrawChart100(state, TChartMeasure::CostPerYear); }
BENCHMARK(BM_DrawChartCostPerYear100)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
