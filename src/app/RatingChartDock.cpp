#include "app/RatingChartDock.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "core/Formatting.h"
#include "output/RatingChart.h"
#include "platform/Command.h"
#include "platform/FileDialogs.h"

namespace {

// A picture no narrower than this, whatever the dock's width.
constexpr int LeastImageWidth = 640;
const QSize FirstSize(520, 420);

}  // namespace

TRatingChartDock::TRatingChartDock(const TProject& project, QWidget* parent)
    : QDockWidget(QStringLiteral("Rating Chart"), parent), FProject(project) {
  setObjectName(QStringLiteral("RatingChartDock"));
  auto* body = new QWidget(this);
  auto* column = new QVBoxLayout(body);
  column->setContentsMargins(4, 4, 4, 4);
  auto* buttons = new QHBoxLayout;
  auto* save = new QPushButton(QStringLiteral("Save Chart As..."), body);
  save->setObjectName(QStringLiteral("SaveChartBtn"));
  connect(save, &QPushButton::clicked, this, Command(this, &TRatingChartDock::SaveChartAsClick));
  buttons->addWidget(save);
  buttons->addStretch(1);
  column->addLayout(buttons);
  FChart = new TRatingChart(project, body);
  auto* scroll = new QScrollArea(body);
  scroll->setWidget(FChart);
  scroll->setWidgetResizable(true);
  column->addWidget(scroll, 1);
  setWidget(body);
}

void TRatingChartDock::ProjectChanged() { FChart->ProjectChanged(); }

void TRatingChartDock::ShowChart() {
  if (!FShownBefore) {
    FShownBefore = true;
    setFloating(true);
    resize(FirstSize);
    // Beside the main window where the screen has room, else as far right as it does.
    if (const QWidget* main = parentWidget()) {
      QPoint place = main->frameGeometry().topRight() + QPoint(8, 0);
      if (const QScreen* screen = main->screen()) {
        const QRect room = screen->availableGeometry();
        place.setX(std::max(room.left(), std::min(place.x(), room.right() - FirstSize.width())));
        place.setY(std::max(room.top(), std::min(place.y(), room.bottom() - FirstSize.height())));
      }
      move(place);
    }
  }
  show();
  raise();
}

void TRatingChartDock::SaveChartAsClick() {
  TFileDialogRequest request;
  request.Kind = TFileDialogKind::Save;
  request.Title = QStringLiteral("Save Chart As");
  request.Filter = QStringLiteral("PNG Images|*.png|SVG Images|*.svg");
  request.DefaultExt = QStringLiteral("png");
  request.OverwritePrompt = true;
  const std::string project = ExtractFileName(FProject.ProjectFileName);
  request.FileName = project.empty()
                         ? QStringLiteral("*.png")
                         : QString::fromStdString(project.substr(0, project.rfind('.'))) + QStringLiteral(" chart.png");
  const std::optional<QString> path = ExecFileDialog(request);
  if (!path) return;
  SaveChartImage(*path, FProject, std::max(LeastImageWidth, FChart->width()), FChart->palette());
}
