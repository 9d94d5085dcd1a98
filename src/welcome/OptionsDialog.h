#pragma once
// The program options dialog: whether the welcome dialog opens at start.

#include <QDialog>

class QCheckBox;
class QFrame;
class QPushButton;

class TCarOptionsDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TCarOptionsDlg(QWidget* parent = nullptr);

  QPushButton* ApplyBtn = nullptr;
  QPushButton* CancelBtn = nullptr;
  QPushButton* HelpBtn = nullptr;
  QFrame* WelcomeFrame = nullptr;
  QCheckBox* WelcomeChk = nullptr;

  // Shows the stored setting and runs the dialog until "&Close".
  void ShowOptionsDialog();
  // Ticks the box from the settings file.
  void LoadOptions();
  // Stores the box as "1" or "0"; throws EIniFileException when the file
  // cannot be written.
  void SaveOptions();
  // Stores the box; the dialog stays open.
  void ApplyBtnClick();
  void HelpBtnClick();

 protected:
  void showEvent(QShowEvent* event) override;
};
