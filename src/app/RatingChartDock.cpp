#include "app/RatingChartDock.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "core/Formatting.h"
#include "output/RatingChart.h"
#include "platform/Command.h"
#include "platform/FileDialogs.h"
#include "widgets/ScreenPlacement.h"

namespace {

// A picture no narrower than this, whatever the dock's width.
constexpr int LeastImageWidth = 640;
// The width the chart gets the first time it shows, where the screen has room.
constexpr int ChartWidth = 560;

}  // namespace

TRatingChartDock::TRatingChartDock(const TProject& project, QWidget* parent)
    : QDockWidget(tr("Rating Chart"), parent), FProject(project) {
  setObjectName(QStringLiteral("RatingChartDock"));
  // A chart the kept layout shows has its place already.
  connect(this, &QDockWidget::visibilityChanged, this, Command([this](bool visible) { FShownBefore |= visible; }));
}

TRatingChart* TRatingChartDock::Chart() {
  MakeBody();
  return FChart;
}

void TRatingChartDock::setVisible(bool visible) {
  // Made before it shows, so that the dock takes the body's room at once.
  if (visible) MakeBody();
  QDockWidget::setVisible(visible);
}

void TRatingChartDock::MakeBody() {
  if (FChart) return;
  auto* body = new QWidget(this);
  auto* column = new QVBoxLayout(body);
  column->setContentsMargins(4, 4, 4, 4);
  auto* buttons = new QHBoxLayout;
  auto* save = new QPushButton(tr("Save Chart As..."), body);
  save->setObjectName(QStringLiteral("SaveChartBtn"));
  connect(save, &QPushButton::clicked, this, Command(this, &TRatingChartDock::SaveChartAsClick));
  buttons->addWidget(save);
  buttons->addStretch(1);
  FMeasureCombo = new QComboBox(body);
  FMeasureCombo->setObjectName(QStringLiteral("ChartMeasureCombo"));
  // In the order of TChartMeasure.
  FMeasureCombo->addItems({tr("Rating (cost/unit)"), tr("Cost per year")});
  auto* shows = new QLabel(tr("Shows:"), body);
  shows->setBuddy(FMeasureCombo);
  buttons->addWidget(shows);
  buttons->addWidget(FMeasureCombo);
  connect(FMeasureCombo, &QComboBox::activated, this, Command([this](int index) {
            const auto measure = static_cast<TChartMeasure>(index);
            SetMeasure(measure);
            if (OnMeasureChange) OnMeasureChange(measure);
          }));
  column->addLayout(buttons);
  FChart = new TRatingChart(FProject, body);
  SetMeasure(FMeasure);
  FChart->OnVehicleClick = [this](int index) {
    if (OnVehicleClick) OnVehicleClick(index);
  };
  auto* scroll = new QScrollArea(body);
  scroll->setWidget(FChart);
  scroll->setWidgetResizable(true);
  column->addWidget(scroll, 1);
  setWidget(body);
}

void TRatingChartDock::ProjectChanged() {
  if (FChart) FChart->ProjectChanged();
}

void TRatingChartDock::SetMeasure(TChartMeasure measure) {
  FMeasure = measure;
  if (!FChart) return;  // the body takes it when it is made
  FMeasureCombo->setCurrentIndex(static_cast<int>(measure));
  FChart->SetMeasure(measure);
}

void TRatingChartDock::ShowChart(QDockWidget* companion) {
  auto* window = qobject_cast<QMainWindow*>(parentWidget());
  const bool first = !FShownBefore;
  if (first && window) {
    // Docked, never a window over others: in a tab beside the pane that
    // already has the room, else on the right of the grid.
    setFloating(false);
    if (companion && !companion->isHidden() && !companion->isFloating())
      window->tabifyDockWidget(companion, this);
    else
      window->addDockWidget(Qt::RightDockWidgetArea, this);
  }
  show();
  raise();
  // The bars want more room than a pane's text: the window grows by what
  // the screen can spare, the rest of the window keeping its width.
  if (first && window && !window->isMaximized() && !window->isFullScreen() && width() < ChartWidth) {
    const int more = std::min(ChartWidth - width(), ClientRoom(*window).width() - window->width());
    if (more > 0) {
      window->resize(window->width() + more, window->height());
      window->resizeDocks({this}, {width() + more}, Qt::Horizontal);
      PlaceInside(*window, window->size(), window->pos());
    }
  }
}

void TRatingChartDock::SaveChartAsClick() {
  TFileDialogRequest request;
  request.Kind = TFileDialogKind::Save;
  request.Title = tr("Save Chart As");
  request.Filter = tr("PNG Images|*.png|SVG Images|*.svg");
  request.DefaultExt = QStringLiteral("png");
  request.OverwritePrompt = true;
  const std::string project = ExtractFileName(FProject.ProjectFileName);
  request.FileName = project.empty() ? QStringLiteral("*.png")
                                     : QString::fromStdString(project.substr(0, project.rfind('.'))) +
                                           tr(" chart.png", "file name after the project's");
  const std::optional<QString> path = ExecFileDialog(request);
  if (!path) return;
  SaveChartImage(*path, FProject, std::max(LeastImageWidth, FChart->width()), FChart->Measure());
}
