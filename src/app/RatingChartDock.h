#pragma once
// The rating chart beside the grid: a dock that follows every change of the
// project, scrolls when the bars outgrow it, and saves the chart as a
// picture.

#include <QDockWidget>
#include <functional>

#include "core/Project.h"
#include "output/RatingChart.h"

class QComboBox;

class TRatingChartDock : public QDockWidget {
  Q_OBJECT

 public:
  TRatingChartDock(const TProject& project, QWidget* parent = nullptr);

  // The chart, made with the dock's body the first time the dock shows (or
  // the chart is asked for): a chart nobody opens costs the start nothing.
  TRatingChart* Chart();
  // The vehicle chosen on the chart (a click, Enter or Space on a bar).
  std::function<void(int index)> OnVehicleClick;
  // Draws the changed project, or the project in new colours; connected to
  // the project document's Changed. A chart not yet made has nothing to draw.
  void ProjectChanged();
  void setVisible(bool visible) override;
  // "Save Chart As...": PNG or SVG, by the name's extension.
  void SaveChartAsClick();
  // Shows the dock; the first time docked in the main window, in a tab
  // beside `companion` (the deal pane) where that is docked and shown.
  void ShowChart(QDockWidget* companion = nullptr);
  // What the bars show, as the "Shows" list chooses it (kept for the chart
  // until it is made).
  void SetMeasure(TChartMeasure measure);
  // The user chose another measure in the list.
  std::function<void(TChartMeasure measure)> OnMeasureChange;

 private:
  void MakeBody();

  const TProject& FProject;
  TRatingChart* FChart = nullptr;
  QComboBox* FMeasureCombo = nullptr;
  TChartMeasure FMeasure = TChartMeasure::Rating;
  bool FShownBefore = false;
};
