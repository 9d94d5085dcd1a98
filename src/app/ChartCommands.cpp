// The main window's rating chart: its dock made hidden with the window (the
// chart itself once it first shows), following every change of the project,
// and shown or hidden from the View menu.

#include <QAction>

#include "app/DealPane.h"
#include "app/MainWindow.h"
#include "app/RatingChartDock.h"
#include "platform/Command.h"
#include "platform/IniFile.h"
#include "platform/Settings.h"
#include "widgets/DrawGrid.h"

void TMainWindow::CreateRatingChart() {
  FRatingChartDock = new TRatingChartDock(Project(), this);
  addDockWidget(Qt::RightDockWidgetArea, FRatingChartDock);
  FRatingChartDock->hide();
  connect(FDocument, &TProjectDocument::Changed, FRatingChartDock,
          Command(FRatingChartDock, &TRatingChartDock::ProjectChanged));
  FRatingChartDock->OnVehicleClick =
      Command([this](int index) { FEvalGrid->SetCurrentCell(FEvalGrid->Col(), index + 1); });
  // The choice is kept for the next start; one that cannot be kept is no
  // reason to trouble the user, as with the window's layout.
  FRatingChartDock->OnMeasureChange = Command([](TChartMeasure measure) {
    try {
      TSettings().SetChartShowsCostPerYear(measure == TChartMeasure::CostPerYear);
    } catch (const EIniFileException&) {
    }
  });
  // The View menu's entry is ticked while the chart shows.
  if (auto* action = findChild<QAction*>(QStringLiteral("RatingChartAction"))) {
    action->setCheckable(true);
    connect(FRatingChartDock, &QDockWidget::visibilityChanged, action, &QAction::setChecked);
  }
}

void TMainWindow::RatingChartClick() {
  if (FRatingChartDock->isVisible())
    FRatingChartDock->hide();
  else
    FRatingChartDock->ShowChart(FDealPane);
}
