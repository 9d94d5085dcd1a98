// The main window's deal pane: made with the window, following the grid's
// current row and every change of the project, given room of its own, its
// place kept in the settings file.

#include <QAction>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <algorithm>

#include "app/DealPane.h"
#include "app/MainWindow.h"
#include "platform/Command.h"
#include "platform/IniFile.h"
#include "platform/Settings.h"

namespace {

// The room the pane gets beside the grid when it shows, or below it at start.
constexpr int DealPaneWidth = 340;
constexpr int DealPaneBelowHeight = 240;
// Tall enough beside the grid to show a car's figures without scrolling.
constexpr int WindowHeightBesidePane = 600;

}  // namespace

void TMainWindow::CreateDealPane() {
  FWidthWithoutPane = minimumWidth();
  FDealPane = new TDealPane(this);
  addDockWidget(Qt::RightDockWidgetArea, FDealPane);
  QAction* toggle = FDealPane->toggleViewAction();
  toggle->setObjectName(QStringLiteral("DealDetailsAction"));
  toggle->setText(QStringLiteral("&Deal Details"));
  // The desktop's usual key for showing and hiding a side pane.
  toggle->setShortcut(QKeySequence(Qt::Key_F9));
  QMenu* view = menuBar()->findChild<QMenu*>(QStringLiteral("ViewMenu"));
  view->insertAction(view->actions().value(0), toggle);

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
  connect(FDealPane, &QDockWidget::dockLocationChanged, this, Command([this] { MakeRoomForDealPane(true); }));
  connect(FDealPane, &QDockWidget::topLevelChanged, this, Command([this] { MakeRoomForDealPane(true); }));
}

void TMainWindow::ShowCurrentDeal() {
  if (FDealPane->isHidden()) return;
  FDealPane->ShowDeal(Project(), SelectedIndex());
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
  const int paneRoom =
      FDealPane->minimumSizeHint().width() + style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, this);
  setMinimumWidth(FWidthWithoutPane + (beside ? paneRoom : 0));
  if (!grow || !beside || isMaximized() || isFullScreen() || width() >= FWidthWithoutPane + DealPaneWidth) return;
  QSize size(FWidthWithoutPane + DealPaneWidth, height());
  if (const QScreen* s = screen()) size = size.boundedTo(s->availableGeometry().size());
  resize(size);
}

void TMainWindow::RestoreWindowLayout(const TSettings& settings) {
  const QByteArray state = settings.WindowState();
  const QSize keptSize = settings.WindowSize();
  const QScreen* s = screen();
  const QSize room = s ? s->availableGeometry().size() : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  // The panes' sizes in a kept layout go with the window's size it was left with.
  if (keptSize.isValid()) resize(keptSize.boundedTo(room).expandedTo(minimumSize()));
  const bool restored = !state.isEmpty() && restoreState(state);
  FDealPane->setVisible(settings.ShowDealDetails());
  // The pane's own item follows only panes on screen: the window is not yet.
  FDealPane->toggleViewAction()->setChecked(!FDealPane->isHidden());
  ShowCurrentDeal();
  // The grid keeps the keyboard at start: the keys act on the evaluation
  // until the pane is clicked or tabbed into.
  FEvalGrid->setFocus(Qt::OtherFocusReason);

  // The first time, the pane gets room of its own beside or below the grid.
  const bool beside = DealPaneBesideGrid();
  if (!restored && beside)
    resize(QSize(width() + DealPaneWidth, std::max(height(), WindowHeightBesidePane)).boundedTo(room));
  else if (!restored && !FDealPane->isHidden() && !FDealPane->isFloating())
    resize(QSize(width(), height() + DealPaneBelowHeight).boundedTo(room));
  MakeRoomForDealPane(false);
  if (s) move(s->availableGeometry().center() - rect().center());
  if (!restored && beside) resizeDocks({FDealPane}, {DealPaneWidth}, Qt::Horizontal);
}

void TMainWindow::SaveWindowLayout() {
  TSettings settings;
  const bool show = !FDealPane->isHidden();
  const QByteArray state = saveState();
  const QSize size = isMaximized() || isFullScreen() ? normalGeometry().size() : this->size();
  try {
    if (settings.ShowDealDetails() != show) settings.SetShowDealDetails(show);
    if (settings.WindowState() != state) settings.SetWindowState(state);
    if (settings.WindowSize() != size) settings.SetWindowSize(size);
  } catch (const EIniFileException&) {
    // As with the recent-files list: a layout that cannot be kept is no
    // reason to hold up the closing window.
  }
}
