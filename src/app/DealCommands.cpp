// The main window's deal pane: made with the window, following the grid's
// current row and every change of the project, given room of its own, its
// place kept in the settings file.

#include <QAction>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <algorithm>
#include <vector>

#include "app/DealPane.h"
#include "app/MainWindow.h"
#include "app/RatingChartDock.h"
#include "core/GridText.h"
#include "platform/Command.h"
#include "platform/IniFile.h"
#include "platform/Settings.h"
#include "widgets/ScreenPlacement.h"

namespace {

// The room the pane gets beside the grid when it shows, or below it at start.
constexpr int DealPaneWidth = 340;
constexpr int DealPaneBelowHeight = 240;
// Tall enough beside the grid to show a car's figures without scrolling.
constexpr int WindowHeightBesidePane = 600;

// The width the pane takes beside the grid, the splitter included.
int DealPaneRoom(const QWidget& window, const TDealPane& pane) {
  return pane.minimumSizeHint().width() +
         window.style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, &window);
}

}  // namespace

void TMainWindow::CreateDealPane() {
  FWidthWithoutPane = minimumWidth();
  FDealPane = new TDealPane(this);
  addDockWidget(Qt::RightDockWidgetArea, FDealPane);
  QAction* toggle = FDealPane->toggleViewAction();
  toggle->setObjectName(QStringLiteral("DealDetailsAction"));
  toggle->setText(tr("&Deal Details"));
  // The desktop's usual key for showing and hiding a side pane.
  toggle->setShortcut(QKeySequence(Qt::Key_F9));
  QMenu* view = menuBar()->findChild<QMenu*>(QStringLiteral("ViewMenu"));
  view->insertAction(view->actions().value(0), toggle);

  FDealPane->OnDetailsClick = Command(this, &TMainWindow::EditDetailsClick);
  FDealPane->OnAssumptionsClick = Command(this, &TMainWindow::EditAssumptionsClick);
  FDealPane->OnOpenListingClick = Command(this, &TMainWindow::OpenListingClick);
  connect(FDocument, &TProjectDocument::Changed, this, Command([this] { ShowCurrentDeal(); }));
  connect(FEvalGrid->selectionModel(), &QItemSelectionModel::currentChanged, this,
          Command(this, &TMainWindow::ShowCurrentDeal));
  // A hidden pane is not kept up to date: it catches up when it shows.
  connect(FDealPane, &QDockWidget::visibilityChanged, this, Command([this](bool visible) {
            if (visible) ShowCurrentDeal();
            MakeRoomForDealPane(false);
          }));
  // Shown, docked or floated by the user: room for it, if need be.
  connect(toggle, &QAction::triggered, this, Command([this] { MakeRoomForDealPane(true); }));
  // Only the user's moves count: a kept layout, put back before the window
  // shows, keeps the window's kept size.
  const auto moved = Command([this] { MakeRoomForDealPane(isVisible()); });
  connect(FDealPane, &QDockWidget::dockLocationChanged, this, moved);
  connect(FDealPane, &QDockWidget::topLevelChanged, this, moved);
}

void TMainWindow::ShowCurrentDeal() {
  if (FDealPane->isHidden() || FDealWaitsForProject) return;
  FDealPane->ShowDeal(Project(), SelectedIndex(), CurrentDistanceUnit());
}

bool TMainWindow::DealPaneBesideGrid() const {
  if (FDealPane->isHidden() || FDealPane->isFloating()) return false;
  const Qt::DockWidgetArea area = dockWidgetArea(FDealPane);
  return area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea;
}

void TMainWindow::MakeRoomForDealPane(bool grow) {
  // Beside the grid the pane has room of its own, so that neither the
  // status panel nor the pane is squeezed; below the grid it takes the
  // grid's room.
  const bool beside = DealPaneBesideGrid();
  setMinimumWidth(
      std::min(FWidthWithoutPane + (beside ? DealPaneRoom(*this, *FDealPane) : 0), ClientRoom(*this).width()));
  if (!grow || !beside || isMaximized() || isFullScreen() || width() >= FWidthWithoutPane + DealPaneWidth) return;
  resize(QSize(FWidthWithoutPane + DealPaneWidth, height()).boundedTo(ClientRoom(*this)));
}

void TMainWindow::RestoreWindowLayout(const TSettings& settings) {
  const QByteArray state = settings.WindowState();
  const QSize keptSize = settings.WindowSize();
  const QSize room = ClientRoom(*this);
  // The panes' sizes in a kept layout go with the window's size it was left with.
  if (keptSize.isValid()) resize(keptSize.boundedTo(room).expandedTo(minimumSize()));
  const bool restored = !state.isEmpty() && restoreState(state);
  FDealPane->setVisible(settings.ShowDealDetails());
  FRatingChartDock->SetMeasure(settings.ChartShowsCostPerYear() ? TChartMeasure::CostPerYear : TChartMeasure::Rating);
  // The pane's own item follows only panes on screen: the window is not yet.
  FDealPane->toggleViewAction()->setChecked(!FDealPane->isHidden());
  ShowCurrentDeal();
  // The grid keeps the keyboard at start: the keys act on the evaluation
  // until the pane is clicked or tabbed into.
  FEvalGrid->setFocus(Qt::OtherFocusReason);
  // Column widths the user chose; otherwise those of the font.
  if (const QList<int> widths = settings.ColumnWidths(); widths.size() == EvalGridColCount - 1) {
    QList<int> all = FEvalGrid->ColWidths().mid(0, 1) + widths;
    FEvalGrid->SetColWidths(std::vector<int>(all.begin(), all.end()));
  }

  // A screen too narrow for the pane beside the grid: it goes below the grid.
  if (DealPaneBesideGrid() && FWidthWithoutPane + DealPaneRoom(*this, *FDealPane) > room.width())
    addDockWidget(Qt::BottomDockWidgetArea, FDealPane);
  // The first time, the pane gets room of its own beside or below the grid.
  const bool beside = DealPaneBesideGrid();
  if (!restored && beside)
    resize(QSize(width() + DealPaneWidth, std::max(height(), WindowHeightBesidePane)).boundedTo(room));
  else if (!restored && !FDealPane->isHidden() && !FDealPane->isFloating())
    resize(QSize(width(), height() + DealPaneBelowHeight).boundedTo(room));
  MakeRoomForDealPane(false);
  // Inside the screen's available area, frame and all, where it was left if
  // that is still on the screen.
  PlaceInside(*this, size(), settings.WindowPosition());
  for (QDockWidget* pane : std::initializer_list<QDockWidget*>{FDealPane, FRatingChartDock})
    if (pane->isFloating()) PlaceInside(*pane, pane->size(), pane->pos());
  if (!restored && beside) resizeDocks({FDealPane}, {DealPaneWidth}, Qt::Horizontal);
}

void TMainWindow::SaveWindowLayout() {
  TSettings settings;
  const bool show = !FDealPane->isHidden();
  const QByteArray state = saveState();
  const bool normal = !isMaximized() && !isFullScreen();
  const QSize size = normal ? this->size() : normalGeometry().size();
  try {
    if (settings.ShowDealDetails() != show) settings.SetShowDealDetails(show);
    if (settings.WindowState() != state) settings.SetWindowState(state);
    if (settings.WindowSize() != size) settings.SetWindowSize(size);
    if (normal && settings.WindowPosition() != pos()) settings.SetWindowPosition(pos());
    if (FEvalGrid->ColWidthsSetByUser()) {
      const QList<int> widths = FEvalGrid->ColWidths().mid(1);
      if (settings.ColumnWidths() != widths) settings.SetColumnWidths(widths);
    }
  } catch (const EIniFileException&) {
    // As with the recent-files list: a layout that cannot be kept is no
    // reason to hold up the closing window.
  }
}
