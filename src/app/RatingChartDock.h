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

  TRatingChart* Chart() const { return FChart; }
  // Draws the changed project; connected to the project document's Changed.
  void ProjectChanged();
  // "Save Chart As...": PNG or SVG, by the name's extension.
  void SaveChartAsClick();
  // Shows the dock; the first time docked in the main window, in a tab
  // beside `companion` (the deal pane) where that is docked and shown.
  void ShowChart(QDockWidget* companion = nullptr);
  // What the bars show, as the "Shows" list chooses it.
  void SetMeasure(TChartMeasure measure);
  // The user chose another measure in the list.
  std::function<void(TChartMeasure measure)> OnMeasureChange;

 private:
  const TProject& FProject;
  TRatingChart* FChart = nullptr;
  QComboBox* FMeasureCombo = nullptr;
  bool FShownBefore = false;
};
