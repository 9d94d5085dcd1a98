#pragma once
// The main window: the evaluation grid of the project, the tool buttons, the
// status panel with its colour legend, and the main menu. It owns the
// project for the whole run.

#include <QMainWindow>
#include <memory>

#include "widgets/DrawGrid.h"
#include "core/Project.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QPrinter;
class TCHMHelper;
class QToolButton;
class TCarAboutDlg;
class TCarEditDlg;
class TCarOptionsDlg;
class TReopenMenu;
class TWelcomeDlg;

class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  TProject Project;

  // Stores the flag in the project and shows it as "Yes" or "No".
  void SetModified(bool flag);
  // No vehicles, nothing unsaved; the status labels read "0", "$0.00",
  // "$0.00", "No". The grid is left for the caller to repaint.
  void ResetProject();
  // Rates every vehicle anew and shows the count and the extremes.
  void RecalcRatings();
  // Redraws the whole grid after a change to the project.
  void RepaintGrid();
  // The vehicle under the grid's current row; may lie past the last vehicle.
  int SelectedIndex() const;
  // The grid's current column, 1..13.
  int SelectedColumn() const;
  bool IsValidIndex(int index) const { return index >= 0 && index < Project.VehicleCount; }
  // The printer the setup dialog adjusts and the report prints on.
  QPrinter& Printer();
  // Serves the application's help requests from the help file.
  std::unique_ptr<TCHMHelper> CHMHelper1;
  // The recent projects under "&Reopen Project", kept in the settings file.
  TReopenMenu* ReopenMenu = nullptr;

  // Project files. Errors (EInOutError, EDamagedProjectFile) pass on to the
  // caller; the project is then as it was before, except as noted.
  // Names the project after the file: caption, top of the recent list.
  void SetProjectFileName(const QString& path);
  // Reads the file whole and makes it the project. The path joins the
  // recent list first, even when the file then fails to load.
  void LoadProject(const QString& path);
  // Opens the project named on the command line (a file manager's "Open
  // with") once the window runs; the welcome wizard is not shown then.
  void OpenAtStart(const QString& path);
  // Names the project after the file, then replaces the file; a failed
  // write leaves the previous file whole and the changes marked unsaved.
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
  // The welcome flow: unless switched off, the welcome dialog with the last
  // project on offer, then the chosen start. A failed write of the switch
  // stops it before the start.
  void RunWelcomeWizard();

  bool FirstActivation = false;

  // Components.
  QFrame* Panel1 = nullptr;
  QToolButton* AddBtn = nullptr;
  QToolButton* EditBtn = nullptr;
  QToolButton* DeleteBtn = nullptr;
  QToolButton* SpeedButton1 = nullptr;
  QToolButton* SaveBtn = nullptr;
  QToolButton* PrintBtn = nullptr;
  TDrawGrid* EvalGrid = nullptr;
  QFrame* Panel2 = nullptr;
  QFrame* Panel3 = nullptr;
  QFrame* Panel4 = nullptr;
  QFrame* Panel5 = nullptr;
  QFrame* Panel9 = nullptr;
  QLabel* CarCountDis = nullptr;
  QLabel* BestDis = nullptr;
  QLabel* WorstDis = nullptr;
  QLabel* ModifiedDis = nullptr;
  QLabel* Panel6 = nullptr;
  QLabel* Panel7 = nullptr;
  QLabel* Panel8 = nullptr;

  QMenuBar* MainMenu1 = nullptr;
  QMenu* File1 = nullptr;
  QAction* New1 = nullptr;
  QAction* Open1 = nullptr;
  QMenu* ReopenMnu = nullptr;  // filled by the recent-files list
  QAction* Save1 = nullptr;
  QAction* SaveAs1 = nullptr;
  QAction* N2 = nullptr;
  QAction* PrintSetup1 = nullptr;
  QAction* Print1 = nullptr;
  QAction* PrintPreview1 = nullptr;
  QAction* N1 = nullptr;
  QAction* WelcomeWizard1 = nullptr;
  QAction* N4 = nullptr;
  QAction* Exit1 = nullptr;
  QMenu* Edit1 = nullptr;
  QAction* AddNewVehicle1 = nullptr;
  QAction* EditVehilce1 = nullptr;
  QAction* DeleteVechile1 = nullptr;
  QAction* N5 = nullptr;
  QAction* Copy1 = nullptr;
  QAction* N3 = nullptr;
  QAction* SortRatings1 = nullptr;
  QMenu* Options1 = nullptr;
  QAction* Options2 = nullptr;
  QMenu* Help1 = nullptr;
  QAction* Contents1 = nullptr;
  QAction* SearchforHelpOn1 = nullptr;
  QAction* HowtoUseHelp1 = nullptr;
  QAction* About1 = nullptr;

  // Window events.
  void FormCreate();
  void FormActivate();
  void FormClose(bool& canClose);

  // Commands.
  void New1Click();
  void Open1Click();
  void ReopenMenuMenuClick(const QString& fileName);
  void Save1Click();
  void SaveAs1Click();
  void PrintSetup1Click();
  void Print1Click();
  void PrintPreview1Click();
  void WelcomeWizard1Click();
  void Exit1Click();
  void AddNewVehicle1Click();
  void EditBtnClick();
  void DeleteVechile1Click();
  void Copy1Click();
  void SortRatings1Click();
  void Options2Click();
  void Contents1Click();
  void SearchforHelpOn1Click();
  void HowtoUseHelp1Click();
  void About1Click();

  // Grid events.
  void EvalGridDrawCell(QPainter& canvas, int col, int row, const QRect& rect, TGridDrawState state);
  void EvalGridSelectCell(int col, int row, bool& canSelect);

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateToolButtons();
  void CreateEvalGrid();
  void CreateStatusPanel();
  void CreateMainMenu();
  void PlaceWindow();
  void CreateReopenMenu();
  void CreateDialogs();
  void ShowRatingLabels();
  void ShowProjectName(const QString& path);
  void RememberProjectPath(const QString& path);
  // The welcome flow of the first activation.
  void RunWelcomeAtStart();
  // Rates the vehicles anew and shows the project after a stored change.
  void ShowStoredChange();

  // The dialogs, made once with the window and kept as long as it lives.
  TCarEditDlg* CarEditDlg = nullptr;
  TCarAboutDlg* CarAboutDlg = nullptr;
  TWelcomeDlg* WelcomeDlg = nullptr;
  TCarOptionsDlg* CarOptionsDlg = nullptr;
};
