#pragma once
// The rating chart beside the grid: a dock that follows every change of the
// project, scrolls when the bars outgrow it, and saves the chart as a
// picture.

#include <QDockWidget>
#include <functional>

#include "core/Project.h"

class TRatingChart;

class TRatingChartDock : public QDockWidget {
  Q_OBJECT

 public:
  TRatingChartDock(const TProject& project, QWidget* parent = nullptr);

  TRatingChart* Chart() const { return FChart; }
  // Draws the changed project; connected to the project document's Changed.
  void ProjectChanged();
  // "Save Chart As...": PNG or SVG, by the name's extension.
  void SaveChartAsClick();
  // Shows the dock, on its first showing as a window of its own beside the
  // main window, which is too narrow to share.
  void ShowChart();

 private:
  const TProject& FProject;
  TRatingChart* FChart = nullptr;
  bool FShownBefore = false;
};
