#pragma once
// The main window: the evaluation grid of the project, the tool buttons, the
// status panel with its colour legend, and the main menu. It makes the
// project document for the whole run and follows it.

#include <QMainWindow>
#include <QStringList>
#include <memory>

#include "app/EvalGridSizes.h"
#include "core/Project.h"
#include "core/Units.h"
#include "document/ProjectDocument.h"
#include "widgets/DrawGrid.h"
#include "widgets/MadeOnFirstUse.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPrinter;
class TCHMHelper;
class TAssumptionsDlg;
class TCarAboutDlg;
class TCarDetailsDlg;
class TCarEditDlg;
class TBandLegend;
class TCarOptionsDlg;
class TDealPane;
class TRatingChartDock;
class TRecentFilesMenu;
class TSettings;
class TWelcomeDlg;

class TMainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit TMainWindow(QWidget* parent = nullptr);
  ~TMainWindow() override;

  // The project document, and its project to read.
  TProjectDocument& Document() { return *FDocument; }
  const TProject& Project() const { return FDocument->Project(); }

  // The window's commands change the project here: the document's Change,
  // told the grid's current row as the vehicle an undo shows again.
  // `vehicle`: the index of the vehicle the change was about, which becomes
  // the grid's current row; otherwise the current row stays, moved onto the
  // nearest vehicle.
  void ApplyProjectChange(TProjectChange change, const TProjectDocument::TTableEdit& edit = nullptr, int vehicle = -1);
  // No vehicles, nothing unsaved; the status labels read "0", "$0.00",
  // "$0.00", "No".
  void ResetProject();
  // The vehicle under the grid's current row; may lie past the last vehicle.
  int SelectedIndex() const;
  // The grid's current column, 1..13.
  int SelectedColumn() const;
  bool IsValidIndex(int index) const { return index >= 0 && index < Project().VehicleCount; }
  // The printer the setup dialog adjusts and the report prints on.
  QPrinter& Printer();
  // The recent projects under "&Reopen Project", kept in the settings file.
  TRecentFilesMenu& RecentFiles() { return *FRecentFiles; }
  // True until the first activation, which starts the welcome flow.
  bool FirstActivation() const { return FFirstActivation; }

  // Project files. Errors (EInOutError, EDamagedProjectFile) pass on to the
  // caller; the project is then as it was before, except as noted.
  // Names the project after the file; the path goes to the top of the
  // recent list.
  void SetProjectFileName(const QString& path);
  // Reads the file whole and makes it the project, with the details its
  // details file keeps. The path joins the recent list first, even when the
  // file then fails to load. A details file that cannot be read, or that
  // keeps details of cars the project no longer has, is told in a message;
  // the project opens all the same.
  void LoadProject(const QString& path);
  // Opens the project named on the command line (a file manager's "Open
  // with") once the window runs; the welcome wizard is not shown then.
  // Called before the window shows, as the program does: the deal pane
  // waits for the project and lays out no text of the empty one, which
  // would be replaced before it is seen.
  void OpenAtStart(const QString& path);
  // Names the project after the file, then replaces the file and then its
  // details file; a failed write of either leaves that file whole and the
  // changes marked unsaved.
  void SaveProject(const QString& path);
  // After the save question, the Open dialog; true when a file was loaded.
  bool OpenProject();
  // The Save As dialog; true when the project was saved.
  bool SaveProjectAs();
  // Saves under the project's name, or asks for one; true when saved.
  bool SaveCurrentProject();
  // Offers to save unsaved changes; true means the project may be
  // discarded. A save that is cancelled or fails answers false.
  bool QuerySaveChanges();
  // An empty project without a name, once the save question allows it.
  void NewProject();
  // CSV files. Errors (EInOutError, ECsvImportError) pass on to the caller.
  // Writes every vehicle to the file, never onto the open project or any
  // other project file; then names, in a warning, the vehicles an import of
  // the file would refuse.
  void ExportCsv(const QString& path);
  // Adds the file's vehicles after the last one as one change, "Import
  // from CSV", or refuses the whole file and adds nothing.
  void ImportCsv(const QString& path);

  // The rating chart beside the grid, hidden until asked for.
  TRatingChartDock& RatingChart() { return *FRatingChartDock; }
  // Each dialog is made the first time it runs; this makes all of them now,
  // for a look at every one (the tests of captions and languages).
  void MakeDialogs();

  // The welcome flow: unless switched off, the welcome dialog with the last
  // project on offer, then the chosen start. A failed write of the switch
  // stops it before the start.
  void RunWelcomeWizard();

  // Window events.
  void FormCreate();
  void FormActivate();
  void FormClose(bool& canClose);

  // Commands.
  void NewProjectClick();
  void OpenProjectClick();
  void RecentProjectClick(const QString& fileName);
  void SaveProjectClick();
  void SaveProjectAsClick();
  void ExportCsvClick();
  void ImportCsvClick();
  void PrintSetupClick();
  void PrintClick();
  void PrintPreviewClick();
  void WelcomeWizardClick();
  void ExitClick();
  void AddVehicleClick();
  void EditVehicleClick();
  void DeleteVehicleClick();
  void CopyClick();
  void SortRatingsClick();
  // The current car's listing link, VIN, notes and running costs.
  void EditDetailsClick();
  // The project's assumptions for the cost of ownership.
  void EditAssumptionsClick();
  // The current car's listing in the browser.
  void OpenListingClick();
  void RatingChartClick();
  void UndoClick();
  void RedoClick();
  void ProgramOptionsClick();
  void HelpContentsClick();
  void SearchHelpClick();
  void HowToUseHelpClick();
  void AboutClick();

  // Grid events.
  void EvalGridDrawCell(QPainter& canvas, int col, int row, const QRect& rect, TGridDrawState state);
  void EvalGridSelectCell(int col, int row, bool& canSelect);
  // What a screen reader says of a row besides its cells: its band.
  QString EvalGridRowDescription(int row) const;

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateToolButtons();
  void CreateEvalGrid();
  void CreateStatusPanel();
  void CreateMainMenu();
  void CreateGridMenu();
  void CreateUndoCommands();
  void PlaceWindow();
  void CreateReopenMenu();
  void CreateRatingChart();
  TCarOptionsDlg* MakeOptionsDialog();
  // After an open: what could not be read of the details file, and the
  // details it keeps for cars that are not in the project.
  void TellOfDetails(const QString& path, const std::string& problem, std::size_t unmatched);
  void ShowRatingLabels();
  // What every change, undo and redo of the document shows: the status,
  // the grid with `vehicle` current, the commands that can run.
  void ShowProjectChange(const QString& command, int vehicle);
  // The modified flag as "Yes" or "No".
  void ShowModified(bool modified);
  // "&Undo Delete Vehicle", "&Redo Sort Ratings", greyed when there is none.
  void ShowUndoCommands();
  // The grid's current row onto the vehicle (or the nearest one), in view.
  void ShowCurrentVehicle(int vehicle);
  // Edit and Delete only while the current row holds a vehicle.
  void EnableVehicleCommands();
  // The colour set the settings ask for, on the grid, the legend and the chart.
  void UseColorSetting(const TSettings& settings);
  void ShowColorSet();
  void PlaceLegend();
  // The status boxes' places and sizes, each wide enough for its caption
  // and its widest value.
  void PlaceStatusBoxes();
  // The distance unit and money format the settings ask for, set for the
  // whole program and shown at once.
  void UseUnitSetting(const TSettings& settings);
  // The grid, the status boxes, the deal pane and the chart in the current
  // unit and money format; the grid's columns that had the widths of
  // `before` (the sizes of the unit and format before) get the new ones.
  void ShowUnits(const TEvalGridSizes& before);
  void ShowGridMenu(const QPoint& globalPos, bool byKeyboard);
  // The caption: the program and the project's file.
  void ShowProjectName();
  void RememberProjectPath(const QString& path);
  // The welcome flow of the first activation.
  void RunWelcomeAtStart();
  // The deal pane beside the grid, its View menu item, and its place as
  // the settings file keeps it.
  void CreateDealPane();
  void ShowCurrentDeal();
  bool DealPaneBesideGrid() const;
  // `grow`: widen the window where the pane beside the grid lacks room.
  void MakeRoomForDealPane(bool grow);
  void RestoreWindowLayout(const TSettings& settings);
  void SaveWindowLayout();

  bool FFirstActivation = false;
  // A project named at start: no welcome flow, and the deal pane waits for it.
  bool FOpensProjectAtStart = false;
  bool FDealWaitsForProject = false;
  TProjectDocument* FDocument = nullptr;
  // The project file whose details file could not be read when it was
  // opened: saving it keeps a copy of that file first.
  std::string FUnreadDetails;
  // Serves the application's help requests from the help file.
  std::unique_ptr<TCHMHelper> FChmHelper;
  TRecentFilesMenu* FRecentFiles = nullptr;

  // The parts the window's code works with; tests and screen readers find
  // every part by its object name.
  QFrame* FToolPanel = nullptr;
  TDrawGrid* FEvalGrid = nullptr;
  QFrame* FStatusPanel = nullptr;
  QLabel* FCarCountDis = nullptr;
  QLabel* FBestDis = nullptr;
  QLabel* FWorstDis = nullptr;
  QLabel* FModifiedDis = nullptr;
  // A status box at its place in the earlier version's layout (Left,
  // Width) unless its texts need more room.
  struct TStatusBox {
    QFrame* Box;
    QLabel* Caption;
    QLabel* Value;
    int Left;
    int Width;
    QStringList WidestValues;  // the values it has room for; none: the widest rating
  };
  QList<TStatusBox> FStatusBoxes;  // Cars, Best, Worst, Modified
  QList<TBandLegend*> FLegend;     // Best, Average, Worst
  int FLegendLeft = 0;
  QMenu* FReopenMenu = nullptr;  // filled by the recent-files list
  TDealPane* FDealPane = nullptr;
  int FWidthWithoutPane = 0;  // the window's narrowest without a pane beside the grid
  TRatingChartDock* FRatingChartDock = nullptr;
  QMenu* FGridMenu = nullptr;  // the grid's context menu
  QAction* FUndoAction = nullptr;
  QAction* FRedoAction = nullptr;
  // The commands that act on the current vehicle, greyed without one.
  QList<QAction*> FVehicleActions;
  QList<QWidget*> FVehicleButtons;

  // The dialogs, each made the first time it runs and kept as long as the
  // window lives.
  TMadeOnFirstUse<TCarEditDlg> FCarEditDlg;
  TMadeOnFirstUse<TCarAboutDlg> FCarAboutDlg;
  TMadeOnFirstUse<TWelcomeDlg> FWelcomeDlg;
  TMadeOnFirstUse<TCarOptionsDlg> FCarOptionsDlg;
  TMadeOnFirstUse<TCarDetailsDlg> FCarDetailsDlg;
  TMadeOnFirstUse<TAssumptionsDlg> FAssumptionsDlg;
};
