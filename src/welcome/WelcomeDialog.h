#pragma once
// The welcome dialog: at start (and from the File menu) it offers to open
// the last project, create a new one or open another, unless the user has
// switched it off.

#include <QDialog>
#include <QString>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TForm1;

class TWelcomeDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TWelcomeDlg(QWidget* parent = nullptr);

  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;
  QPushButton* HelpBtn = nullptr;
  QFrame* Panel1 = nullptr;
  QLabel* Image1 = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QRadioButton* LastRadio = nullptr;
  QRadioButton* NewRadio = nullptr;
  QRadioButton* ExistRadio = nullptr;
  QCheckBox* NoShowChk = nullptr;

  // Read from the settings file by each run of the flow: the newest recent
  // project (empty when none) and whether the dialog is wanted.
  QString LastProjectPath;
  bool ShowWelcome = true;

  // The whole flow: reads the settings, shows the dialog when wanted and
  // carries out the chosen start on the main window. Errors pass on.
  void RunWelcomeWizard(TForm1& form);
  // Reads "Path0" and "Show" and selects the start offered first.
  void LoadWelcomeSettings();
  // Stores "Show" = 0; throws EIniFileException when the file cannot be written.
  void DisableWelcome();
  // Stores the tick box, then carries out the chosen start.
  void ApplyWelcomeChoice(TForm1& form);
  void HelpBtnClick();

 protected:
  void showEvent(QShowEvent* event) override;
};
