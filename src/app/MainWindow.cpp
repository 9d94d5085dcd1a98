/*
 * Builds the main window around one project document and turns menu, button and grid events into
 * changes of that document. A command that changes the project passes an edit to
 * ApplyProjectChange; the document's Changed signal leads back to ShowProjectChange, which
 * refreshes labels, current row, grid and commands. Grid rows count vehicles from 1, while the
 * project's indexes count from 0. Settings take a second path: UseUnitSetting and UseColorSetting
 * apply them and redraw what depends on them. The window's first activation starts the welcome
 * flow, unless a project is to be opened at start.
 */
#include "app/MainWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QVBoxLayout>
#include <algorithm>

#include "app/AboutDialog.h"
#include "app/BandLegend.h"
#include "app/DealPane.h"
#include "app/RatingChartDock.h"
#include "core/Formatting.h"
#include "core/GridText.h"
#include "entry/OwnershipDialogs.h"
#include "entry/VehicleWizard.h"
#include "help/ChmHelper.h"
#include "output/CarClipboard.h"
#include "output/PrintedReport.h"
#include "output/RatingChart.h"
#include "platform/Application.h"
#include "platform/Command.h"
#include "platform/Dialogs.h"
#include "platform/ModalDialogs.h"
#include "platform/PrinterChannel.h"
#include "platform/PrinterSetup.h"
#include "platform/QtText.h"
#include "platform/Settings.h"
#include "platform/UnitSettings.h"
#include "welcome/OptionsDialog.h"
#include "welcome/WelcomeDialog.h"
#include "widgets/RecentFilesMenu.h"

// The dialog members receive functions that make the dialogs, not finished dialogs. The order of
// the steps in the body matters: the document exists before its signals are connected, and the
// grid, status boxes, menus and panes exist before FormCreate makes the first project change,
// whose handlers use them.
TMainWindow::TMainWindow(QWidget* parent)
    : QMainWindow(parent),
      FCarEditDlg([this] { return new TCarEditDlg(this); }),
      FCarAboutDlg([this] { return new TCarAboutDlg(this); }),
      FWelcomeDlg([this] { return new TWelcomeDlg(this); }),
      FCarOptionsDlg([this] { return MakeOptionsDialog(); }),
      FCarDetailsDlg([this] { return new TCarDetailsDlg(this); }),
      FAssumptionsDlg([this] { return new TAssumptionsDlg(this); }) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Velmora"));
  auto* client = new QWidget(this);
  setCentralWidget(client);
  FDocument = new TProjectDocument(this);
  // The units, the colour set and the window's layout come from one reading
  // of the settings; the units first, since the grid and the status boxes
  // are measured for their texts.
  const TSettings settings;
  UseUnitSettings(settings);
  CreateToolButtons();
  CreateEvalGrid();
  CreateStatusPanel();
  auto* column = new QVBoxLayout(client);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(FToolPanel);
  column->addWidget(FEvalGrid, 1);
  column->addWidget(FStatusPanel);
  CreateMainMenu();
  CreateGridMenu();
  CreateUndoCommands();
  // The window follows the document first; the panes follow it after.
  connect(FDocument, &TProjectDocument::Changed, this, Command(this, &TMainWindow::ShowProjectChange));
  connect(FDocument, &TProjectDocument::ModifiedChanged, this, Command(this, &TMainWindow::ShowModified));
  connect(FDocument, &TProjectDocument::FileNameChanged, this, Command([this] { ShowProjectName(); }));
  UseColorSetting(settings);
  PlaceWindow();
  CreateDealPane();
  FChmHelper = std::make_unique<TCHMHelper>(this);
  CreateReopenMenu();
  CreateRatingChart();
  FormCreate();
  RestoreWindowLayout(settings);
}

TMainWindow::~TMainWindow() {
  // Hiding and taking apart the window's parts signals to the pane's
  // handlers; they must not run on a window that is half gone.
  FDealPane->disconnect(this);
  FEvalGrid->selectionModel()->disconnect(this);
}

void TMainWindow::MakeDialogs() {
  FCarEditDlg.Get();
  FCarAboutDlg.Get();
  FWelcomeDlg.Get();
  FCarOptionsDlg.Get();
  FCarDetailsDlg.Get();
  FAssumptionsDlg.Get();
}

TCarOptionsDlg* TMainWindow::MakeOptionsDialog() {
  auto* dialog = new TCarOptionsDlg(this);
  // Applied colours show at once, behind the dialog that stays open.
  connect(dialog, &TCarOptionsDlg::OptionsApplied, this, Command([this] { UseColorSetting(TSettings()); }));
  // Each handler reads a new TSettings, so it gets the values stored when the options are applied
  // rather than those read when the window was made.
  connect(dialog, &TCarOptionsDlg::OptionsApplied, this, Command([this] { UseUnitSetting(TSettings()); }));
  return dialog;
}

void TMainWindow::UseUnitSetting(const TSettings& settings) {
  const TDistanceUnit unit = CurrentDistanceUnit();
  // A copy: the settings change the format it is taken from.
  const TMoneyFormat money = CurrentMoneyFormat();  // NOLINT(performance-unnecessary-copy-initialization)
  // Measured while the old units still apply: ShowUnits compares these widths with the grid's to
  // tell which columns were left at the font's width.
  const TEvalGridSizes before = EvalGridSizesFor(FEvalGrid->font());
  UseUnitSettings(settings);
  // Applying the options with only other settings changed stops here, so nothing is measured or
  // redrawn for the units.
  if (CurrentDistanceUnit() != unit || !(CurrentMoneyFormat() == money)) ShowUnits(before);
}

// Redraws everything whose text depends on the units. It uses the chart dock without a null test,
// unlike ShowColorSet, so it may run only once the constructor has made the dock.
void TMainWindow::ShowUnits(const TEvalGridSizes& before) {
  // Widths the user chose stay; the others are the font's for the new texts.
  if (!FEvalGrid->ColWidthsSetByUser()) {
    const TEvalGridSizes after = EvalGridSizesFor(FEvalGrid->font());
    QList<int> widths = FEvalGrid->ColWidths();
    // A column still at its old font width takes the new one; any other keeps its width. If the
    // font's width goes from 80 to 95, a column at 80 becomes 95 and a column at 120 stays at 120.
    // The test on the size guards against a grid with fewer columns than EvalGridColCount.
    for (int col = 0; col < EvalGridColCount && col < widths.size(); ++col)
      if (widths[col] == before.ColWidths[static_cast<std::size_t>(col)])
        widths[col] = after.ColWidths[static_cast<std::size_t>(col)];
    if (widths != FEvalGrid->ColWidths()) FEvalGrid->SetColWidths(std::vector<int>(widths.begin(), widths.end()));
  }
  FEvalGrid->InvalidateGrid();
  FEvalGrid->horizontalHeader()->viewport()->update();
  PlaceStatusBoxes();
  PlaceLegend();
  // The minimum only grows: with a minimum of 600 and a status panel that needs 560, it stays 600.
  setMinimumWidth(std::max(minimumWidth(), FStatusPanel->minimumWidth()));
  ShowRatingLabels();
  ShowCurrentDeal();
  FRatingChartDock->ProjectChanged();
}

// Choosing the set is kept apart from showing it, so that a change of the desktop's palette can
// call ShowColorSet alone, without reading the settings.
void TMainWindow::UseColorSetting(const TSettings& settings) {
  SetColorSet(settings.ColorSet());
  ShowColorSet();
}

void TMainWindow::ShowColorSet() {
  // The standard set follows the desktop's palette, light or dark.
  SetPaletteTone(ToneOfWindowColor(RgbOf(palette().color(QPalette::Window))));
  const TGridLook look = GridLook();
  FEvalGrid->Color = ColorOf(look.Cell);
  FEvalGrid->TextColor = ColorOf(look.CellText);
  FEvalGrid->FixedColor = ColorOf(look.Fixed);
  FEvalGrid->FixedTextColor = ColorOf(look.FixedText);
  FEvalGrid->LineColor = ColorOf(look.Lines);
  // A current cell without a vehicle: the set's own selection, or the desktop's.
  QPalette pal = palette();
  // The palette starts from the window's, not the grid's, so a selection colour left by an earlier
  // set is dropped when the new set has none.
  if (look.EmptySelection) {
    pal.setColor(QPalette::Highlight, ColorOf(*look.EmptySelection));
    // The text colour is picked for contrast: white on a dark selection, black on a light one.
    const bool dark = ToneOfWindowColor(*look.EmptySelection) == TPaletteTone::Dark;
    pal.setColor(QPalette::HighlightedText, dark ? Qt::white : Qt::black);
  }
  FEvalGrid->setPalette(pal);
  PlaceLegend();
  setMinimumWidth(std::max(minimumWidth(), FStatusPanel->minimumWidth()));
  FEvalGrid->InvalidateGrid();
  FEvalGrid->horizontalHeader()->viewport()->update();
  FEvalGrid->verticalHeader()->viewport()->update();
  // The constructor applies the colours before it makes the chart dock, hence the null test.
  if (FRatingChartDock) FRatingChartDock->ProjectChanged();
}

// --- The project as the user sees it ---------------------------------------

namespace {
// A status value names itself to screen readers ("Best rating: $788.84"), so
// it is understood when read on its own.
void ShowStatus(QLabel* value, const QString& text) {
  value->setText(text);
  // The caption is kept in the accessible description and the name is rebuilt from it each time,
  // so repeated updates don't pile up in the name.
  value->setAccessibleName(value->accessibleDescription() + QStringLiteral(": ") + text);
}
}  // namespace

// The edit is handed over rather than run on the project here, and the window is brought up to
// date by the document's signals. The row selected before the change goes along with it.
void TMainWindow::ApplyProjectChange(TProjectChange change, const TProjectDocument::TTableEdit& edit, int vehicle) {
  FDocument->Change(change, edit, vehicle, SelectedIndex());
}

void TMainWindow::ShowProjectChange(const QString&, int vehicle) {
  ShowRatingLabels();
  ShowCurrentVehicle(vehicle);
  FEvalGrid->InvalidateGrid();
  // Comes after ShowCurrentVehicle, since it reads the current row, which that call may have
  // moved.
  EnableVehicleCommands();
  ShowUndoCommands();
}

void TMainWindow::UndoClick() { FDocument->Undo(); }

void TMainWindow::RedoClick() { FDocument->Redo(); }

void TMainWindow::ShowUndoCommands() {
  // Where the command is possible its caption names the change: "&Undo %1" with the text "Sort"
  // becomes "&Undo Sort". Otherwise the bare caption returns, so no stale name stays on a disabled
  // action.
  const auto show = [](QAction* action, const QString& caption, const QString& named, bool can, const QString& what) {
    action->setEnabled(can);
    action->setText(can ? named.arg(what) : caption);
  };
  const TProjectHistory& history = FDocument->History();
  show(FUndoAction, tr("&Undo"), tr("&Undo %1"), history.canUndo(), history.undoText());
  show(FRedoAction, tr("&Redo"), tr("&Redo %1"), history.canRedo(), history.redoText());
}

// Goes to the row of the given vehicle, or stays on the current row when the index is not valid,
// and keeps the result within the vehicles' rows. Index 4 of 6 vehicles gives row 5; a current row
// of 6 with 3 vehicles left gives row 3. An empty project gives row 1, since the upper bound
// passed to clamp must not fall below the lower.
void TMainWindow::ShowCurrentVehicle(int vehicle) {
  const int wanted = IsValidIndex(vehicle) ? vehicle + 1 : FEvalGrid->Row();
  const int row = std::clamp(wanted, 1, std::max(1, Project().VehicleCount));
  if (row != FEvalGrid->Row()) FEvalGrid->SetCurrentCell(FEvalGrid->Col(), row);
  FEvalGrid->ShowCurrentCell();
}

void TMainWindow::EnableVehicleCommands() {
  // In an empty project the grid may still stand on row 1, which is index 0, so the index is
  // checked against the project rather than the row alone.
  const bool any = IsValidIndex(SelectedIndex());
  for (QAction* action : FVehicleActions) action->setEnabled(any);
  for (QWidget* button : FVehicleButtons) button->setEnabled(any);
}

void TMainWindow::ShowModified(bool modified) { ShowStatus(FModifiedDis, modified ? tr("Yes") : tr("No")); }

void TMainWindow::ResetProject() {
  FUnreadDetails.clear();
  // The new project's assumptions are made for the current distance unit, so the unit settings
  // must have been applied before, as the constructor does.
  ApplyProjectChange(TProjectChange::NewProject,
                     [](TProject& project) { project.ResetProject(DefaultAssumptions(CurrentDistanceUnit())); });
}

void TMainWindow::ShowRatingLabels() {
  const TProject& project = Project();
  // Without vehicles both ratings show as zero, whatever values the project's rating fields hold.
  const bool any = project.VehicleCount > 0;
  ShowStatus(FCarCountDis, QString::number(project.VehicleCount));
  ShowStatus(FBestDis, FromAnsi(MoneyText(any ? project.BestRating : 0, 2)));
  ShowStatus(FWorstDis, FromAnsi(MoneyText(any ? project.WorstRating : 0, 2)));
}

// Row 1 is index 0. On row 0 the result is -1, so callers check it with IsValidIndex before they
// use it.
int TMainWindow::SelectedIndex() const { return FEvalGrid->Row() - 1; }

int TMainWindow::SelectedColumn() const { return FEvalGrid->Col(); }

// The leading :: picks the global function; without it this method would call itself.
QPrinter& TMainWindow::Printer() { return ::Printer(); }

// --- Window events ------------------------------------------------------------

void TMainWindow::FormCreate() {
  FFirstActivation = true;
  ResetProject();
  FRecentFiles->LoadFromINI();
  // The path is worked out from the program's directory and the file name set so far. Without an
  // application object this step is skipped.
  if (TApplication* app = TApplication::Instance())
    app->HelpFile = QString::fromStdString(
        FixedHelpFilePath(QCoreApplication::applicationDirPath().toStdString(), app->HelpFile.toStdString()));
}

void TMainWindow::FormActivate() {
  if (!FFirstActivation) return;
  // Cleared first: closing a dialog of the welcome flow activates the window again.
  FFirstActivation = false;
  // Opening a project at start uses up the first activation as well, so the welcome flow doesn't
  // appear on a later one.
  if (!FOpensProjectAtStart) RunWelcomeAtStart();
}

void TMainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Ask for the focus at start: without a window manager nothing else
  // activates the window, and the first activation starts the welcome flow.
  if (FFirstActivation) activateWindow();
}

// ActivationChange also arrives when the window loses activation, hence the test for the active
// window. A palette change can arrive before the constructor has made the grid, hence the null
// test there.
void TMainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
  // The desktop turned light or dark: the standard colours follow it.
  if (event->type() == QEvent::PaletteChange && FEvalGrid) ShowColorSet();
}

void TMainWindow::closeEvent(QCloseEvent* event) {
  bool canClose = true;
  // FormClose may set canClose to false; the window then stays open with its layout unsaved and
  // its help windows untouched.
  FormClose(canClose);
  if (!canClose) {
    event->ignore();
    return;
  }
  event->accept();
  SaveWindowLayout();
  // The help windows go with the main window.
  FChmHelper.reset();
}

// --- Commands -------------------------------------------------------------------

void TMainWindow::PrintSetupClick() { ExecPrinterSetup(Printer(), this); }

void TMainWindow::PrintClick() { PrintReport(Project(), Project().Today(), this); }

void TMainWindow::PrintPreviewClick() { PreviewReport(Project(), Project().Today(), this); }

// Goes through closeEvent, so leaving by the menu can be refused just as closing the window can.
void TMainWindow::ExitClick() { close(); }

void TMainWindow::AddVehicleClick() {
  // Checked before the wizard opens, so that the user doesn't fill in a vehicle the project has no
  // room for.
  if (Project().IsFull()) {
    MessageDlg(tr("This project already holds %1 vehicles, the most a project can hold.").arg(MaxVehicles),
               TMsgDlgType::mtInformation, mbOK);
    return;
  }
  const std::optional<TVehicleRecord> vehicle = FCarEditDlg->AddVehicleWizard();
  if (!vehicle) return;
  // The count is read before the edit runs, so it is the index the new vehicle will get: with 3
  // vehicles it is 3, which ShowCurrentVehicle turns into row 4.
  ApplyProjectChange(
      TProjectChange::AddVehicle, [&](TProject& project) { project.AppendVehicle(*vehicle); }, Project().VehicleCount);
}

void TMainWindow::EditVehicleClick() {
  const int index = SelectedIndex();
  if (!IsValidIndex(index)) return;
  const std::optional<TVehicleRecord> vehicle =
      FCarEditDlg->EditVehicleWizard(Project().Vehicles[static_cast<std::size_t>(index)], SelectedColumn());
  // An empty result means there is nothing to store; the project's own record is replaced only in
  // the edit below.
  if (!vehicle) return;
  ApplyProjectChange(
      TProjectChange::EditVehicle,
      [&](TProject& project) { project.Vehicles[static_cast<std::size_t>(index)] = *vehicle; }, index);
}

void TMainWindow::DeleteVehicleClick() {
  const int index = SelectedIndex();
  if (!IsValidIndex(index)) return;
  const QString question =
      tr("Do Really Want To Delete: ") + QChar(10) + QChar(13) + FromAnsi(Project().Vehicles[index].Description);
  if (MessageDlg(question, TMsgDlgType::mtWarning, mbOK | mbCancel) != mrOk) return;
  // The deleted vehicle's index is passed on so that the selection stays at that place. After the
  // last of 5 vehicles is deleted, index 4 is no longer valid, and ShowCurrentVehicle brings row 5
  // back to row 4.
  ApplyProjectChange(
      TProjectChange::DeleteVehicle, [index](TProject& project) { project.DeleteVehicle(index); }, index);
}

void TMainWindow::CopyClick() { CopyEvaluation(Project(), Project().Today()); }

// The bounds passed are the first and last index, both included: 0 and 3 for 4 vehicles, 0 and -1
// for an empty project.
void TMainWindow::SortRatingsClick() {
  // Ratings are current after every change: sorting only reorders.
  ApplyProjectChange(TProjectChange::SortRatings,
                     [](TProject& project) { project.SortByRating(0, project.VehicleCount - 1); });
}

namespace {
// Without an application object the request is dropped silently.
void AskHelp(quint16 command, qintptr data) {
  if (TApplication* app = TApplication::Instance()) app->HelpCommand(command, data);
}
// The keyword the help search starts from.
const char EmptyKeyword[] = "";
}  // namespace

void TMainWindow::HelpContentsClick() { AskHelp(HELP_CONTENTS, 0); }

// This command takes a pointer to the keyword as its data, hence the cast. The keyword is a static
// array, so the pointer stays valid after the call.
void TMainWindow::SearchHelpClick() { AskHelp(HELP_PARTIALKEY, reinterpret_cast<qintptr>(EmptyKeyword)); }

void TMainWindow::HowToUseHelpClick() { AskHelp(HELP_HELPONHELP, 0); }

void TMainWindow::AboutClick() { ExecDialog(*FCarAboutDlg); }

// --- Grid events ------------------------------------------------------------------

void TMainWindow::EvalGridDrawCell(QPainter& canvas, int col, int row, const QRect& rect, TGridDrawState state) {
  // A cell without a band keeps the pen and brush the canvas came with.
  if (const auto band = EvalGridCellBand(Project(), col, row)) {
    const TBandLook look = BandLook(*band);
    const bool selected = state & gdSelected;
    // Only a set with its own selected background replaces the brush; otherwise the selection
    // already on the canvas stays.
    if (selected && look.SelectedBackground) canvas.setBrush(TDrawGrid::BrushOf(ColorOf(*look.SelectedBackground)));
    canvas.setPen(TDrawGrid::PenOf(ColorOf(selected ? look.SelectedText : look.Text)));
  }
  // Drawn after the pen is set, since the text takes its colour from the pen.
  TDrawGrid::TextRect(canvas, rect, rect.left() + EvalGridTextLeft(col), rect.top() + EvalGridTextTop,
                      FromAnsi(EvalGridCellText(Project(), col, row)));
  // The row's band as a shape beside its number, where the set has marks.
  if (col == 0)
    if (const auto band = EvalGridCellBand(Project(), 1, row))
      DrawBandMark(canvas, QPoint(rect.right() - BandMarkSide - 3, rect.center().y() - BandMarkSide / 2),
                   BandLook(*band).Mark, canvas.pen().color());
}

QString TMainWindow::EvalGridRowDescription(int row) const {
  // Asks column 1 for the row's band, as the drawing of the mark does, so the spoken name and the
  // mark agree. A row without a band gets an empty description.
  const auto band = EvalGridCellBand(Project(), 1, row);
  return band ? QString::fromStdString(BandSpokenName(*band)) : QString();
}

void TMainWindow::EvalGridSelectCell(int, int row, bool& canSelect) {
  // Refuses row 0 and the blank rows below the last vehicle: with 3 vehicles rows 1 to 3 can be
  // selected, and in an empty project none.
  canSelect = row > 0 && row <= Project().VehicleCount;
}

void TMainWindow::ShowGridMenu(const QPoint& globalPos, bool byKeyboard) {
  // From the keyboard the first command is ready for Enter, as in a menu bar.
  if (byKeyboard) {
    // Looks for the first action that is enabled and not a separator. If there is none, the menu
    // opens below without an active action.
    for (QAction* action : FGridMenu->actions())
      if (action->isEnabled() && !action->isSeparator()) {
        // The menu is placed with this action at the given point. Since popup returns at once,
        // unlike exec, the action can be made active on the open menu.
        FGridMenu->popup(globalPos, action);
        FGridMenu->setActiveAction(action);
        return;
      }
  }
  FGridMenu->popup(globalPos);
}
