#pragma once
// The program options dialog: whether the welcome dialog opens at start, the
// language (the desktop's unless another is chosen; it changes at the next
// start), and the colour set of the rating bands: standard, classic or high
// contrast.

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class TRadioGroup;

class TCarOptionsDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TCarOptionsDlg(QWidget* parent = nullptr);

  // Shows the stored setting and runs the dialog until "&Close".
  void ShowOptionsDialog();
  // Ticks the boxes from the settings file.
  void LoadOptions();
  // Stores each box as "1" or "0" and the language chosen; throws
  // EIniFileException when the file cannot be written. A new language is
  // said to come at the next start.
  void SaveOptions();
  // Stores the boxes and announces it; the dialog stays open.
  void ApplyBtnClick();
  void HelpBtnClick();

 signals:
  // The settings file holds the options as shown: whoever shows them
  // (the colours) reads them again.
  void OptionsApplied();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // The parts; tests and screen readers find each by its object name, the
  // field's name without the F (the frame: "Bevel1").
  QPushButton* FApplyBtn = nullptr;
  QPushButton* FCancelBtn = nullptr;
  QPushButton* FHelpBtn = nullptr;
  QFrame* FWelcomeFrame = nullptr;
  QCheckBox* FWelcomeChk = nullptr;
  QLabel* FLanguageLabel = nullptr;
  // "The desktop's language" (no code), then each language by its code.
  QComboBox* FLanguageCombo = nullptr;
  // One item per colour set, in the order of TColorSet.
  TRadioGroup* FColorsGroup = nullptr;
};
