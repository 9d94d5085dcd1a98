#pragma once
// The About box: the program's name, version and maker.

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

class TCarAboutDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TCarAboutDlg(QWidget* parent = nullptr);

  QFrame* InfoPanel;
  QLabel* ProgramIcon;
  QLabel* ProductName;
  QLabel* Version;
  QLabel* MakerLabel;
  QLabel* DescriptionLabel;
  // Only in a translated program: "The help is in English."
  QLabel* HelpLanguageLabel = nullptr;
  QPushButton* OKButton;

 protected:
  void showEvent(QShowEvent* event) override;
};
