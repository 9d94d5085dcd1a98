#pragma once
// The rating chart: one horizontal bar per vehicle, best (lowest) rating at
// the top, each bar in its band's colour as the grid colours the row,
// labelled with the vehicle's number, description and rating; the two band
// limits as lines, the best buy marked. It draws the project's own ratings
// and bands: nothing is rated here.
//
// It can show each car's cost of ownership a year instead (core/Ownership.h,
// as the deal pane shows it): the lowest at the top, the bars coloured by
// the thirds of the costs' range as the rating's bands are by the ratings',
// the cheapest to own marked.

#include <QFontMetrics>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "core/Project.h"
#include "core/Rating.h"

class QPainter;

// What the bars measure.
enum class TChartMeasure { Rating, CostPerYear };

struct TChartBar {
  int Index = 0;     // in the project's table
  double Value = 0;  // the rating, or the cost a year
  TRatingBand Band = TRatingBand::Best;
  bool BestBuy = false;  // the lowest value (every vehicle that shares it)
};

// The bars from the lowest value to the highest; equal values keep the
// table's order.
std::vector<TChartBar> ChartBars(const TProject& project, TChartMeasure measure = TChartMeasure::Rating);
// "3 Old estate", the bar's label.
QString ChartBarLabel(const TProject& project, const TChartBar& bar);
// What a screen reader says of a bar: "3, Old estate, $1628.48 per unit,
// Worst band, best buy".
QString ChartBarSpeech(const TProject& project, const TChartBar& bar, TChartMeasure measure = TChartMeasure::Rating);

// Where the band limits' labels go above the bars of a chart drawn in
// `area`, the limits' lines being at x = bestX and worstX: the best's on the
// first row, ending left of its line, the worst's on the second, starting
// right of its own; both inside the chart.
struct TChartLimitLabels {
  QString BestText, WorstText;
  QRect Best, Worst;
};
TChartLimitLabels ChartLimitLabels(const QRect& area, const TProject& project, int bestX, int worstX,
                                   const QFontMetrics& metrics, TChartMeasure measure = TChartMeasure::Rating);

// Height of one bar's row, as the grid's rows.
inline constexpr int ChartRowHeight = 22;
// The height the chart needs for all its bars at any width.
int ChartHeight(const TProject& project);
// The bar under a point of a chart drawn in `area`: its place among the
// bars, or -1.
int ChartBarAt(const TProject& project, const QRect& area, const QPoint& point);
// The row of the bar at `place` in a chart drawn in `area`.
QRect ChartBarRow(const QRect& area, int place);

// Draws the chart into `area` in the colours of the grid's colour set;
// `focusPlace` is the bar to frame as the keyboard's (-1: none).
void DrawRatingChart(QPainter& painter, const QRect& area, const TProject& project, int focusPlace = -1,
                     TChartMeasure measure = TChartMeasure::Rating);

// Writes the chart, all its bars, `width` pixels wide: SVG when the name
// ends in ".svg", PNG otherwise. The file is replaced whole, but never the
// project's own file or another project (WriteExportFile); throws
// EInOutError.
void SaveChartImage(const QString& path, const TProject& project, int width,
                    TChartMeasure measure = TChartMeasure::Rating);

// The chart as a control. A click on a bar, or Enter or Space on the bar the
// arrow keys reach, makes that vehicle the chosen one (OnVehicleClick).
// Screen readers see a list with one item per bar.
class TRatingChart : public QWidget {
  Q_OBJECT

 public:
  TRatingChart(const TProject& project, QWidget* parent = nullptr);

  const TProject& Project() const { return FProject; }
  // Draws the project anew; call after every change of it.
  void ProjectChanged();
  // The bar the arrow keys are on (its place among the bars), or -1.
  int FocusPlace() const { return FFocusPlace; }
  // Chooses the vehicle of the bar at `place`, as a click on it does.
  void ActivateBar(int place);
  // What the bars show; the rating until told otherwise.
  TChartMeasure Measure() const { return FMeasure; }
  void SetMeasure(TChartMeasure measure);

  // The vehicle chosen, by its index in the project's table.
  std::function<void(int index)> OnVehicleClick;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void SetFocusPlace(int place);

  const TProject& FProject;
  int FFocusPlace = -1;
  TChartMeasure FMeasure = TChartMeasure::Rating;
};
