// The main window's deal pane: made with the window, following the grid's
// current row and every change of the project, its place kept in the
// settings file.

#include <QAction>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>

#include "app/DealPane.h"
#include "app/MainWindow.h"
#include "platform/Command.h"
#include "platform/IniFile.h"
#include "platform/Settings.h"

namespace {

// The room the pane gets at start beside the grid, or below it.
constexpr int DealPaneWidth = 340;
constexpr int DealPaneBelowHeight = 240;
// Tall enough beside the grid to show a car's figures without scrolling.
constexpr int WindowHeightBesidePane = 600;

}  // namespace

void TMainWindow::CreateDealPane() {
  FDealPane = new TDealPane(this);
  addDockWidget(Qt::RightDockWidgetArea, FDealPane);
  QAction* toggle = FDealPane->toggleViewAction();
  toggle->setObjectName(QStringLiteral("DealDetails1"));
  toggle->setText(QStringLiteral("&Deal Details"));
  // The desktop's usual key for showing and hiding a side pane.
  toggle->setShortcut(QKeySequence(Qt::Key_F9));
  menuBar()->findChild<QMenu*>(QStringLiteral("View1"))->addAction(toggle);

  connect(this, &TMainWindow::ProjectChanged, this, Command([this](const QString&) { ShowCurrentDeal(); }));
  connect(FEvalGrid->selectionModel(), &QItemSelectionModel::currentChanged, this,
          Command(this, &TMainWindow::ShowCurrentDeal));
  // A hidden pane is not kept up to date: it catches up when it shows.
  connect(FDealPane, &QDockWidget::visibilityChanged, this, Command([this](bool visible) {
            if (visible) ShowCurrentDeal();
          }));
}

void TMainWindow::ShowCurrentDeal() {
  if (FDealPane->isHidden()) return;
  FDealPane->ShowDeal(Project, SelectedIndex());
}

void TMainWindow::RestoreWindowLayout() {
  const TSettings settings;
  const QByteArray state = settings.WindowState();
  if (!state.isEmpty()) restoreState(state);
  FDealPane->setVisible(settings.ShowDealDetails());
  // The pane's own item follows only panes on screen: the window is not yet.
  FDealPane->toggleViewAction()->setChecked(!FDealPane->isHidden());
  ShowCurrentDeal();
  // The window keeps the focus itself at start, as it did before it had a
  // pane: the keys act on the evaluation until the pane is clicked or
  // tabbed into.
  setFocus(Qt::OtherFocusReason);
  if (FDealPane->isHidden() || FDealPane->isFloating()) return;
  // The pane takes room of its own rather than the grid's.
  const Qt::DockWidgetArea area = dockWidgetArea(FDealPane);
  const bool beside = area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea;
  QSize size = beside ? QSize(width() + DealPaneWidth, std::max(height(), WindowHeightBesidePane))
                      : QSize(width(), height() + DealPaneBelowHeight);
  if (const QScreen* s = screen()) {
    size = size.boundedTo(s->availableGeometry().size());
    resize(size);
    move(s->availableGeometry().center() - rect().center());
  } else {
    resize(size);
  }
  if (beside && state.isEmpty()) resizeDocks({FDealPane}, {DealPaneWidth}, Qt::Horizontal);
}

void TMainWindow::SaveWindowLayout() {
  TSettings settings;
  const bool show = !FDealPane->isHidden();
  const QByteArray state = saveState();
  try {
    if (settings.ShowDealDetails() != show) settings.SetShowDealDetails(show);
    if (settings.WindowState() != state) settings.SetWindowState(state);
  } catch (const EIniFileException&) {
    // As with the recent-files list: a layout that cannot be kept is no
    // reason to hold up the closing window.
  }
}
